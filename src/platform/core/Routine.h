#pragma once

#include "platform/core/Coroutine.h"
#include "platform/core/GameTime.h"
#include "platform/core/RecycledBlocks.h"

#include <cstdint>
#include <functional>
#include <utility>

namespace lt {

// A timed routine: a C++20 coroutine owned by a behaviour, resumed by the scene's
// routine step once its wait is over. Waits count game time.
class Routine {
public:
    enum class Wait { None, Seconds, Condition, Frame };

    // Frames come from recycled memory: a battle starts routines by the hundred.
    struct promise_type : Recycled {
        Wait wait = Wait::None;
        double until = 0;                // game clock to reach, for Seconds
        std::function<bool()> condition; // for Condition
        int64_t suspendedFrame = 0;      // a routine never resumes in the frame it suspended
        // Set by the scheduler. One pointer for the clock and the frame count keeps a small
        // routine's frame within two cache lines.
        const GameTime* time = nullptr;

        Routine get_return_object() {
            return Routine{coro::coroutine_handle<promise_type>::from_promise(*this)};
        }
        coro::suspend_always initial_suspend() noexcept { return {}; }
        coro::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = coro::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            destroy();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { destroy(); }

    Handle release() { return std::exchange(handle_, {}); }

private:
    void destroy() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

// Awaitables; obtained from Behaviour::wait, waitUntil and nextFrame.
struct WaitSeconds {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept {
        auto& p = h.promise();
        p.wait = Routine::Wait::Seconds;
        p.until = p.time->time + seconds;
        p.suspendedFrame = p.time->frameCount;
    }
    void await_resume() const noexcept {}
};

struct WaitCondition {
    std::function<bool()> condition;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) noexcept {
        auto& p = h.promise();
        p.wait = Routine::Wait::Condition;
        p.condition = std::move(condition);
        p.suspendedFrame = p.time->frameCount;
    }
    void await_resume() const noexcept {}
};

struct WaitFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept {
        auto& p = h.promise();
        p.wait = Routine::Wait::Frame;
        p.suspendedFrame = p.time->frameCount;
    }
    void await_resume() const noexcept {}
};

} // namespace lt

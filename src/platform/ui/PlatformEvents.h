#pragma once

#include "platform/base/Vec2.h"
#include "platform/services/Key.h"

#include <cstdint>

namespace lt {

class Scene;
class UiPointerRouter;

// Where the platform's events enter the game, whatever backend reports them: the pointer (in
// canvas pixels) to Input and the widgets, the wheel to the lists, keys to Input, and the
// application's pause, focus and quit to the scene. A listener hears every event with the
// frame it arrived before, which is all a replay needs to play the session again.
class PlatformEvents {
public:
    struct Event {
        enum class TYPE {
            POINTER_DOWN,
            POINTER_MOVE,
            POINTER_UP,
            WHEEL,
            KEY_DOWN,
            KEY_UP,
            PAUSE,
            FOCUS,
            QUIT
        };
        TYPE type = TYPE::QUIT;
        Vec2 at{};         // pointer and wheel
        float notches = 0; // wheel: positive away from the user
        Key key = Key::A;  // keys
        bool on = false;   // pause: paused; focus: focused
    };

    class Listener {
    public:
        virtual ~Listener() = default;
        // Runs after the event took effect; `frame` counts the frames begun before it.
        virtual void onEvent(int64_t frame, const Event& event) = 0;
    };

    PlatformEvents(Scene& scene, UiPointerRouter& pointer) : scene_(scene), pointer_(pointer) {}

    void deliver(const Event& event);
    void setListener(Listener* listener) { listener_ = listener; }
    // A quit event has arrived; the backend ends the session and runs the quit hooks.
    bool quitRequested() const { return quitRequested_; }
    UiPointerRouter& pointer() { return pointer_; }

private:
    void apply(const Event& event);

    Scene& scene_;
    UiPointerRouter& pointer_;
    Listener* listener_ = nullptr;
    bool quitRequested_ = false;
};

} // namespace lt

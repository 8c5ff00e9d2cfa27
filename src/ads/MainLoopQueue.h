#pragma once

#include <functional>
#include <mutex>
#include <vector>

// Hands work from an ad network's callbacks to the main loop. A network may call back on a
// thread of its own, while rewards change game state and views, which only the main loop may
// touch: so callbacks post here and a frame hook runs what was posted, in order.
class MainLoopQueue {
public:
    MainLoopQueue() = default;
    // A copy starts empty: what was posted belongs to the original's owner.
    MainLoopQueue(const MainLoopQueue&) {}
    MainLoopQueue& operator=(const MainLoopQueue&) = delete;

    // Any thread.
    void Post(std::function<void()> action);
    // Main loop only. Actions posted while these run wait for the next call.
    void RunPosted();
    bool Empty() const;

private:
    mutable std::mutex mutex_;
    std::vector<std::function<void()>> actions_;
};

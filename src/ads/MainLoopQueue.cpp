/*
 * Collects actions under a mutex and runs them in batches.
 */
#include "ads/MainLoopQueue.h"

void MainLoopQueue::Post(std::function<void()> action) {
    std::lock_guard lock(mutex_);
    actions_.push_back(std::move(action));
}

void MainLoopQueue::RunPosted() {
    std::vector<std::function<void()>> running;
    {
        // Swapped out so actions run unlocked; one that posts would otherwise deadlock.
        std::lock_guard lock(mutex_);
        running.swap(actions_);
    }
    for (const auto& action : running)
        action();
}

bool MainLoopQueue::Empty() const {
    std::lock_guard lock(mutex_);
    return actions_.empty();
}

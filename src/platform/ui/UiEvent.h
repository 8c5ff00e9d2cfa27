#pragma once

#include <functional>
#include <vector>

namespace lt {

// The listeners of a widget event, called in the order they were added. A listener may
// add listeners; they hear the next invocation, not the one running.
template <class... Args> class UiEvent {
public:
    void addListener(std::function<void(Args...)> listener) { listeners_.push_back(std::move(listener)); }
    void removeAllListeners() { listeners_.clear(); }
    void invoke(Args... args) const {
        auto running = listeners_;
        for (const auto& listener : running)
            listener(args...);
    }

private:
    std::vector<std::function<void(Args...)>> listeners_;
};

} // namespace lt

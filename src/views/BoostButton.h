#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace lt {
class UiText;
}

// A button with a countdown of its own: pressing it starts a boost of cowntDownTimer seconds,
// or adds five minutes to one that runs. Nothing else reads its state; it only shows the time.
class BoostButton : public lt::BehaviourOf<BoostButton> {
public:
    static constexpr float moreSeconds = 300;

    lt::Ref<lt::UiText> timerText;
    float timer = 0;          // seconds left
    float cowntDownTimer = 0; // seconds of one boost (content data)

    // First frame, once its text is wired: no boost, the text hidden.
    void onStart() override;
    // Every frame while a boost runs: the countdown, then the boost ends.
    void onUpdate() override;
    void ActiveTimer();
    // Adds five minutes, also when no boost runs (the next ActiveTimer overwrites them).
    void AddMoreMinutes();

    bool active() const { return activeTimer; }

private:
    void ShowText(bool shown);

    bool activeTimer = false;
};

/*
 * Counts a boost down in frame time and shows the rest as text; ActiveTimer starts or extends it,
 * and onUpdate ends it on the frame after the time has run out.
 */
#include "views/BoostButton.h"

#include "game/Common.h"
#include "platform/core/Entity.h"
#include "platform/core/GameTime.h"
#include "platform/ui/UiText.h"

#include <algorithm>

void BoostButton::onStart() {
    timer = 0;
    activeTimer = false;
    ShowText(false);
}

void BoostButton::onUpdate() {
    if (!activeTimer) return;
    // With 0.01 s left and a 0.016 s frame, timer falls to -0.006 and the text shows zero; the
    // next frame skips this branch and ends the boost.
    if (timer > 0) {
        timer -= time().deltaTime;
        // The step that ends a countdown takes it below zero; that last frame reads 0m 0s.
        if (lt::UiText* text = timerText.get()) text->text = Common::ConvertTimer(std::max(timer, 0.0f));
        return;
    }
    timer = 0;
    ShowText(false);
    activeTimer = false;
}

void BoostButton::ActiveTimer() {
    ShowText(true);
    if (activeTimer) {
        timer += moreSeconds;
        return;
    }
    activeTimer = true;
    timer = cowntDownTimer;
}

void BoostButton::AddMoreMinutes() {
    timer += moreSeconds;
}

void BoostButton::ShowText(bool shown) {
    if (lt::UiText* text = timerText.get()) text->entity().setActive(shown);
}

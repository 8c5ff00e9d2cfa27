/*
 * Plays test ads one after another from a queue. The front of ads_ is the ad on screen: PlayAd
 * adds at the back, Begin sets the screen up for the front one, and onUpdate counts its frames
 * down and refreshes what is shown. CloseAd removes it, starts the next or hides the screen, and
 * then tells the asker whether the countdown had ended.
 */
#include "views/TestAdView.h"

#include "game/TextId.h"
#include "platform/core/Scene.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"
#include "views/TextFormat.h"
#include "views/ViewWidgets.h"

#include <cmath>

// Counted in whole frames, which run at the target rate in real time whatever the game's speed.
void TestAdView::onUpdate() {
    if (!Playing() || framesLeft_ <= 0) return;
    --framesLeft_;
    Refresh();
}

float TestAdView::SecondsLeft() const {
    return static_cast<float>(framesLeft_) / static_cast<float>(time().targetFrameRate);
}

void TestAdView::PlayAd(KIND kind, float countdownSeconds, Answer answer) {
    ads_.push_back({kind, countdownSeconds, std::move(answer)});
    // Only an ad that finds the queue empty starts here; a later one waits until CloseAd reaches
    // it.
    if (ads_.size() == 1) Begin();
}

// A real ad covers the game the moment it opens, so the screen shows without a fade.
void TestAdView::Begin() {
    const Ad& ad = ads_.front();
    // At a target rate of 60, 5 s gives 300 frames. SecondsLeft divides by the same rate to get
    // the seconds back.
    framesLeft_ = static_cast<int>(std::lround(ad.countdownSeconds * time().targetFrameRate));
    titleTxt->text = Localized(TextIdName(TextId::TEST_AD_TITLE));
    kindTxt->text = Localized(
        TextIdName(ad.kind == KIND::REWARDED ? TextId::TEST_AD_REWARDED : TextId::TEST_AD_INTERSTITIAL));
    noteTxt->text = Localized(TextIdName(TextId::TEST_AD_NOTE));
    Refresh();
    CompleteShow();
}

void TestAdView::CloseAd() {
    if (!Playing()) return;
    // The answer and the result are taken first, because pop_front destroys the ad and Begin sets
    // framesLeft_ for the next one.
    const Answer answer = std::move(ads_.front().answer);
    const bool completed = framesLeft_ <= 0;
    ads_.pop_front();
    if (Playing())
        Begin();
    else
        CompleteHide();
    // The answer is called last, when the queue and the screen are settled, so one that asks for
    // another ad can queue it normally.
    if (answer) answer(completed);
}

// What changes as the countdown runs.
void TestAdView::Refresh() {
    const Ad& ad = ads_.front();
    const bool rewarded = ad.kind == KIND::REWARDED;
    const bool ended = framesLeft_ <= 0;
    const float left = SecondsLeft();
    // Rounding up shows 4.2 s as 5 and keeps 1 on screen until the last frame is counted.
    const std::string seconds = std::to_string(static_cast<int>(std::ceil(left)));
    countdownTxt->text =
        ended ? Localized(TextIdName(rewarded ? TextId::TEST_AD_REWARD_EARNED : TextId::TEST_AD_OVER))
              : FormatText(
                    Localized(TextIdName(rewarded ? TextId::TEST_AD_REWARD_IN : TextId::TEST_AD_ENDS_IN)),
                    {seconds});
    // An ad without length would divide by zero, so its bar is full at once. For a 5 s ad with 2 s
    // left, the bar stands at 0.6.
    countdownFill->fillAmount = ad.countdownSeconds > 0 ? 1 - left / ad.countdownSeconds : 1;
    closeTxt->text = Localized(TextIdName(ended ? TextId::TEST_AD_CLOSE : TextId::TEST_AD_SKIP));
    closeImg->sprite = ended ? endedSprite : countingSprite;
}

void TestAdView::BindWidgets(ViewWidgets& widgets) {
    BaseView::BindWidgets(widgets);
    titleTxt = BindText(widgets, "titleTxt");
    kindTxt = BindText(widgets, "kindTxt");
    noteTxt = BindText(widgets, "noteTxt");
    countdownTxt = BindText(widgets, "countdownTxt");
    closeTxt = BindText(widgets, "closeTxt");
    closeImg = lt::Ref<lt::UiImage>(widgets.image("closeBtn"));
    countdownFill = lt::Ref<lt::UiImage>(widgets.image("countdownFill"));
    countingSprite = widgets.spriteSetting("countingButton");
    endedSprite = widgets.spriteSetting("endedButton");
    BindOperation(widgets, "CloseAd", [this] { CloseAd(); });
}

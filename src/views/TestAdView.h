#pragma once

#include "game/TestAdScreen.h"
#include "platform/core/Ref.h"
#include "views/BaseView.h"

#include <deque>
#include <string>

namespace lt {
class UiImage;
class UiText;
} // namespace lt

// The test-ad screen of the local ad networks: it covers the whole game at once, says that the
// ad is a test, counts down in real time and offers one button. Before the count is over the
// button skips the ad; after it, it closes the ad as completed, which pays a rewarded one. Ads
// asked for while one is open wait their turn. Every word comes from the translation table.
class TestAdView : public lt::Cloneable<TestAdView, BaseView>, public TestAdScreen {
public:
    lt::Ref<lt::UiText> titleTxt, kindTxt, noteTxt, countdownTxt, closeTxt;
    lt::Ref<lt::UiImage> closeImg, countdownFill;

    void onStart() override {}
    // Every frame while an ad is open: the countdown runs down by the real frame step.
    void onUpdate() override;
    void InitView() override {}
    void SetLangText() override {}

    void PlayAd(KIND kind, float countdownSeconds, Answer answer) override;
    // The button: skips the open ad before the countdown is over, completes it after.
    void CloseAd();

    // For tests and dumps: whether an ad is open, and its real seconds left.
    bool Playing() const { return !ads_.empty(); }
    float SecondsLeft() const;

    std::string_view ViewName() const override { return "TestAdView"; }
    void BindWidgets(ViewWidgets& widgets) override;

private:
    struct Ad {
        KIND kind;
        float countdownSeconds;
        Answer answer;
    };
    void Begin();
    void Refresh();

    std::deque<Ad> ads_;                     // the open one first
    int framesLeft_ = 0;                     // of the open ad's countdown
    std::string countingSprite, endedSprite; // content data: the button's look before and after
};

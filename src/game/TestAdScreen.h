#pragma once

#include <functional>

// A full-screen stand-in for an ad, over the game, that the local ad networks play their ads
// on when the person at the machine is to answer: it shows a countdown and a close button.
// Closing once the countdown has run out completes the ad; closing earlier skips it.
class TestAdScreen {
public:
    enum class KIND { REWARDED, INTERSTITIAL };
    using Answer = std::function<void(bool completed)>;

    virtual ~TestAdScreen() = default;
    // Opens at once, or once the ads already on it have been closed; the answer comes with
    // the close.
    virtual void PlayAd(KIND kind, float countdownSeconds, Answer answer) = 0;
};

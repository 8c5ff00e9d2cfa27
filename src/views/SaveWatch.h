#pragma once

#include "game/TextId.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace lt {
class Preferences;
}

class UIManager;

// Keeps the player told about the save and heals a passing fault without a restart. When the
// save could not be opened, a notice says so at start and at each return to the game; when
// saving starts to fail, and when it works again, a notice says that too. Each tap and each
// return to the game tries again: a save that opens takes this session's values, and one that
// holds progress this session could not read starts the game again from it.
class SaveWatch : public lt::BehaviourOf<SaveWatch> {
public:
    static constexpr float noticeSeconds = 4; // game time a save notice stays, long enough to read
    // Real seconds between two retries on taps: a save another program holds makes each try wait
    // for its lock, which must not freeze every tap.
    static constexpr double tapRetrySeconds = 10;

    lt::Ref<UIManager> ui; // shows the notices

    // Every frame: the notice of a save that could not be opened on the first, a retry on a
    // tap (one in tapRetrySeconds at most), a notice when saving starts or stops failing.
    void onUpdate() override;
    // A return to the game retries, and reminds of a save still closed to the game.
    void onApplicationPause(bool paused) override;
    void onApplicationFocus(bool focused) override;

private:
    void Retry(bool remind);
    void FollowFailures();
    void Notice(TextId text);
    lt::Preferences& Prefs() const;

    bool started_ = false;
    double lastTapRetry_ = -tapRetrySeconds;
    bool failing_ = false;
};

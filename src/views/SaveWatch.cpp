#include "views/SaveWatch.h"

#include "platform/core/Scene.h"
#include "platform/services/AppInfo.h"
#include "platform/services/Input.h"
#include "platform/services/Preferences.h"
#include "views/UIManager.h"

void SaveWatch::onUpdate() {
    if (!started_) {
        started_ = true;
        if (Prefs().standingIn()) Notice(TextId::SAVE_CANNOT_OPEN);
    }
    const double now = scene().time().unscaledTime;
    if (scene().services().input->pointerPressed() && now - lastTapRetry_ >= tapRetrySeconds) {
        lastTapRetry_ = now;
        Retry(false);
    }
    FollowFailures();
}

void SaveWatch::onApplicationPause(bool paused) {
    if (!paused) Retry(true);
}

void SaveWatch::onApplicationFocus(bool focused) {
    if (focused) Retry(true);
}

void SaveWatch::Retry(bool remind) {
    lt::Preferences& prefs = Prefs();
    if (prefs.hasUnsavedWrites()) prefs.retryUnsaved();
    if (!prefs.standingIn()) return;
    switch (prefs.reopen()) {
    case lt::Preferences::Reopening::Unavailable:
        if (remind) Notice(TextId::SAVE_CANNOT_OPEN);
        break;
    case lt::Preferences::Reopening::Opened:
        Notice(TextId::SAVE_WORKS_AGAIN);
        break;
    // This game's state came from a store the file's progress replaces: it ends unsaved, and a
    // new one starts from the file.
    case lt::Preferences::Reopening::OtherProgress:
        scene().services().app->restartAfter([&prefs] { prefs.takeFile(); });
        break;
    }
}

// One notice when saving starts to fail and one when it works again, not one per write.
void SaveWatch::FollowFailures() {
    const bool failing = Prefs().hasUnsavedWrites();
    if (failing == failing_) return;
    failing_ = failing;
    Notice(failing ? TextId::SAVE_FAILING : TextId::SAVE_WORKS_AGAIN);
}

void SaveWatch::Notice(TextId text) {
    if (ui) ui->ShowLongNotice(TextIdName(text), noticeSeconds);
}

lt::Preferences& SaveWatch::Prefs() const {
    return *scene().services().prefs;
}

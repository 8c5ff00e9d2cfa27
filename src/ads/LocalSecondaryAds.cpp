/*
 * Holds a loaded mark for each unit id and answers loads and shows through the caller's listener.
 * A load or show is only noted and queued when asked; the checks for start, fill and readiness run
 * when its answer comes due, so they see the state of that moment. A load sets or clears the mark,
 * and a show takes it away.
 */
#include "ads/LocalSecondaryAds.h"

void LocalSecondaryAds::Initialize(const std::string& newGameId, bool newTestMode,
                                   InitializationListener* listener) {
    NoteRequest("initialise", newGameId);
    gameId = newGameId;
    testMode = newTestMode;
    After(0, [this, listener] {
        if (failInitialisation) {
            listener->OnInitializationFailed(INIT_ERROR::INTERNAL_ERROR, "The network could not start.");
            return;
        }
        initialised_ = true;
        listener->OnInitializationComplete();
    });
}

void LocalSecondaryAds::Load(const std::string& adUnitId, LoadListener* listener) {
    NoteRequest("load", adUnitId);
    After(0, [this, adUnitId, listener] { FinishLoad(adUnitId, listener); });
}

void LocalSecondaryAds::FinishLoad(const std::string& adUnitId, LoadListener* listener) {
    // A load asked in the same frame as a successful initialise works, since the initialise was
    // queued first and has already answered by now.
    if (!initialised_) {
        listener->OnSecondaryAdsFailedToLoad(adUnitId, LOAD_ERROR::NOT_INITIALIZED,
                                             "The network has not started.");
        return;
    }
    if (!HasFill()) {
        // An earlier loaded mark goes too, so the unit needs a new load even once fill returns.
        ready_[adUnitId] = false;
        listener->OnSecondaryAdsFailedToLoad(adUnitId, LOAD_ERROR::NO_FILL, "No fill.");
        return;
    }
    ready_[adUnitId] = true;
    listener->OnSecondaryAdsAdLoaded(adUnitId);
}

void LocalSecondaryAds::Show(const std::string& adUnitId, ShowListener* listener) {
    NoteRequest("show", adUnitId);
    After(0, [this, adUnitId, listener] { StartShow(adUnitId, listener); });
}

void LocalSecondaryAds::StartShow(const std::string& adUnitId, ShowListener* listener) {
    if (!initialised_) {
        listener->OnSecondaryAdsShowFailure(adUnitId, SHOW_ERROR::NOT_INITIALIZED,
                                            "The network has not started.");
        return;
    }
    if (!IsReady(adUnitId)) {
        listener->OnSecondaryAdsShowFailure(adUnitId, SHOW_ERROR::NOT_READY, "The unit is not loaded.");
        return;
    }
    // Two shows queued on one load: the first clears the mark here and the second is told
    // NOT_READY.
    ready_[adUnitId] = false;
    if (behaviour.show == LocalAdBehaviour::SHOW::FAILED) {
        listener->OnSecondaryAdsShowFailure(adUnitId, SHOW_ERROR::PLAYER_ERROR,
                                            "The ad could not be played.");
        return;
    }
    listener->OnSecondaryAdsShowStart(adUnitId);
    // Both values are copied, because adUnitId refers to a string inside the queued answer, which
    // is gone before the ad ends.
    auto finish = [adUnitId, listener](bool completed) {
        listener->OnSecondaryAdsShowComplete(adUnitId, completed ? COMPLETION_STATE::COMPLETED
                                                                 : COMPLETION_STATE::SKIPPED);
    };
    if (PlaysOnScreen()) {
        // This picks the kind of screen alone; the listener hears COMPLETED or SKIPPED for either
        // kind.
        const bool rewarded = rewardedUnits.count(adUnitId) > 0;
        PlayOnScreen(rewarded ? TestAdScreen::KIND::REWARDED : TestAdScreen::KIND::INTERSTITIAL, finish);
        return;
    }
    After(behaviour.showSeconds, [this, finish] { finish(EndsCompleted()); });
}

bool LocalSecondaryAds::IsReady(const std::string& adUnitId) const {
    const auto it = ready_.find(adUnitId);
    return it != ready_.end() && it->second && HasFill();
}

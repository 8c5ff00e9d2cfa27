/*
 * Keeps a table of ads by id and moves each through loading, loaded, showing and spent as its
 * answers come due. Loads and full-screen shows note the request and queue their events for a
 * later Advance. Queued work holds the id, not a pointer, and looks the ad up again when it runs,
 * so an ad destroyed meanwhile is passed over in silence.
 */
#include "ads/LocalPrimaryAds.h"

#include "platform/base/RecentEntries.h"

#include <string>

namespace {
bool PaysReward(PrimaryAdSdk::FORMAT format) {
    return format == PrimaryAdSdk::FORMAT::REWARDED || format == PrimaryAdSdk::FORMAT::REWARDED_INTERSTITIAL;
}
} // namespace

template <class Event, class... Args>
void LocalPrimaryAds::Raise(AdId ad, Event AdEvents::*event, const Args&... args) {
    const Ad* found = Find(ad);
    if (!found) return;
    // A copy, because the handler may destroy the ad, and with it the stored function, while it is
    // still running.
    const Event handler = found->events.*event;
    if (handler) handler(args...);
}

void LocalPrimaryAds::Initialize(std::function<void()> completion) {
    lt::appendRecent(requests, std::string("initialise"));
    After(0, [this, completion = std::move(completion)] {
        initialised = true;
        if (completion) completion();
    });
}

PrimaryAdSdk::AdId LocalPrimaryAds::Create(FORMAT format, const std::string& unitId, AdEvents events) {
    const AdId id = nextId_++;
    Ad ad;
    ad.format = format;
    ad.unitId = unitId;
    ad.events = std::move(events);
    ads_.emplace(id, std::move(ad));
    return id;
}

PrimaryAdSdk::AdId LocalPrimaryAds::CreateBanner(const std::string& unitId, BANNER_SIZE, BANNER_POSITION,
                                                 AdEvents events) {
    return Create(FORMAT::BANNER, unitId, std::move(events));
}

void LocalPrimaryAds::Load(AdId ad, const AdRequest& request) {
    Ad* found = Find(ad);
    if (!found) return;
    NoteRequest("load", found->unitId);
    found->state = STATE::LOADING;
    found->keywords = request.keywords;
    After(0, [this, ad] { FinishLoad(ad); });
}

void LocalPrimaryAds::FinishLoad(AdId ad) {
    Ad* found = Find(ad);
    // Two loads of one ad in the same frame queue two of these; the first leaves LOADING and the
    // second stops here, so one answer is raised.
    if (!found || found->state != STATE::LOADING) return;
    if (!HasFill()) {
        found->state = STATE::EMPTY;
        Raise(ad, &AdEvents::failedToLoad, AdError{"No fill."});
        return;
    }
    found->state = STATE::LOADED;
    Raise(ad, &AdEvents::loaded);
}

bool LocalPrimaryAds::IsLoaded(AdId ad) const {
    const Ad* found = Find(ad);
    return found && found->state == STATE::LOADED && HasFill();
}

void LocalPrimaryAds::Show(AdId ad) {
    Ad* found = Find(ad);
    if (!found) return;
    NoteRequest("show", found->unitId);
    if (found->format == FORMAT::BANNER) {
        // A banner answers at once and raises no event. Shown before its load has finished, it
        // stays hidden until the next Show.
        found->visible = found->state == STATE::LOADED;
        return;
    }
    if (!IsLoaded(ad)) {
        After(0, [this, ad] { Raise(ad, &AdEvents::failedToShow, AdError{"The ad is not ready."}); });
        return;
    }
    if (behaviour.show == LocalAdBehaviour::SHOW::FAILED) {
        found->state = STATE::SPENT;
        After(0, [this, ad] { Raise(ad, &AdEvents::failedToShow, AdError{"The ad could not be played."}); });
        return;
    }
    // Set now and not in Open, so a second Show before the ad opens finds it not loaded and fails.
    found->state = STATE::SHOWING;
    // Decided once for both steps below: were it asked again in Open, a change of outcome in
    // between could leave the ad with two closings or none.
    const bool onScreen = PlaysOnScreen();
    After(0, [this, ad, onScreen] { Open(ad, onScreen); });
    // With showSeconds at 0 both answers fall due together; this one is queued second, so the ad
    // still opens before it closes.
    if (!onScreen) After(behaviour.showSeconds, [this, ad] { Close(ad, EndsCompleted()); });
}

// A local network earns nothing, so its paid event carries no currency and no value.
void LocalPrimaryAds::Open(AdId ad, bool onScreen) {
    Raise(ad, &AdEvents::opening);
    Raise(ad, &AdEvents::impression);
    Raise(ad, &AdEvents::paid, AdValue{"XXX", 0});
    // Looked up only now, since the handlers above may have destroyed the ad.
    const Ad* found = Find(ad);
    if (!onScreen || !found) return;
    const auto kind =
        PaysReward(found->format) ? TestAdScreen::KIND::REWARDED : TestAdScreen::KIND::INTERSTITIAL;
    PlayOnScreen(kind, [this, ad](bool completed) { Close(ad, completed); });
}

void LocalPrimaryAds::Close(AdId ad, bool completed) {
    Ad* found = Find(ad);
    if (!found) return;
    found->state = STATE::SPENT;
    if (PaysReward(found->format) && completed) Raise(ad, &AdEvents::earnedReward, Reward{"reward", 1});
    Raise(ad, &AdEvents::closed);
}

void LocalPrimaryAds::Hide(AdId ad) {
    if (Ad* found = Find(ad)) found->visible = false;
}

void LocalPrimaryAds::Destroy(AdId ad) {
    // Ids are not reused, as nextId_ only grows, so answers still queued for this ad find nothing.
    ads_.erase(ad);
}

bool LocalPrimaryAds::IsVisible(AdId ad) const {
    const Ad* found = Find(ad);
    return found && found->visible;
}

const std::vector<std::string>* LocalPrimaryAds::Keywords(AdId ad) const {
    const Ad* found = Find(ad);
    return found ? &found->keywords : nullptr;
}

LocalPrimaryAds::Ad* LocalPrimaryAds::Find(AdId ad) {
    const auto it = ads_.find(ad);
    return it == ads_.end() ? nullptr : &it->second;
}

const LocalPrimaryAds::Ad* LocalPrimaryAds::Find(AdId ad) const {
    const auto it = ads_.find(ad);
    return it == ads_.end() ? nullptr : &it->second;
}

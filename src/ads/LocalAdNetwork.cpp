/*
 * Runs a queue of delayed answers for the two ad networks. After stamps each answer with a due
 * time on a private clock, and Advance, driven by the frame's delta time, moves that clock and
 * runs what is due. While Advance is not called, no answer arrives.
 */
#include "ads/LocalAdNetwork.h"

#include "platform/base/RecentEntries.h"
#include "platform/core/GameTime.h"

#include <algorithm>

bool LocalAdNetwork::SetBehaviour(std::string_view fill, std::string_view show) {
    const auto newFill = LocalAdBehaviour::ParseFill(fill);
    const auto newShow = LocalAdBehaviour::ParseShow(show);
    if (!newFill || !newShow) return false;
    behaviour.fill = *newFill;
    behaviour.show = *newShow;
    return true;
}

void LocalAdNetwork::After(float seconds, std::function<void()> answer) {
    // A negative delay counts as 0. The order number settles equal due times, since neither the
    // partition nor the sort in Advance is stable.
    pending_.push_back({clock_ + std::max(seconds, 0.0f), nextOrder_++, std::move(answer)});
}

void LocalAdNetwork::NoteRequest(std::string_view what, std::string_view unitId) {
    lt::appendRecent(requests, std::string(what) + " " + std::string(unitId));
}

void LocalAdNetwork::PlayOnScreen(TestAdScreen::KIND kind, std::function<void(bool completed)> finish) {
    screen->PlayAd(kind, behaviour.screenSeconds, [this, finish = std::move(finish)](bool completed) {
        After(0, [finish, completed] { finish(completed); });
    });
}

bool LocalAdNetwork::EndsCompleted() const {
    return behaviour.show == LocalAdBehaviour::SHOW::COMPLETED ||
           behaviour.show == LocalAdBehaviour::SHOW::PLAYER;
}

// Answers scheduled while answering wait for the next Advance, so a chain of answers takes
// one step a link.
void LocalAdNetwork::Advance(float seconds) {
    clock_ += seconds;
    std::vector<Pending> due;
    // Due answers leave pending_ before any of them runs, because an answer may call After and
    // grow that vector mid-loop. At clock 2.0, one due at 2.0 runs and one due at 2.1 stays.
    const auto notDue =
        std::partition(pending_.begin(), pending_.end(), [this](const Pending& p) { return p.due > clock_; });
    std::move(notDue, pending_.end(), std::back_inserter(due));
    pending_.erase(notDue, pending_.end());
    std::sort(due.begin(), due.end(), [](const Pending& a, const Pending& b) {
        return a.due != b.due ? a.due < b.due : a.order < b.order;
    });
    for (const Pending& p : due)
        p.answer();
}

void LocalAdNetwork::onUpdate() {
    Advance(time().deltaTime);
}

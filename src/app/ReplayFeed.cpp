/*
 * Walks a cursor through the recording's inputs, handing out each at most once, in file order.
 */
#include "app/ReplayFeed.h"

ReplayFeed::ReplayFeed(const ReplayFile& replay, std::optional<int64_t> until, AdsChange adsChange)
    : replay_(replay), until_(until), adsChange_(std::move(adsChange)) {}

bool ReplayFeed::Feed(lt::PlatformEvents& events, int64_t frame) {
    if (StopsEarly() && frame >= *until_) return false;
    // Several inputs may share a frame; <= also catches up on frames already passed.
    for (; next_ < replay_.inputs.size() && replay_.inputs[next_].frame <= frame; ++next_) {
        const ReplayFile::Input& input = replay_.inputs[next_];
        if (input.event)
            events.deliver(*input.event);
        else
            adsChange_(input.ads);
    }
    return frame < replay_.LastFrame() && !events.quitRequested();
}

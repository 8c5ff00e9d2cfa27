#pragma once

#include "app/ReplayFile.h"
#include "platform/ui/PlatformEvents.h"

#include <cstdint>
#include <functional>
#include <optional>

// Hands a recording's inputs to the game frame by frame, as they came in the session.
class ReplayFeed {
public:
    using AdsChange = std::function<void(const ReplayFile::AdsBehaviour&)>;

    // Playing stops at the recording's last frame, or at `until` when that comes first.
    ReplayFeed(const ReplayFile& replay, std::optional<int64_t> until, AdsChange adsChange);

    // Called after the frame's input has been cleared and before it runs (`frame` counts the
    // frames run so far): delivers what came before it. False when playing stops here; the
    // recording's last frame still gets its inputs, a stop at `until` does not.
    bool Feed(lt::PlatformEvents& events, int64_t frame);
    // Stopped at `until`, before the recording's end.
    bool StopsEarly() const { return until_ && *until_ < replay_.LastFrame(); }

private:
    const ReplayFile& replay_;
    std::optional<int64_t> until_;
    AdsChange adsChange_;
    size_t next_ = 0;
};

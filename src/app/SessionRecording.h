#pragma once

#include "app/LaunchOptions.h"
#include "app/ReplayRecorder.h"
#include "platform/headless/HeadlessPlatform.h"

#include <filesystem>
#include <future>
#include <memory>
#include <string>

class GameSession;

namespace lt {
class AppInfo;
}

// Every launch records itself: to --record FILE when given, else into the data folder's
// "replays", which keeps the last keptReplays runs (a bug report attaches one). Without
// either, nothing is recorded.
class SessionRecording {
public:
    static constexpr int keptReplays = 10;

    // The start is read now: the platform's seed and save, the system language the session
    // reports; the installed content's hash (ContentHash), which a launch begins at once, is
    // written when it comes.
    static std::unique_ptr<SessionRecording> Start(const LaunchOptions& options,
                                                   lt::HeadlessPlatform& platform, const lt::AppInfo& app,
                                                   std::shared_future<std::string> contentHash);
    // A new file in the folder, named by the time so the names sort by age; the oldest beyond
    // keptReplays - 1 go first.
    static std::filesystem::path NewReplayFile(const std::filesystem::path& folder);

    ReplayRecorder& recorder() { return recorder_; }
    // Writes the end: the scene's frame, whether its quit hooks ran, and the game's final dump.
    void Finish(GameSession& session, bool quitRan);

private:
    SessionRecording(const std::filesystem::path& file, ReplayFile::Start start,
                     std::shared_future<std::string> contentHash)
        : recorder_(file, std::move(start), std::move(contentHash)) {}

    ReplayRecorder recorder_;
};

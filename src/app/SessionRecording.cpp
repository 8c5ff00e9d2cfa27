/*
 * Chooses where a run is recorded, captures the state it starts from and closes the record with
 * the state it ends in. Start takes the file from the options or asks NewReplayFile for one, which
 * also clears out old replays, and hands the starting values to the recorder. Finish adds the last
 * frame and the game's dump.
 */
#include "app/SessionRecording.h"

#include "app/GameSession.h"
#include "app/GameStateDump.h"
#include "platform/services/AppInfo.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <unistd.h>
#include <vector>

namespace {

constexpr const char* replayExtension = ".ltreplay";

std::vector<std::filesystem::path> ReplaysIn(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    std::error_code error;
    // With the error code overload a folder that cannot be read gives an empty list instead of an
    // exception.
    for (const auto& entry : std::filesystem::directory_iterator(folder, error))
        if (entry.is_regular_file() && entry.path().extension() == replayExtension)
            files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

} // namespace

std::unique_ptr<SessionRecording> SessionRecording::Start(const LaunchOptions& options,
                                                          lt::HeadlessPlatform& platform,
                                                          const lt::AppInfo& app,
                                                          std::shared_future<std::string> contentHash) {
    std::filesystem::path file = options.record;
    if (file.empty() && platform.options().dataFolder)
        file = NewReplayFile(*platform.options().dataFolder / "replays");
    if (file.empty()) return nullptr;
    ReplayFile::Start start{platform.options().seed,
                            "", // when it comes
                            std::string(lt::systemLanguageName(app.systemLanguage())),
                            options.debugKeys,
                            options.adScreen,
                            platform.prefs().entries()};
    // The constructor is private, which std::make_unique could not reach.
    return std::unique_ptr<SessionRecording>(
        new SessionRecording(file, std::move(start), std::move(contentHash)));
}

std::filesystem::path SessionRecording::NewReplayFile(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    std::vector<std::filesystem::path> kept = ReplaysIn(folder);
    // With twelve files the first three go, leaving nine, and the new one makes ten. With nine or
    // fewer nothing is removed.
    for (size_t i = 0; i + keptReplays <= kept.size(); ++i)
        std::filesystem::remove(kept[i], error);
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    char name[64];
    // The milliseconds are padded to thirteen digits so that sorting by name is sorting by time;
    // the process id keeps apart two launches in the same millisecond.
    std::snprintf(name, sizeof name, "run-%013lld-%d%s",
                  static_cast<long long>(std::chrono::duration_cast<std::chrono::milliseconds>(now).count()),
                  static_cast<int>(getpid()), replayExtension);
    return folder / name;
}

void SessionRecording::Finish(GameSession& session, bool quitRan) {
    recorder_.Finish({session.scene().time().frameCount, quitRan, DumpGameState(session)});
}

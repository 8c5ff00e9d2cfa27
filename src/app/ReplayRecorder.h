#pragma once

#include "app/ReplayFile.h"
#include "platform/ui/PlatformEvents.h"

#include <filesystem>
#include <fstream>
#include <future>
#include <string>

// Writes a session's replay as it goes: the start as soon as the content's hash is there (a
// launch computes it meanwhile, and the first frame does not wait for it), then every input the
// game hears, each line flushed, so a session that crashes still leaves what led there.
class ReplayRecorder : public lt::PlatformEvents::Listener {
public:
    // A file that cannot be written is logged, and nothing is recorded. The start's own content
    // hash is left for the one to come.
    ReplayRecorder(const std::filesystem::path& file, ReplayFile::Start start,
                   std::shared_future<std::string> contentHash);

    void onEvent(int64_t frame, const lt::PlatformEvents::Event& event) override;
    void AdsChanged(int64_t frame, const ReplayFile::AdsBehaviour& ads);
    // The session is over: its last frame, whether its quit hooks ran, and what the game held.
    void Finish(const ReplayFile::End& end);

private:
    void Write(const nlohmann::json& line);
    void WriteLine(const nlohmann::json& line);

    std::ofstream out_;
    std::future<void> started_; // the start line, written once the hash came; before any other line
};

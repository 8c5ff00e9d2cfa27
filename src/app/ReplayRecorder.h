#pragma once

#include "app/ReplayFile.h"
#include "platform/ui/PlatformEvents.h"

#include <filesystem>
#include <fstream>

// Writes a session's replay as it goes: the start at once, then every input the game hears,
// each line flushed, so a session that crashes still leaves what led there.
class ReplayRecorder : public lt::PlatformEvents::Listener {
public:
    // A file that cannot be written is logged, and nothing is recorded.
    ReplayRecorder(const std::filesystem::path& file, const ReplayFile::Start& start);

    void onEvent(int64_t frame, const lt::PlatformEvents::Event& event) override;
    void AdsChanged(int64_t frame, const ReplayFile::AdsBehaviour& ads);
    // The session is over: its last frame, whether its quit hooks ran, and what the game held.
    void Finish(const ReplayFile::End& end);

private:
    void Write(const nlohmann::json& line);

    std::ofstream out_;
};

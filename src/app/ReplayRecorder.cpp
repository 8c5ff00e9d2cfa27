/*
 * Opens the replay file and has a background task write its start line, while later lines wait for
 * that task before they use the same stream.
 */
#include "app/ReplayRecorder.h"

#include "platform/base/Log.h"
#include "platform/base/Meanwhile.h"

ReplayRecorder::ReplayRecorder(const std::filesystem::path& file, ReplayFile::Start start,
                               std::shared_future<std::string> contentHash) {
    // A folder that cannot be created shows up as a failed open below, which is logged.
    std::error_code ignored;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ignored);
    out_.open(file, std::ios::trunc);
    if (!out_) lt::Log::error("cannot record the replay " + file.string());
    started_ = std::async(lt::meanwhile, [this, start = std::move(start), contentHash]() mutable {
        start.contentHash = contentHash.get();
        WriteLine(ReplayFile::StartLine(start));
    });
}

void ReplayRecorder::onEvent(int64_t frame, const lt::PlatformEvents::Event& event) {
    Write(ReplayFile::EventLine(frame, event));
}

void ReplayRecorder::AdsChanged(int64_t frame, const ReplayFile::AdsBehaviour& ads) {
    Write(ReplayFile::AdsLine(frame, ads));
}

void ReplayRecorder::Finish(const ReplayFile::End& end) {
    Write(ReplayFile::EndLine(end));
}

void ReplayRecorder::Write(const nlohmann::json& line) {
    // Keeps the start line first and out_ in the hands of one thread at a time. The task itself
    // calls WriteLine, as waiting here would make it wait for itself.
    started_.wait();
    WriteLine(line);
}

void ReplayRecorder::WriteLine(const nlohmann::json& line) {
    if (out_) out_ << line.dump() << std::endl; // flushed: a crash keeps what came before
}

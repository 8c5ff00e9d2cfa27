/*
 * Stores an exported save and gives it back on request. file() decides the route for both
 * directions: a path means the disk, none means the copy in kept_. request returns nothing itself;
 * it answers through the inherited hand, handFile or handNothing.
 */
#include "platform/services/FileSaveExchange.h"

#include "platform/base/Log.h"

#include <fstream>
#include <system_error>

namespace lt {

namespace {

// Written beside the target and renamed over it, so a failed write never leaves half a save
// where the last good export was.
bool writeReplacing(const std::filesystem::path& file, std::string_view text) {
    std::filesystem::path partial = file;
    // Appended to the whole name, giving "loneturret-save.txt.partial" in the same folder, so the
    // rename need not cross file systems.
    partial += ".partial";
    {
        // The inner block closes the stream before the rename, which some systems refuse for an
        // open file.
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        out.write(text.data(), static_cast<std::streamsize>(text.size()));
        // Pushes buffered bytes out now, so that a full disk shows in the stream's state checked
        // next.
        out.flush();
        if (!out) {
            std::error_code ignored;
            std::filesystem::remove(partial, ignored);
            return false;
        }
    }
    std::error_code error;
    std::filesystem::rename(partial, file, error);
    if (error) std::filesystem::remove(partial, error);
    return !error;
}

} // namespace

std::optional<std::filesystem::path> FileSaveExchange::file() const {
    if (!folder_) return std::nullopt;
    return *folder_ / fileName;
}

bool FileSaveExchange::offer(std::string_view text) {
    const auto target = file();
    if (!target) {
        kept_ = std::string(text);
        return true;
    }
    if (!writeReplacing(*target, text)) {
        Log::error("Save export: could not write " + target->string());
        return false;
    }
    Log::info("Save export: written to " + target->string());
    return true;
}

void FileSaveExchange::request() {
    const auto source = file();
    if (!source) {
        // Tests whether an export took place, not whether it had content: an empty text is still
        // handed back.
        if (kept_)
            hand(*kept_);
        else
            handNothing();
        return;
    }
    std::error_code error;
    // A folder of that name, or a path that cannot be examined, is treated as no save.
    if (!std::filesystem::is_regular_file(*source, error)) {
        Log::info("Save import: no " + source->string());
        handNothing();
        return;
    }
    handFile(*source);
}

} // namespace lt

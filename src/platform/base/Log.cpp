/*
 * Writes each message at or above the minimum level to stderr, when echo is on, and to the log
 * file, when one is open. The settings and the file live in one shared state, and the calls that
 * use it hold its mutex throughout, so lines from different threads do not mix. A file that fails
 * is reported on stderr and the program goes on.
 */
#include "platform/base/Log.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <string>

namespace lt {

namespace {
// The log is shared by simulation threads, so writes are serialised.
struct LogState {
    std::mutex mutex;
    std::FILE* file = nullptr;
    std::string path;
    bool fileFailed = false; // said once on stderr, whether or not the log echoes there
    Log::Level minimum = Log::Level::Info;
    bool echo = true;
};

LogState& state() {
    // Built on first use, so the log also works during another file's static initialisation.
    static LogState s;
    return s;
}

// Says on stderr, once per opened file, that the log file does not take what is written.
void reportFileFailure(LogState& s, const char* action, int error) {
    // Runs with the mutex already held, so it prints directly: Log::write would lock the same
    // mutex again.
    if (s.fileFailed) return;
    s.fileFailed = true;
    std::fprintf(stderr, "[error] Log: cannot %s %s (%s); the log goes to stderr only\n", action,
                 s.path.c_str(), std::strerror(error));
}

} // namespace

const char* Log::levelName(Log::Level level) {
    switch (level) {
    case Log::Level::Debug:
        return "debug";
    case Log::Level::Info:
        return "info";
    case Log::Level::Warning:
        return "warning";
    case Log::Level::Error:
        return "error";
    }
    return "";
}

void Log::openFile(const std::string& path) {
    std::lock_guard lock(state().mutex);
    LogState& s = state();
    if (s.file) std::fclose(s.file);
    s.path = path;
    s.fileFailed = false;
    s.file = std::fopen(path.c_str(), "a");
    if (!s.file) reportFileFailure(s, "open", errno);
}

void Log::closeFile() {
    std::lock_guard lock(state().mutex);
    if (state().file) std::fclose(state().file);
    state().file = nullptr;
}

void Log::setLevel(Level minimum) {
    std::lock_guard lock(state().mutex);
    state().minimum = minimum;
}

void Log::setEcho(bool toStderr) {
    std::lock_guard lock(state().mutex);
    state().echo = toStderr;
}

void Log::write(Level level, std::string_view message) {
    std::lock_guard lock(state().mutex);
    if (level < state().minimum) return;
    // A string_view need not end in a zero byte, so its length goes in as the precision of %.*s,
    // which takes an int.
    const int length = static_cast<int>(message.size());
    if (state().echo) std::fprintf(stderr, "[%s] %.*s\n", levelName(level), length, message.data());
    if (state().file) {
        // Cleared so that an older error is not reported as this one. A failed write may show only
        // at the flush below, as fprintf can leave the text in the buffer.
        errno = 0;
        const bool written =
            std::fprintf(state().file, "[%s] %.*s\n", levelName(level), length, message.data()) >= 0;
        if (std::fflush(state().file) != 0 || !written) reportFileFailure(state(), "write", errno);
    }
}

} // namespace lt

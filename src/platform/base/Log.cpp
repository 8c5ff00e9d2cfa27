#include "platform/base/Log.h"

#include <cstdio>
#include <mutex>

namespace lt {

namespace {
// The log is shared by simulation threads, so writes are serialised.
struct LogState {
    std::mutex mutex;
    std::FILE* file = nullptr;
    Log::Level minimum = Log::Level::Info;
    bool echo = true;
};

LogState& state() {
    static LogState s;
    return s;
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
    if (state().file) std::fclose(state().file);
    state().file = std::fopen(path.c_str(), "a");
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
    const int length = static_cast<int>(message.size());
    if (state().echo) std::fprintf(stderr, "[%s] %.*s\n", levelName(level), length, message.data());
    if (state().file) {
        std::fprintf(state().file, "[%s] %.*s\n", levelName(level), length, message.data());
        std::fflush(state().file);
    }
}

} // namespace lt

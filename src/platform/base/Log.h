#pragma once

#include <string>
#include <string_view>

namespace lt {

// The diagnostic log: to stderr and, once a file is opened, to the log file too.
class Log {
public:
    enum class Level { Debug, Info, Warning, Error };

    static void openFile(const std::string& path);
    static void closeFile();
    static void setLevel(Level minimum);
    static void setEcho(bool toStderr);

    static void write(Level level, std::string_view message);
    static void debug(std::string_view message) { write(Level::Debug, message); }
    static void info(std::string_view message) { write(Level::Info, message); }
    static void warning(std::string_view message) { write(Level::Warning, message); }
    static void error(std::string_view message) { write(Level::Error, message); }

    // The level as the log writes it: "debug", "info", "warning", "error".
    static const char* levelName(Level level);
};

} // namespace lt

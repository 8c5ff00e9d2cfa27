#pragma once

#include "platform/base/Log.h"
#include "platform/services/TempDir.h"

#include <fstream>
#include <string>
#include <vector>

namespace lt {

// Routes the log to a file of its own for one test, silent on stderr, and reads it back.
// Restores the log's defaults afterwards.
class LogCapture {
public:
    explicit LogCapture(Log::Level minimum = Log::Level::Debug) : file_(dir_ / "test.log") {
        Log::setEcho(false);
        Log::setLevel(minimum);
        Log::openFile(file_.string());
    }
    ~LogCapture() {
        Log::closeFile();
        Log::setLevel(Log::Level::Info);
        Log::setEcho(true);
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<std::string> lines() const {
        std::vector<std::string> result;
        std::ifstream in(file_);
        for (std::string line; std::getline(in, line);)
            result.push_back(line);
        return result;
    }
    // Lines that contain every one of the given fragments.
    int count(std::initializer_list<std::string> fragments) const {
        int matches = 0;
        for (const std::string& line : lines()) {
            bool all = true;
            for (const std::string& fragment : fragments)
                all = all && line.find(fragment) != std::string::npos;
            matches += all;
        }
        return matches;
    }

private:
    TempDir dir_;
    std::filesystem::path file_;
};

} // namespace lt

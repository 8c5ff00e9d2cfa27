#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>

namespace lt {

// A fresh folder, removed afterwards; named after the test, the process and a count, so
// parallel test runs and several folders in one test never share one.
class TempDir {
public:
    TempDir() {
        const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string("lt-") + test->test_suite_name() + "-" + test->name() + "-" +
                           std::to_string(::getpid()) + "-" + std::to_string(++made());
        for (char& c : name)
            if (c == '/') c = '_';
        path_ = std::filesystem::temp_directory_path() / name;
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~TempDir() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::string& child) const { return path_ / child; }

private:
    static int& made() {
        static int count = 0;
        return count;
    }
    std::filesystem::path path_;
};

} // namespace lt

#pragma once

#include "platform/services/SqliteStatement.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;

namespace lt {

// The saved progress: int and float values under string keys, in one SQLite table. Every write
// is its own committed transaction (WAL journal, synchronous=FULL), so a crash loses nothing
// that was set. A missing key reads 0; a key holds one value of one type, and reading it as the
// other type reads 0. A damaged file is moved aside and the store starts empty; a file that
// cannot be opened at all leaves the store in memory. Either way one line goes to the log.
class Preferences {
public:
    // An empty path or ":memory:" keeps the store in memory (tests, headless runs).
    explicit Preferences(const std::filesystem::path& file = {});
    ~Preferences();
    Preferences(const Preferences&) = delete;
    Preferences& operator=(const Preferences&) = delete;

    int getInt(std::string_view key) const;
    void setInt(std::string_view key, int value);
    float getFloat(std::string_view key) const;
    void setFloat(std::string_view key, float value);
    bool hasKey(std::string_view key) const;
    void deleteKey(std::string_view key);

    // Every stored value, by key in byte order: for looking at a save, not for game rules.
    struct Entry {
        std::string key;
        bool isFloat = false;
        double value = 0;
    };
    std::vector<Entry> entries() const;

    bool inMemory() const { return inMemory_; }
    const std::filesystem::path& file() const { return file_; }

private:
    enum class Opening { Opened, Damaged, Unavailable };
    void openOrRecover();
    Opening openFile(std::string& reason);
    void openInMemory();
    int prepare(std::string& reason);
    int checkLayout(bool& fresh, std::string& reason);
    int createTable();
    void prepareStatements();
    void close();
    void write(std::string_view key, SqliteStatement::Result result) const;
    void reportFailure(std::string_view action, std::string_view key, int code) const;

    std::filesystem::path file_;
    bool inMemory_ = false;
    sqlite3* db_ = nullptr;
    mutable SqliteStatement selectInt_;
    mutable SqliteStatement selectFloat_;
    mutable SqliteStatement selectAny_;
    SqliteStatement upsert_;
    SqliteStatement remove_;
};

} // namespace lt

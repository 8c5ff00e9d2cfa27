#pragma once

#include "platform/services/SqliteStatement.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;

namespace lt {

// The saved progress: int and float values under string keys, in one SQLite table (WAL journal,
// synchronous=FULL). Writes are grouped into transactions, so a crash leaves all of a group or
// none of it; a write outside a group is a group of its own. A missing key reads 0; a key holds
// one value of one type, and reading it as the other type reads 0. A damaged file is moved aside
// and the store starts empty; a file that cannot be opened at all leaves the store in memory.
// Either way one line goes to the log. Writes that cannot be committed (a full disk) are kept,
// read back, and tried again with every later commit.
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

    // Every write made inside `writes` is committed in one transaction. Groups nest: the
    // outermost one commits.
    void transaction(const std::function<void()>& writes);
    // Runs after each committed transaction (e.g. to flush a browser's file system); none by default.
    void addCommitListener(std::function<void()> listener);
    // Writes kept after a failed commit, not yet in the file.
    bool hasUnsavedWrites() const { return !pending_.empty() && depth_ == 0; }
    // Tries the kept writes again; true when nothing is left unsaved.
    bool retryUnsaved();

    // Every stored value, by key in byte order: for looking at a save, not for game rules.
    struct Entry {
        std::string key;
        bool isFloat = false;
        double value = 0;
    };
    std::vector<Entry> entries() const;
    // Puts exactly these values in place of every stored one, in one transaction. Values the
    // store cannot hold as the game writes them (an int beyond 32 bits, a float that is NaN or
    // beyond a float) refuse the whole replacement and change nothing. False also when the commit
    // failed: the values are then kept and tried again like every write that failed.
    bool replaceAll(const std::vector<Entry>& replacement);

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
    void reportWrongTypes();
    static std::vector<Entry> readableEntries(const std::filesystem::path& file);
    void restore(const std::vector<Entry>& salvaged);
    void prepareStatements();
    void close();
    struct Value {
        enum class Kind { Int, Float, Deleted };
        Kind kind = Kind::Deleted;
        std::int64_t integer = 0;
        double real = 0;
    };
    const Value* pendingValue(std::string_view key) const;
    void stage(std::string_view key, Value value);
    bool commit();
    int writePending();
    void reportCommit(int code);
    void reportFailure(std::string_view action, std::string_view key, int code) const;
    std::string where() const;

    std::filesystem::path file_;
    bool inMemory_ = false;
    sqlite3* db_ = nullptr;
    mutable SqliteStatement selectInt_;
    mutable SqliteStatement selectFloat_;
    mutable SqliteStatement selectAny_;
    SqliteStatement upsert_;
    SqliteStatement remove_;
    std::map<std::string, Value, std::less<>> pending_; // staged or not yet committed
    int depth_ = 0;
    bool failing_ = false;
    std::vector<std::function<void()>> commitListeners_;
};

} // namespace lt

#pragma once

#include "platform/services/SqliteStatement.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;

namespace lt {

// The saved progress: int and float values under string keys, in one SQLite table (WAL journal,
// synchronous=FULL). Writes are grouped into transactions, so a crash leaves all of a group or
// none of it; a write outside a group is a group of its own. A missing key reads 0; a key holds
// one value of one type, and reading it as the other type reads 0. A damaged file is moved aside
// and the store starts from the rows that could still be read. A file that cannot be opened (no
// permission, a read-only folder, a busy or failing disk) is not damaged: it is left exactly as it
// is, the store stands in for it in memory, from the values it still let us read, and opening it
// is tried again on request. Either way one line goes to the log. Writes that cannot be committed
// (a full disk) are kept, read back, and tried again with every later commit.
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

    // The file could not be opened: the values live in memory and the file is untouched.
    bool standingIn() const { return standingIn_; }
    enum class Reopening {
        Unavailable,   // still not openable: the store stays in memory
        Opened,        // the file is in use again and holds every value of this session
        OtherProgress, // the file opens but holds progress this session could not read: the store
                       // stays in memory, so nothing of this session reaches the file
    };
    // Tries again to open the file the store stands in for; Opened when it is not standing in.
    // The values of this session go into the file when it was empty or was read at start.
    Reopening reopen();
    // Drops this session's values for the file's own: the progress the player made, for a game
    // started afresh from it. False (and still in memory) when the file does not open.
    bool takeFile();

    bool inMemory() const { return inMemory_; }
    const std::filesystem::path& file() const { return file_; }

private:
    enum class Opening { Opened, Damaged, Unavailable };
    void openOrRecover();
    Opening openFile(std::string& reason);
    void standIn(const std::string& reason);
    void takeOver(const std::vector<Entry>& session);
    void openInMemory();
    int prepare(std::string& reason);
    int checkLayout(bool& fresh, std::string& reason);
    int createTable();
    void reportWrongTypes();
    // Every row that can still be read (up to a broken page), or none when the file cannot be
    // read at all.
    static std::optional<std::vector<Entry>> readableEntries(const std::string& file, int flags = 0);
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
    bool standingIn_ = false;
    bool readAtStart_ = false; // the values of the file stood in for were read into memory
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

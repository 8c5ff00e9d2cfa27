#include "platform/services/Preferences.h"

#include "platform/base/Log.h"
#include "platform/services/MoveAside.h"

#include <sqlite3.h>

#include <algorithm>
#include <cctype>
#include <cfloat>
#include <climits>
#include <cmath>
#include <string>
#include <system_error>

namespace lt {

namespace {
constexpr int busyTimeoutMs = 2000;
constexpr int layoutVersion = 1;
// The log is folded into the file every 16 pages and cut back to that size: a browser copies the
// whole log to its storage after every commit, and a log left to grow to SQLite's 1,000 pages
// would make every purchase copy 4 MB.
constexpr int journalPages = 16;
// checkLayout compares this text with the one SQLite stored when the table was made. Even a
// changed space makes existing stores fail that check, so a new layout needs a way to carry the
// old ones over.
constexpr std::string_view tableDefinition =
    "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, kind TEXT NOT NULL CHECK (kind IN ('int', 'float')), "
    "value NOT NULL) WITHOUT ROWID";

// Runs a statement of fixed text and keeps the first column of its first row as text.
int execute(sqlite3* db, const char* sql, std::string* firstValue = nullptr) {
    // Called once for each result row. Once the text is filled, later rows leave it alone;
    // returning 0 lets the statement run on, as any other value would abort it.
    auto keepFirst = [](void* out, int columns, char** values, char**) {
        auto* text = static_cast<std::string*>(out);
        if (text && text->empty() && columns > 0 && values[0]) *text = values[0];
        return 0;
    };
    return sqlite3_exec(db, sql, keepFirst, firstValue, nullptr);
}

// A dangling link or a path whose status cannot be read counts as taken too.
bool pathTaken(const std::filesystem::path& file) {
    std::error_code error;
    return std::filesystem::symlink_status(file, error).type() != std::filesystem::file_type::not_found;
}

// Keeps a wide stored integer from wrapping: 3000000000 reads as 2147483647.
int clampedToInt(std::int64_t value) {
    if (value > INT_MAX) return INT_MAX;
    if (value < INT_MIN) return INT_MIN;
    return static_cast<int>(value);
}

// A finite double beyond the float range has no defined conversion, so 1e300 becomes FLT_MAX.
// Infinities and NaN pass through unchanged.
float clampedToFloat(double value) {
    if (std::isfinite(value) && std::fabs(value) > FLT_MAX) return value > 0 ? FLT_MAX : -FLT_MAX;
    return static_cast<float>(value);
}

std::string describe(int code) {
    return sqlite3_errstr(code);
}

// SQLite counts the memory it holds under one mutex shared by the whole process; the game reads
// no such count, and stores on many threads at once (a simulation's runs each build one) would
// queue at it for every allocation. It can be switched off only before SQLite first starts.
void startSqlite() {
    static const bool started = [] {
        sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0);
        return sqlite3_initialize() == SQLITE_OK;
    }();
    (void)started;
}

// The file as an SQLite address that reads it as a file nothing changes: no lock, no journal.
std::string unchangingUri(const std::filesystem::path& file) {
    std::error_code error;
    const std::string path = std::filesystem::absolute(file, error).string();
    std::string uri = "file:";
    constexpr std::string_view hex = "0123456789ABCDEF";
    for (const unsigned char c : path) {
        if (std::isalnum(c) || c == '/' || c == '-' || c == '_' || c == '.' || c == '~') {
            uri += static_cast<char>(c);
        } else {
            uri += '%';
            uri += hex[c >> 4];
            uri += hex[c & 15];
        }
    }
    return uri + "?immutable=1";
}
} // namespace

Preferences::Preferences(const std::filesystem::path& file) : file_(file) {
    startSqlite();
    if (file.empty() || file == ":memory:") {
        openInMemory();
        return;
    }
    openOrRecover();
}

Preferences::~Preferences() {
    close();
}

void Preferences::openOrRecover() {
    const std::string where = file_.string();
    std::error_code sizeError;
    if (std::filesystem::is_regular_file(file_, sizeError) &&
        std::filesystem::file_size(file_, sizeError) == 0)
        Log::warning("Preferences: " + where + " is empty (0 bytes); starting a new store in it");
    std::string reason;
    const Opening opening = openFile(reason);
    if (opening == Opening::Opened) return;
    if (opening == Opening::Unavailable) {
        standIn(reason);
        return;
    }
    const auto aside = moveAside(file_);
    if (!aside) {
        Log::error("Preferences: " + where + " is unusable (" + reason +
                   ") and could not be moved aside; keeping preferences in memory");
        openInMemory();
        return;
    }
    const std::vector<Entry> salvaged = readableEntries(aside->string()).value_or(std::vector<Entry>{});
    std::string freshReason;
    if (openFile(freshReason) == Opening::Opened) {
        restore(salvaged);
        Log::warning("Preferences: " + where + " is unusable (" + reason + "); moved to " + aside->string() +
                     (salvaged.empty() ? std::string(", starting empty")
                                       : ", keeping the " + std::to_string(salvaged.size()) +
                                             " values that could still be read"));
        return;
    }
    Log::error("Preferences: " + where + " is unusable (" + reason + "); moved to " + aside->string() +
               ", but a new store could not be made (" + freshReason + "); keeping preferences in memory");
    openInMemory();
}

// The store plays on in memory from what the file still lets us read, and never writes to it: it
// is read as unchanging, so not even a journal is made beside it. Commits a crash left in its
// journal would be missed, so a file with a journal counts as unread.
void Preferences::standIn(const std::string& reason) {
    std::error_code error;
    const std::filesystem::path journal = file_.string() + "-wal";
    const bool journalled =
        std::filesystem::exists(journal, error) && std::filesystem::file_size(journal, error) > 0;
    const std::optional<std::vector<Entry>> readable =
        journalled ? std::nullopt : readableEntries(unchangingUri(file_), SQLITE_OPEN_URI);
    openInMemory();
    standingIn_ = true;
    readAtStart_ = readable.has_value();
    if (readable) restore(*readable);
    Log::error("Preferences: cannot open " + file_.string() + " (" + reason + "); it is left as it is and " +
               (readable ? "its " + std::to_string(readable->size()) + " values are played on"
                         : "nothing of it could be read; playing on") +
               " in memory until it can be opened");
}

Preferences::Reopening Preferences::reopen() {
    if (!standingIn_) return Reopening::Opened;
    if (depth_ > 0) return Reopening::Unavailable; // never between the writes of one group
    const std::vector<Entry> session = entries();
    close();
    std::string reason;
    Reopening reopening = Reopening::Unavailable;
    // Still closed to us, or damaged now: left as it is, for the next start to judge.
    if (openFile(reason) == Opening::Opened)
        reopening = readAtStart_ || entries().empty() ? Reopening::Opened : Reopening::OtherProgress;
    if (reopening == Reopening::Opened) {
        takeOver(session);
        return reopening;
    }
    close();
    openInMemory();
    restore(session);
    return reopening;
}

void Preferences::takeOver(const std::vector<Entry>& session) {
    standingIn_ = false;
    inMemory_ = false;
    replaceAll(session);
    Log::info("Preferences: " + file_.string() + " can be opened again; the " +
              std::to_string(session.size()) + " values of this session are saved in it");
}

bool Preferences::takeFile() {
    if (!standingIn_ || depth_ > 0) return !standingIn_;
    const size_t dropped = entries().size();
    close();
    std::string reason;
    if (openFile(reason) != Opening::Opened) {
        openInMemory();
        return false;
    }
    standingIn_ = false;
    inMemory_ = false;
    Log::warning("Preferences: " + file_.string() + " can be opened again and holds progress this session " +
                 "could not read; playing on from it, without the " + std::to_string(dropped) +
                 " values of this session");
    return true;
}

// The rows of a store that can still be read, up to the first broken page; values of the wrong
// type are left behind.
std::optional<std::vector<Preferences::Entry>> Preferences::readableEntries(const std::string& file,
                                                                            int flags) {
    std::vector<Entry> found;
    sqlite3* db = nullptr;
    sqlite3_stmt* query = nullptr;
    bool readable = false;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY | flags, nullptr) == SQLITE_OK &&
        sqlite3_prepare_v2(db, "SELECT key, kind, value FROM prefs", -1, &query, nullptr) == SQLITE_OK) {
        readable = true;
        while (sqlite3_step(query) == SQLITE_ROW) {
            const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(query, 0));
            const auto* kind = reinterpret_cast<const char*>(sqlite3_column_text(query, 1));
            const int type = sqlite3_column_type(query, 2);
            const bool isInt = kind && std::string_view(kind) == "int" && type == SQLITE_INTEGER;
            const bool isFloat =
                kind && std::string_view(kind) == "float" && (type == SQLITE_FLOAT || type == SQLITE_INTEGER);
            if (key && (isInt || isFloat)) found.push_back({key, isFloat, sqlite3_column_double(query, 2)});
        }
    }
    sqlite3_finalize(query);
    sqlite3_close_v2(db);
    if (!readable) return std::nullopt;
    return found;
}

// One group for all the rows, so the fresh file gets them in a single commit rather than one
// commit for each value.
void Preferences::restore(const std::vector<Entry>& salvaged) {
    transaction([&] {
        for (const Entry& entry : salvaged)
            entry.isFloat ? setFloat(entry.key, static_cast<float>(entry.value))
                          : setInt(entry.key, clampedToInt(static_cast<std::int64_t>(entry.value)));
    });
}

Preferences::Opening Preferences::openFile(std::string& reason) {
    // Absolute, so a name such as "file:x?mode=memory" is never read as an SQLite URI.
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(file_, error);
    int code = sqlite3_open_v2((error ? file_ : absolute).c_str(), &db_,
                               SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (code == SQLITE_OK) code = prepare(reason);
    if (code == SQLITE_OK) return Opening::Opened;
    if (reason.empty()) reason = db_ ? sqlite3_errmsg(db_) : describe(code);
    close();
    switch (code & 0xff) {
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT:
    case SQLITE_FORMAT:
        return Opening::Damaged;
    // Something not a file in its place is moved aside; a file we may not read or write (no
    // permission, a read-only folder) is not damaged, and is left alone.
    case SQLITE_CANTOPEN:
    case SQLITE_PERM:
    case SQLITE_AUTH:
        return pathTaken(file_) && !std::filesystem::is_regular_file(file_, error) ? Opening::Damaged
                                                                                   : Opening::Unavailable;
    // Busy, read-only, full, failing disk: the file may be fine, so it is left alone.
    default:
        return Opening::Unavailable;
    }
}

// A full check first: a file with a valid header can still hold broken pages. Nothing is written
// before the file is known to be ours, so a foreign file is moved aside exactly as it was.
int Preferences::prepare(std::string& reason) {
    sqlite3_extended_result_codes(db_, 1);
    sqlite3_busy_timeout(db_, busyTimeoutMs);
    std::string check;
    // A file we may read but not write would fail every save: it is stood in for instead.
    if (sqlite3_db_readonly(db_, "main") == 1) {
        reason = "the file or its folder is read-only";
        return SQLITE_READONLY;
    }
    int code = execute(db_, "PRAGMA quick_check", &check);
    if (code == SQLITE_OK && check != "ok") {
        reason = "integrity check: " + check;
        return SQLITE_CORRUPT;
    }
    bool fresh = false;
    if (code == SQLITE_OK) code = checkLayout(fresh, reason);
    if (code == SQLITE_OK && !fresh) reportWrongTypes();
    if (code == SQLITE_OK) code = execute(db_, "PRAGMA journal_mode = WAL");
    const std::string journalLimits = "PRAGMA wal_autocheckpoint = " + std::to_string(journalPages) +
                                      "; PRAGMA journal_size_limit = " + std::to_string(journalPages * 4096);
    if (code == SQLITE_OK) code = execute(db_, journalLimits.c_str());
    if (code == SQLITE_OK) code = execute(db_, "PRAGMA synchronous = FULL");
    if (code == SQLITE_OK && fresh) code = createTable();
    if (code == SQLITE_OK) prepareStatements();
    return code;
}

// An empty database is fresh; any other must hold exactly our table at our version.
int Preferences::checkLayout(bool& fresh, std::string& reason) {
    std::string version, objects;
    int code = execute(db_, "PRAGMA user_version", &version);
    if (code == SQLITE_OK) code = execute(db_, "SELECT count(*) FROM sqlite_schema", &objects);
    if (code != SQLITE_OK) return code;
    // Both must be zero: a database with other tables may well have version 0, as that is SQLite's
    // default.
    fresh = version == "0" && objects == "0";
    if (fresh) return SQLITE_OK;
    // The stored text is compared, so a table called prefs with other columns or constraints does
    // not match.
    SqliteStatement layout(db_, "SELECT count(*) FROM sqlite_schema WHERE type = 'table' AND name = 'prefs' "
                                "AND sql = ?1");
    const SqliteStatement::Result matches = layout.bind(1, tableDefinition).run();
    if (matches.code != SQLITE_ROW) return matches.code;
    if (version == std::to_string(layoutVersion) && matches.integer == 1) return SQLITE_OK;
    // Our table without its stamp: an older build stopped between making the two.
    if (version == "0" && objects == "1" && matches.integer == 1)
        return execute(db_, ("PRAGMA user_version = " + std::to_string(layoutVersion)).c_str());
    reason = "not a preferences store of this game (layout version " + version + ")";
    return SQLITE_FORMAT; // unused by SQLite itself: here it marks a database of the wrong layout
}

// The table and its version stamp in one transaction: a store stopped between the two would
// read as foreign at the next start.
// A value whose type is not its kind's reads as 0; say so once at start.
void Preferences::reportWrongTypes() {
    std::string count;
    // The value column has no declared type, so SQLite accepts anything but NULL in it; the kind
    // column alone says what belongs there.
    execute(db_,
            "SELECT count(*) FROM prefs WHERE (kind = 'int' AND typeof(value) != 'integer') OR "
            "(kind = 'float' AND typeof(value) NOT IN ('real', 'integer'))",
            &count);
    // If the query fails, count stays empty and nothing is logged.
    if (!count.empty() && count != "0")
        Log::warning("Preferences: " + file_.string() + " holds " + count +
                     " value(s) of the wrong type, read as 0");
}

// Also makes the table of the in-memory store. The version stamp is part of the database, so it is
// undone with the table when the transaction fails.
int Preferences::createTable() {
    const std::string create = "BEGIN IMMEDIATE; " + std::string(tableDefinition) +
                               "; PRAGMA user_version = " + std::to_string(layoutVersion) + "; COMMIT";
    const int code = execute(db_, create.c_str());
    // Some errors make SQLite roll back by itself. Autocommit is off only while the transaction is
    // still open, and only then is there something to undo.
    if (code != SQLITE_OK && !sqlite3_get_autocommit(db_)) execute(db_, "ROLLBACK");
    return code;
}

// Shows what reads would find: the table's rows with pending_ laid over them. Without a connection
// the pending values alone are returned.
std::vector<Preferences::Entry> Preferences::entries() const {
    std::vector<Entry> found;
    sqlite3_stmt* query = nullptr;
    if (db_ && sqlite3_prepare_v2(db_, "SELECT key, kind, value FROM prefs ORDER BY key", -1, &query,
                                  nullptr) == SQLITE_OK) {
        while (sqlite3_step(query) == SQLITE_ROW) {
            const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(query, 0));
            const auto* kind = reinterpret_cast<const char*>(sqlite3_column_text(query, 1));
            found.push_back(
                {key ? key : "", kind && std::string_view(kind) == "float", sqlite3_column_double(query, 2)});
        }
    }
    sqlite3_finalize(query);
    for (const auto& [key, value] : pending_) {
        const std::string& pendingKey = key;
        // The stored row gives way to the pending write. With a = 1 stored, and a deletion of a
        // and b = 2 pending, only b = 2 remains.
        std::erase_if(found, [&](const Entry& entry) { return entry.key == pendingKey; });
        if (value.kind != Value::Kind::Deleted)
            found.push_back(
                {key, value.kind == Value::Kind::Float,
                 value.kind == Value::Kind::Float ? value.real : static_cast<double>(value.integer)});
    }
    // The pending values were added at the end, so the order from the query no longer holds.
    std::sort(found.begin(), found.end(), [](const Entry& a, const Entry& b) { return a.key < b.key; });
    return found;
}

bool Preferences::replaceAll(const std::vector<Entry>& replacement) {
    // An int must be whole and in range, so 1.5 and 3000000000 are refused. NaN fails both tests:
    // it is not finite, and its comparisons are false.
    const auto storable = [](const Entry& entry) {
        if (entry.isFloat) return std::isfinite(entry.value) && std::fabs(entry.value) <= FLT_MAX;
        return entry.value >= INT_MIN && entry.value <= INT_MAX && entry.value == std::trunc(entry.value);
    };
    // All values are tested before the first one is staged; a refusal halfway would leave some
    // keys already changed.
    for (const Entry& entry : replacement)
        if (!storable(entry)) {
            reportFailure("replace every key with", entry.key, SQLITE_MISMATCH);
            return false;
        }
    // The deletions come first, and pending_ holds one value per key, so a later set replaces the
    // deletion. With a = 1 and b = 2 stored and a = 5 as replacement, a = 5 and the deletion of b
    // are committed.
    transaction([&] {
        for (const Entry& old : entries())
            deleteKey(old.key);
        for (const Entry& entry : replacement)
            if (entry.isFloat)
                setFloat(entry.key, static_cast<float>(entry.value));
            else
                setInt(entry.key, static_cast<int>(entry.value));
    });
    // Within an outer group the commit is still to come, and hasUnsavedWrites() is false until
    // then, so the result is true.
    return !hasUnsavedWrites();
}

void Preferences::prepareStatements() {
    // The kind is part of the condition, so a key of the other type gives no row and reads as 0.
    // Only selectAny_ finds a key whatever its kind.
    selectInt_ = SqliteStatement(db_, "SELECT value FROM prefs WHERE key = ?1 AND kind = 'int'");
    selectFloat_ = SqliteStatement(db_, "SELECT value FROM prefs WHERE key = ?1 AND kind = 'float'");
    selectAny_ = SqliteStatement(db_, "SELECT 1 FROM prefs WHERE key = ?1");
    // The kind is updated with the value, so setting a float over an int changes the key's type
    // instead of adding a second row.
    upsert_ =
        SqliteStatement(db_, "INSERT INTO prefs (key, kind, value) VALUES (?1, ?2, ?3) "
                             "ON CONFLICT (key) DO UPDATE SET kind = excluded.kind, value = excluded.value");
    remove_ = SqliteStatement(db_, "DELETE FROM prefs WHERE key = ?1");
}

void Preferences::openInMemory() {
    close();
    inMemory_ = true;
    // A store in memory belongs to the one thread that made it, so its connection needs no lock.
    int code = sqlite3_open_v2(":memory:", &db_,
                               SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    if (code == SQLITE_OK) code = createTable();
    if (code == SQLITE_OK)
        prepareStatements();
    else
        Log::error("Preferences: the in-memory store failed too (" + describe(code) + "); nothing is kept");
}

// The statements are let go before their connection: sqlite3_close_v2 puts off the real closing
// while statements remain, which would keep the file open when it is about to be moved. Closing a
// null handle does nothing.
void Preferences::close() {
    selectInt_ = {};
    selectFloat_ = {};
    selectAny_ = {};
    upsert_ = {};
    remove_ = {};
    sqlite3_close_v2(db_);
    db_ = nullptr;
}

// Null means that nothing is pending, which is not the same as a pending deletion. The pointer is
// good only until the entry goes, at the latest with the next successful commit.
const Preferences::Value* Preferences::pendingValue(std::string_view key) const {
    const auto found = pending_.find(key);
    return found == pending_.end() ? nullptr : &found->second;
}

int Preferences::getInt(std::string_view key) const {
    // A pending deletion or float answers 0 here without a query; otherwise the old value in the
    // table would show through.
    if (const Value* value = pendingValue(key))
        return value->kind == Value::Kind::Int ? clampedToInt(value->integer) : 0;
    const SqliteStatement::Result result = selectInt_.bind(1, key).run();
    if (result.code != SQLITE_ROW && result.code != SQLITE_DONE) reportFailure("read", key, result.code);
    return result.hasRow ? clampedToInt(result.integer) : 0;
}

float Preferences::getFloat(std::string_view key) const {
    if (const Value* value = pendingValue(key))
        return value->kind == Value::Kind::Float ? clampedToFloat(value->real) : 0.0f;
    // SQLITE_DONE just means that no row matched, so a missing key is not reported as a failure.
    const SqliteStatement::Result result = selectFloat_.bind(1, key).run();
    if (result.code != SQLITE_ROW && result.code != SQLITE_DONE) reportFailure("read", key, result.code);
    return result.hasRow ? clampedToFloat(result.real) : 0.0f;
}

// Tells a key that holds 0 from one that is missing, which the getters cannot.
bool Preferences::hasKey(std::string_view key) const {
    if (const Value* value = pendingValue(key)) return value->kind != Value::Kind::Deleted;
    const SqliteStatement::Result result = selectAny_.bind(1, key).run();
    if (result.code != SQLITE_ROW && result.code != SQLITE_DONE) reportFailure("read", key, result.code);
    return result.hasRow;
}

void Preferences::setInt(std::string_view key, int value) {
    stage(key, {Value::Kind::Int, value, 0});
}

void Preferences::setFloat(std::string_view key, float value) {
    // SQLite would keep NaN as NULL: the value could never be read back as what was set.
    if (std::isnan(value)) {
        Log::error("Preferences: refused to store NaN under '" + std::string(key) + "'");
        return;
    }
    stage(key, {Value::Kind::Float, 0, value});
}

void Preferences::deleteKey(std::string_view key) {
    stage(key, {Value::Kind::Deleted, 0, 0});
}

// A second write to a key replaces the first, so a group that sets a key to 1 and then to 2 writes
// only the 2.
void Preferences::stage(std::string_view key, Value value) {
    pending_.insert_or_assign(std::string(key), value);
    if (depth_ == 0) commit();
}

void Preferences::transaction(const std::function<void()>& writes) {
    ++depth_;
    try {
        writes();
    } catch (...) {
        // Without this a throw would leave the depth above 0, and no later write would reach a
        // commit.
        --depth_;
        throw;
    }
    // An inner group ending takes the depth from 2 to 1 and commits nothing; the outer one takes
    // it to 0 and commits for both.
    if (--depth_ == 0) commit();
}

void Preferences::addCommitListener(std::function<void()> listener) {
    commitListeners_.push_back(std::move(listener));
}

bool Preferences::retryUnsaved() {
    // Inside a group nothing is tried, as the end of the outermost group commits anyway.
    return depth_ > 0 || pending_.empty() || commit();
}

// Everything pending goes in one transaction: the writes of this group and any that an earlier
// failure left behind, which are older than these and so never undo them.
bool Preferences::commit() {
    if (pending_.empty()) return true;
    // With no database at all the writes stay in pending_, where reads still find them.
    if (!db_) return false;
    // Asks for the write lock at once, so another writer shows up as SQLITE_BUSY here, before any
    // row is touched.
    int code = execute(db_, "BEGIN IMMEDIATE");
    if (code == SQLITE_OK) code = writePending();
    if (code == SQLITE_OK) code = execute(db_, "COMMIT");
    // After the rollback the table is as before and pending_ still holds every write, so the next
    // commit can start over.
    if (code != SQLITE_OK && !sqlite3_get_autocommit(db_)) execute(db_, "ROLLBACK");
    reportCommit(code);
    if (code != SQLITE_OK) return false;
    // Emptied before the listeners run, so they see a store with nothing unsaved. A listener that
    // writes starts a commit of its own, which calls the listeners again.
    pending_.clear();
    for (const auto& listener : commitListeners_)
        listener();
    return true;
}

// The map gives each key once, so the order of the writes does not affect the outcome. The first
// failure ends the loop and leaves the rollback to commit().
int Preferences::writePending() {
    for (const auto& [key, value] : pending_) {
        SqliteStatement::Result result;
        switch (value.kind) {
        case Value::Kind::Int:
            result = upsert_.bind(1, key).bind(2, std::string_view("int")).bind(3, value.integer).run();
            break;
        case Value::Kind::Float:
            result = upsert_.bind(1, key).bind(2, std::string_view("float")).bind(3, value.real).run();
            break;
        case Value::Kind::Deleted:
            result = remove_.bind(1, key).run();
            break;
        }
        // A finished write gives SQLITE_DONE, also when the key to delete was not there. SQLITE_OK
        // is turned into an error because commit() would take it for success.
        if (result.code != SQLITE_DONE) return result.code == SQLITE_OK ? SQLITE_ERROR : result.code;
    }
    return SQLITE_OK;
}

// One line when saving starts to fail and one when it works again, not one per write.
void Preferences::reportCommit(int code) {
    if (code != SQLITE_OK && !failing_)
        Log::error("Preferences: could not save to " + where() + " (" + describe(code) +
                   "); the values are kept and saved again with the next change");
    if (code == SQLITE_OK && failing_) Log::info("Preferences: saving to " + where() + " works again");
    // Updated last, since both tests above compare the new result with the previous one. Commits
    // that go well, fail, fail and go well log one error and one recovery.
    failing_ = code != SQLITE_OK;
}

void Preferences::reportFailure(std::string_view action, std::string_view key, int code) const {
    Log::error("Preferences: could not " + std::string(action) + " '" + std::string(key) + "' in " + where() +
               " (" + describe(code) + ")");
}

std::string Preferences::where() const {
    // A store that fell back to memory keeps its path in file_, so the flag decides and messages
    // do not name a file that is not in use.
    return inMemory_ ? std::string("memory") : file_.string();
}

} // namespace lt

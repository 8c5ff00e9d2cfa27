/*
 * Exercises the Preferences store in memory and on a file in a temporary folder: its values, its
 * commits, its log lines and its recovery from damaged saves. Where a test needs the file as a
 * later run would find it, an inner block ends the store first. The small SQLite helpers open
 * connections of their own to read rows, to make the file refuse writes through a trigger, or to
 * spoil it. A LogCapture has to exist before the lines it counts are written.
 */
#include "platform/services/Preferences.h"

#include "platform/services/LogCapture.h"
#include "platform/services/TempDir.h"
#include "support/CaseName.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cfloat>
#include <climits>
#include <cmath>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace lt {
namespace {

namespace fs = std::filesystem;

// Replaces the whole content byte for byte. The stream closes on return, so the next open sees the
// new bytes.
void writeBytes(const fs::path& file, const std::string& bytes) {
    std::ofstream out(file, std::ios::binary);
    out << bytes;
}

// A file that cannot be opened reads as an empty string.
std::string readBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Runs SQL on the file through a connection of its own, as another program would.
void runSql(const fs::path& file, const std::string& sql) {
    sqlite3* db = nullptr;
    // A failed assertion leaves only this helper, not the calling test. sqlite3_open creates a
    // missing file, which the damage cases use to make a foreign database from nothing.
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

// Returns the first column of the last row, since the callback overwrites the text for each row;
// queries over several rows fold them with group_concat or count. SQL NULL comes back as "NULL",
// no row as an empty string.
std::string queryText(const fs::path& file, const std::string& sql) {
    sqlite3* db = nullptr;
    sqlite3_open(file.c_str(), &db);
    std::string text;
    sqlite3_exec(
        db, sql.c_str(),
        [](void* out, int, char** values, char**) {
            *static_cast<std::string*>(out) = values[0] ? values[0] : "NULL";
            return 0;
        },
        &text, nullptr);
    sqlite3_close(db);
    return text;
}

class PreferencesFileTest : public testing::Test {
protected:
    TempDir dir;
    // Members are initialized in the order they are declared, so dir must stay above file, which
    // is built from it.
    fs::path file = dir / "prefs.db";
};

TEST_F(PreferencesFileTest, ValuesSurviveAReopen) {
    {
        // The block ends this store, so what the reopened one reads has to come from the file.
        Preferences prefs(file);
        EXPECT_FALSE(prefs.inMemory());
        prefs.setInt("Gold", 1234);
        prefs.setFloat("RewardTimer", 17.25f);
        prefs.setInt("World", 3);
        prefs.setInt("World", 4);
    }
    Preferences reopened(file);
    EXPECT_FALSE(reopened.inMemory());
    EXPECT_EQ(reopened.getInt("Gold"), 1234);
    EXPECT_EQ(reopened.getFloat("RewardTimer"), 17.25f);
    EXPECT_EQ(reopened.getInt("World"), 4);
}

TEST_F(PreferencesFileTest, EveryWriteIsCommittedAtOnce) {
    Preferences writer(file);
    // Opened before the write and kept open, so a value it reads afterwards shows that the write
    // was committed without closing the writer.
    Preferences reader(file);
    writer.setInt("Gem", 42);
    EXPECT_EQ(reader.getInt("Gem"), 42);
    writer.deleteKey("Gem");
    EXPECT_FALSE(reader.hasKey("Gem"));
}

TEST_F(PreferencesFileTest, ATransactionsWritesReachTheFileTogetherWhenTheOutermostEnds) {
    Preferences writer(file);
    Preferences reader(file);
    writer.transaction([&] {
        writer.setInt("Gold", 10);
        // The end of this inner group must not commit; the reader checks below run after it and
        // still find neither key.
        writer.transaction([&] { writer.setFloat("ClaimTimer", 0); });
        writer.deleteKey("Gem");
        EXPECT_EQ(writer.getInt("Gold"), 10) << "the writer reads its own writes at once";
        EXPECT_FALSE(reader.hasKey("Gold")) << "an inner group committed early";
        EXPECT_FALSE(reader.hasKey("ClaimTimer")) << "an inner group committed early";
    });
    EXPECT_EQ(reader.getInt("Gold"), 10);
    EXPECT_TRUE(reader.hasKey("ClaimTimer"));
    EXPECT_FALSE(writer.hasUnsavedWrites());
}

TEST(PreferencesTest, CommitListenersRunOncePerCommittedTransaction) {
    Preferences prefs;
    int commits = 0;
    prefs.addCommitListener([&] { ++commits; });
    // A write outside a group is a transaction of its own and counts as one commit.
    prefs.setInt("Gold", 1);
    EXPECT_EQ(commits, 1);
    prefs.transaction([&] {
        prefs.setInt("Gold", 2);
        prefs.transaction([&] { prefs.setInt("Gem", 3); });
        EXPECT_EQ(commits, 1);
    });
    EXPECT_EQ(commits, 2);
    prefs.transaction([] {});
    EXPECT_EQ(commits, 2) << "a group without writes commits nothing";
}

// A write the file refuses (here a trigger stands in for a full disk) is kept, read back, and
// committed with the next change once the file takes writes again; the group stays whole.
TEST_F(PreferencesFileTest, AFailedCommitIsKeptWholeAndSavedWithTheNextChange) {
    Preferences prefs(file);
    prefs.setInt("Gold", 1);
    // Opening the store has made the table, so the trigger can be added from outside. It aborts
    // inserts into prefs until it is dropped.
    runSql(file, "CREATE TRIGGER full BEFORE INSERT ON prefs BEGIN SELECT RAISE(ABORT, 'disk full'); END");
    LogCapture log;
    int commits = 0;
    prefs.addCommitListener([&] { ++commits; });
    prefs.transaction([&] {
        prefs.setInt("Gold", 5);
        prefs.setInt("Gem", 7);
    });
    // The store answers with the new values 5 and 7 while the file still holds only the old row.
    EXPECT_TRUE(prefs.hasUnsavedWrites());
    EXPECT_EQ(prefs.getInt("Gold"), 5);
    EXPECT_EQ(prefs.getInt("Gem"), 7);
    EXPECT_EQ(queryText(file, "SELECT group_concat(key || '=' || value) FROM prefs"), "Gold=1")
        << "part of the group reached the file";
    // This write fails too and joins the kept ones. The listener has not run, and the two failures
    // together left one log line.
    prefs.setInt("World", 2);
    EXPECT_EQ(commits, 0);
    EXPECT_EQ(log.count({"[error]", "could not save"}), 1) << "one line per failing streak";
    runSql(file, "DROP TRIGGER full");
    // The first write the file accepts takes the kept ones along: Gold, Gem, World and ClaimTimer
    // go in as one commit.
    prefs.setFloat("ClaimTimer", 3);
    EXPECT_EQ(commits, 1);
    EXPECT_FALSE(prefs.hasUnsavedWrites());
    EXPECT_EQ(log.count({"works again"}), 1);
    Preferences reopened(file);
    EXPECT_EQ(reopened.getInt("Gold"), 5);
    EXPECT_EQ(reopened.getInt("Gem"), 7);
    EXPECT_EQ(reopened.getInt("World"), 2);
    EXPECT_EQ(reopened.getFloat("ClaimTimer"), 3);
}

TEST_F(PreferencesFileTest, RetryingSavesTheKeptWritesWithoutANewChange) {
    Preferences prefs(file);
    prefs.setInt("Gold", 1);
    // Gold already has a row, so here it is the update that is refused.
    runSql(file, "CREATE TRIGGER full BEFORE UPDATE ON prefs BEGIN SELECT RAISE(ABORT, 'disk full'); END");
    LogCapture log;
    prefs.setInt("Gold", 9);
    // False while the file still refuses; the value 9 has to stay kept for the next try.
    EXPECT_FALSE(prefs.retryUnsaved());
    runSql(file, "DROP TRIGGER full");
    EXPECT_TRUE(prefs.retryUnsaved());
    EXPECT_EQ(Preferences(file).getInt("Gold"), 9);
}

// An older build made the table and its version stamp in two commits; a store stopped between
// them is ours and is kept, not moved aside as foreign.
TEST_F(PreferencesFileTest, OurTableWithoutItsVersionStampIsKept) {
    // Made without setting user_version, which SQLite then reports as 0.
    runSql(file, "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, kind TEXT NOT NULL CHECK (kind IN "
                 "('int', 'float')), value NOT NULL) WITHOUT ROWID");
    LogCapture log;
    {
        Preferences prefs(file);
        prefs.setInt("Gold", 3);
    }
    EXPECT_TRUE(log.lines().empty());
    EXPECT_FALSE(fs::exists(dir / "prefs.db.corrupt-1"));
    // The missing stamp was added on opening, so the next start finds table and version together.
    EXPECT_EQ(queryText(file, "PRAGMA user_version"), "1");
    EXPECT_EQ(Preferences(file).getInt("Gold"), 3);
}

TEST_F(PreferencesFileTest, FileUsesTheWriteAheadJournalAndOneTable) {
    { Preferences(file).setInt("Gold", 5); }
    // The write-ahead mode is recorded in the database file, so a new connection reports it after
    // the store is gone.
    EXPECT_EQ(queryText(file, "PRAGMA journal_mode"), "wal");
    EXPECT_EQ(queryText(file, "SELECT group_concat(name) FROM sqlite_schema"), "prefs");
    EXPECT_EQ(queryText(file, "SELECT key || '=' || kind || ':' || value FROM prefs"), "Gold=int:5");
}

// A browser copies the whole log out after every commit: it must not grow with the commits.
TEST_F(PreferencesFileTest, TheLogStaysShortOverManyCommits) {
    {
        Preferences prefs(file);
        for (int i = 0; i < 500; ++i)
            prefs.setInt("Key" + std::to_string(i), i);
        // The log has a 32-byte header, and each frame is a 24-byte header and one page. The limit
        // is 32 + 20 * 4120 = 82432 bytes, while 500 commits of at least one frame would come to
        // over 2 million if the log were never restarted.
        constexpr uintmax_t frameBytes = 4096 + 24;
        // Measured while the store is open, because SQLite normally removes the log when the last
        // connection closes.
        EXPECT_LE(fs::file_size(dir / "prefs.db-wal"), 32 + 20 * frameBytes);
    }
    const Preferences reopened(file);
    EXPECT_EQ(reopened.entries().size(), 500u);
    EXPECT_EQ(reopened.getInt("Key0") + reopened.getInt("Key250") + reopened.getInt("Key499"), 749);
}

TEST(PreferencesTest, MissingKeysReadZero) {
    Preferences prefs;
    EXPECT_TRUE(prefs.inMemory());
    EXPECT_EQ(prefs.getInt("Gold"), 0);
    EXPECT_EQ(prefs.getFloat("Gold"), 0.0f);
    // Zero can also be a stored value, so hasKey is what tells a missing key from it.
    EXPECT_FALSE(prefs.hasKey("Gold"));
}

TEST(PreferencesTest, MemoryPathKeepsTheStoreInMemory) {
    Preferences prefs(":memory:");
    EXPECT_TRUE(prefs.inMemory());
    prefs.setInt("a", 1);
    EXPECT_EQ(prefs.getInt("a"), 1);
    EXPECT_FALSE(fs::exists(":memory:"));
}

TEST(PreferencesTest, AKeyHoldsOneTypeAndTheOtherReadsZero) {
    Preferences prefs;
    prefs.setInt("k", 7);
    EXPECT_EQ(prefs.getInt("k"), 7);
    EXPECT_EQ(prefs.getFloat("k"), 0.0f);
    // The float takes the int's place under the same key. getInt then gives 0, not 2.5 cut to 2.
    prefs.setFloat("k", 2.5f);
    EXPECT_EQ(prefs.getInt("k"), 0);
    EXPECT_EQ(prefs.getFloat("k"), 2.5f);
    EXPECT_TRUE(prefs.hasKey("k"));
}

TEST(PreferencesTest, IntsRoundTripExactly) {
    Preferences prefs;
    for (int value : {0, 1, -1, 1000000, INT_MAX, INT_MIN}) {
        prefs.setInt("v", value);
        EXPECT_EQ(prefs.getInt("v"), value);
    }
}

TEST(PreferencesTest, FloatsRoundTripExactly) {
    Preferences prefs;
    for (float value :
         {0.0f, -0.0f, 0.1f, -3.75f, 1799.99f, FLT_MAX, -FLT_MAX, FLT_MIN, FLT_TRUE_MIN, INFINITY}) {
        prefs.setFloat("v", value);
        EXPECT_EQ(prefs.getFloat("v"), value);
        // -0.0f == 0.0f is true, so the sign of zero needs a check of its own.
        EXPECT_EQ(std::signbit(prefs.getFloat("v")), std::signbit(value));
    }
}

TEST(PreferencesTest, NaNIsRefusedAndTheOldValueKept) {
    LogCapture log;
    Preferences prefs;
    prefs.setFloat("t", 4.0f);
    prefs.setFloat("t", NAN);
    EXPECT_EQ(prefs.getFloat("t"), 4.0f);
    EXPECT_EQ(log.count({"NaN", "'t'"}), 1);
}

TEST(PreferencesTest, DeleteKeyRemovesOnlyThatKey) {
    Preferences prefs;
    prefs.setInt("Tut1", 1);
    prefs.setFloat("Tut2", 1.0f);
    prefs.deleteKey("Tut1");
    prefs.deleteKey("NeverSet");
    EXPECT_FALSE(prefs.hasKey("Tut1"));
    EXPECT_EQ(prefs.getInt("Tut1"), 0);
    EXPECT_TRUE(prefs.hasKey("Tut2"));
    EXPECT_EQ(prefs.getFloat("Tut2"), 1.0f);
}

TEST_F(PreferencesFileTest, DeletedKeyStaysDeletedAfterReopen) {
    {
        Preferences prefs(file);
        prefs.setInt("Gold", 9);
        prefs.deleteKey("Gold");
    }
    EXPECT_FALSE(Preferences(file).hasKey("Gold"));
}

TEST_F(PreferencesFileTest, OddKeysAreStoredVerbatim) {
    // Quotes, SQL fragments, wildcards and placeholders must be taken as plain data. gold and GOLD
    // have to stay two keys, and the empty string counts as a key too.
    const std::vector<std::string> keys = {"",
                                           " ",
                                           "it's",
                                           "\"double\"",
                                           "'; DROP TABLE prefs; --",
                                           "x' OR '1'='1",
                                           "?1",
                                           "%_%",
                                           "Gold\n2",
                                           "\xe9\x87\x91\xe5\xb8\x81",         // CJK
                                           "\xf0\x9f\x92\xb0 bag",             // emoji
                                           "Ti\xe1\xba\xbfng Vi\xe1\xbb\x87t", // Vietnamese
                                           "gold",
                                           "GOLD",
                                           std::string(5000, 'k')};
    {
        Preferences prefs(file);
        // Values start at 100, so a lost key, which reads 0, cannot pass for the first one.
        for (size_t i = 0; i < keys.size(); ++i)
            prefs.setInt(keys[i], static_cast<int>(i) + 100);
    }
    Preferences prefs(file);
    for (size_t i = 0; i < keys.size(); ++i) {
        SCOPED_TRACE(keys[i].substr(0, 40));
        EXPECT_TRUE(prefs.hasKey(keys[i]));
        EXPECT_EQ(prefs.getInt(keys[i]), static_cast<int>(i) + 100);
    }
    // A lower count would mean that two keys had been merged into one row.
    EXPECT_EQ(queryText(file, "SELECT count(*) FROM prefs"), std::to_string(keys.size()));
    EXPECT_EQ(queryText(file, "SELECT value FROM prefs WHERE key = 'it''s'"), "102");
}

TEST_F(PreferencesFileTest, NameThatLooksLikeAnAddressIsAPlainFile) {
    const fs::path before = fs::current_path();
    // The odd name is relative, so the working folder must be the temporary one while the stores
    // open it; it is put back at the end.
    fs::current_path(dir.path());
    // SQLite can read names that start with file: as URIs, and then mode=memory would leave
    // nothing on disk.
    const fs::path odd = "file:prefs.db?mode=memory&vfs=unix-none";
    { Preferences(odd).setInt("Gold", 8); }
    EXPECT_EQ(Preferences(odd).getInt("Gold"), 8);
    EXPECT_TRUE(fs::is_regular_file(dir / odd));
    fs::current_path(before);
}

// A save whose later pages are broken keeps the rows that can still be read.
TEST_F(PreferencesFileTest, TheReadableRowsOfADamagedSaveAreKept) {
    {
        Preferences prefs(file);
        // Keys of 4 + 40 + 6 = 50 characters spread the rows over many pages, and the group writes
        // them in a single commit.
        prefs.transaction([&] {
            for (int i = 0; i < 3000; ++i)
                prefs.setInt("key-" + std::string(40, 'k') + std::to_string(100000 + i), i);
        });
    }
    std::string bytes = readBytes(file);
    // Makes sure that the file is long enough for the spoiled pages to lie far from the header and
    // the first pages.
    ASSERT_GT(bytes.size(), 20u * 4096);
    // Overwrites two pages of 4096 bytes, the fourth and the third from the end, and leaves the
    // rest as it was.
    for (size_t at = bytes.size() - 4 * 4096; at < bytes.size() - 2 * 4096; ++at)
        bytes[at] = static_cast<char>(at * 31);
    writeBytes(file, bytes);
    LogCapture log;
    Preferences prefs(file);
    const size_t kept = prefs.entries().size();
    // How many rows the broken pages held depends on the layout, so only the limits are fixed
    // here. The log line must name the same number that entries() gives.
    EXPECT_GT(kept, 0u);
    EXPECT_LT(kept, 3000u);
    EXPECT_EQ(log.count({"[warning]", "prefs.db.corrupt-1", "keeping the " + std::to_string(kept)}), 1);
    EXPECT_TRUE(prefs.hasKey(prefs.entries().front().key));
    EXPECT_EQ(Preferences(file).entries().size(), kept) << "the kept rows are in the new file";
}

// Saves that open but hold what the game never writes are named in the log.
TEST_F(PreferencesFileTest, AnEmptySaveAndValuesOfTheWrongTypeAreLogged) {
    // SQLite takes a file of zero bytes as a new database, so opening it succeeds and only the log
    // tells of the empty save.
    writeBytes(file, "");
    {
        LogCapture log;
        Preferences prefs(file);
        EXPECT_EQ(log.count({"[warning]", "prefs.db", "empty"}), 1);
        prefs.setInt("Gold", 5);
    }
    // SQLite accepts text in this column although the row's kind is still int. The store must then
    // read 0 and count the value in its warning.
    runSql(file, "UPDATE prefs SET value = 'lots' WHERE key = 'Gold'");
    LogCapture log;
    Preferences prefs(file);
    EXPECT_EQ(prefs.getInt("Gold"), 0);
    EXPECT_EQ(log.count({"[warning]", "1 value(s) of the wrong type"}), 1);
}

// Damaged saves: each is moved aside with one log line and the store starts empty and works.
struct DamageCase {
    const char* name;
    // Called with a path where nothing exists yet; leaves something there that the store must move
    // aside.
    void (*make)(const fs::path& file);
};

void PrintTo(const DamageCase& c, std::ostream* out) {
    *out << c.name;
}

// WithParamInterface adds the parameter to the existing fixture, so dir and file are there as in
// the other file tests.
class PreferencesRecoveryTest : public PreferencesFileTest, public testing::WithParamInterface<DamageCase> {};

TEST_P(PreferencesRecoveryTest, DamagedFileIsMovedAsideAndTheStoreStartsEmpty) {
    GetParam().make(file);
    const bool wasFile = fs::is_regular_file(file);
    // Read before the store touches the path. A folder has no bytes to compare, so for that case
    // only the move is checked.
    const std::string original = wasFile ? readBytes(file) : std::string();
    const fs::path aside = dir / "prefs.db.corrupt-1";
    LogCapture log;
    {
        Preferences prefs(file);
        // Recovery has to end with a store on the file, not with the fallback in memory.
        EXPECT_FALSE(prefs.inMemory());
        EXPECT_FALSE(prefs.hasKey("Gold"));
        EXPECT_EQ(prefs.getInt("Gold"), 0);
        prefs.setInt("Gold", 77);
    }
    // The warning counted next must be the only line, so a recovery that logs each of its steps
    // would fail.
    EXPECT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.count({"[warning]", "prefs.db", "prefs.db.corrupt-1"}), 1);
    ASSERT_TRUE(fs::exists(aside));
    if (wasFile) {
        EXPECT_TRUE(readBytes(aside) == original) << "the damaged file was changed";
    }
    EXPECT_EQ(Preferences(file).getInt("Gold"), 77);
}

INSTANTIATE_TEST_SUITE_P(
    Damage, PreferencesRecoveryTest,
    testing::Values(
        DamageCase{"Garbage",
                   [](const fs::path& f) {
                       // A fixed pattern, the same on each run. Its first bytes are 7, 138 and 13,
                       // so it does not begin with SQLite's header text.
                       std::string bytes;
                       for (int i = 0; i < 4096; ++i)
                           bytes += static_cast<char>((i * 131 + 7) % 256);
                       writeBytes(f, bytes);
                   }},
        DamageCase{"TextFile", [](const fs::path& f) { writeBytes(f, "Gold=100\nGem=5\n"); }},
        DamageCase{"OtherDatabase",
                   [](const fs::path& f) { runSql(f, "CREATE TABLE scores (name TEXT, points INTEGER)"); }},
        DamageCase{"TableOfOtherColumns",
                   [](const fs::path& f) { runSql(f, "CREATE TABLE prefs (key TEXT, value TEXT)"); }},
        DamageCase{"TruncatedSave",
                   [](const fs::path& f) {
                       {
                           Preferences prefs(f);
                           for (int i = 0; i < 2000; ++i)
                               prefs.setInt("key" + std::to_string(i), i);
                       }
                       // Brings the rows into the main file before it is cut. The half that is
                       // left keeps its header but lacks pages that belong to the database.
                       runSql(f, "PRAGMA wal_checkpoint(TRUNCATE)");
                       fs::resize_file(f, fs::file_size(f) / 2);
                   }},
        DamageCase{"FolderInItsPlace", [](const fs::path& f) { fs::create_directories(f / "inside"); }}),
    CaseName());

TEST_F(PreferencesFileTest, EachRecoveryTakesTheNextFreeName) {
    // The first name is taken, so the new damaged save must go to corrupt-2 and leave these bytes
    // alone.
    writeBytes(dir / "prefs.db.corrupt-1", "an older damaged save");
    writeBytes(file, "not a database at all, and long enough to be read as a header of one");
    LogCapture log;
    { Preferences prefs(file); }
    EXPECT_EQ(readBytes(dir / "prefs.db.corrupt-1"), "an older damaged save");
    EXPECT_TRUE(fs::exists(dir / "prefs.db.corrupt-2"));
    EXPECT_EQ(log.count({"prefs.db.corrupt-2"}), 1);
}

TEST_F(PreferencesFileTest, UncreatableFileFallsBackToMemory) {
    writeBytes(dir / "plain-file", "a file where a folder should be");
    // The parent is a plain file, so nothing can be created under it and there is no save to move
    // aside.
    const fs::path impossible = dir / "plain-file" / "prefs.db";
    LogCapture log;
    Preferences prefs(impossible);
    EXPECT_TRUE(prefs.inMemory());
    prefs.setInt("Gold", 12);
    EXPECT_EQ(prefs.getInt("Gold"), 12);
    EXPECT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.count({"[error]", "in memory"}), 1);
    EXPECT_EQ(readBytes(dir / "plain-file"), "a file where a folder should be");
}

} // namespace
} // namespace lt

TEST(PreferencesTest, EntriesListEveryStoredValueByKey) {
    lt::Preferences prefs;
    prefs.setInt("World", 2);
    prefs.setFloat("ClaimTimer", 12.5f);
    prefs.setInt("ATK", 7);
    prefs.deleteKey("ATK");
    // The order is by key and not by time of writing: ClaimTimer comes before World though it was
    // set later, and the deleted ATK is not listed.
    const auto entries = prefs.entries();
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].key, "ClaimTimer");
    EXPECT_TRUE(entries[0].isFloat);
    EXPECT_DOUBLE_EQ(entries[0].value, 12.5);
    EXPECT_EQ(entries[1].key, "World");
    EXPECT_FALSE(entries[1].isFloat);
    EXPECT_EQ(entries[1].value, 2);
}

// An import puts a whole save in place: afterwards the store holds exactly the new values.
TEST(PreferencesTest, ReplaceAllLeavesExactlyTheNewValues) {
    lt::Preferences prefs;
    prefs.setInt("Gold", 10);
    prefs.setInt("OnlyInTheOldSave", 1);
    // An entry is key, isFloat and value. The value is a double for both kinds, which holds
    // 2147483647, the largest int, exactly.
    const std::vector<lt::Preferences::Entry> replacement = {
        {"ClaimTimer", true, 12.5}, {"Gold", false, 2147483647}, {"Gem", false, -3}};
    ASSERT_TRUE(prefs.replaceAll(replacement));
    const auto entries = prefs.entries();
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_FALSE(prefs.hasKey("OnlyInTheOldSave"));
    EXPECT_EQ(prefs.getInt("Gold"), 2147483647);
    EXPECT_EQ(prefs.getInt("Gem"), -3);
    EXPECT_EQ(prefs.getFloat("ClaimTimer"), 12.5f);
}

// A value the store cannot hold as the game writes it refuses the whole replacement up front.
TEST(PreferencesTest, AReplacementWithAnImpossibleValueChangesNothing) {
    // An entry's double can hold more than the store takes: 1e300 is above the largest float, and
    // 4294967296 is 2^32, above the largest int. Infinity is refused here although setFloat
    // accepts it.
    const struct {
        const char* name;
        lt::Preferences::Entry bad;
    } cases[] = {
        {"NaN", {"ZzzBroken", true, std::nan("")}},
        {"Infinite", {"ZzzBroken", true, INFINITY}},
        {"BeyondAFloat", {"ZzzBroken", true, 1e300}},
        {"IntBeyond32Bits", {"ZzzBroken", false, 4294967296.0}},
        {"IntWithAFraction", {"ZzzBroken", false, 2.5}},
    };
    for (const auto& c : cases) {
        // A new capture and store for each case, so that the log line and values of one cannot
        // count for the next.
        lt::LogCapture log;
        lt::Preferences prefs;
        prefs.setInt("Gold", 10);
        prefs.setFloat("ClaimTimer", 3.0f);
        // The bad entry comes last, after a new key and a changed one, so a replacement applied
        // entry by entry would leave Aaa behind or Gold at 99.
        EXPECT_FALSE(prefs.replaceAll({{"Aaa", false, 1}, {"Gold", false, 99}, c.bad})) << c.name;
        EXPECT_EQ(prefs.entries().size(), 2u) << c.name;
        EXPECT_EQ(prefs.getInt("Gold"), 10) << c.name;
        EXPECT_EQ(prefs.getFloat("ClaimTimer"), 3.0f) << c.name;
        EXPECT_EQ(log.count({"[error]", "replace", "ZzzBroken"}), 1) << c.name;
    }
}

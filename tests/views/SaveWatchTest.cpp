/*
 * Runs whole games over a save file that a second SQLite connection locks or changes, and checks
 * the notice on screen, whether the preferences are standing in, and what a fresh opening of the
 * file reads. SaveFolder writes the save and plays the other program; Game is built from its
 * options. The order matters: a hold placed before Game is constructed meets the game as it opens
 * the save, while a change made later meets its writes. Time passes in steps of a sixtieth of a
 * second, so notices and retries are waited for by counting steps.
 */
#include "views/SaveWatch.h"
#include "platform/services/AppInfo.h"
#include "platform/services/Input.h"
#include "platform/services/Preferences.h"
#include "platform/services/TempDir.h"
#include "views/NotifyView.h"
#include "views/ViewsFixture.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <string>

// What the player is told when the save cannot be opened or written, and how the game heals once
// it can: the save here is held by another program (an exclusive lock), the one way to close it
// to a test that may run as root.
namespace {

namespace fs = std::filesystem;

// ASSERT_EQ returns from this helper alone: after a failed statement the test is marked as failed
// but carries on.
void runSql(sqlite3* db, const char* sql) {
    ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
}

// A save of 40 gold with the tutorial done, in a data folder of its own; another program may
// hold it locked, with a change of its own not yet checkpointed.
class SaveFolder {
public:
    SaveFolder() {
        lt::Preferences prefs(file);
        prefs.transaction([&] {
            prefs.setInt("Gold", 40);
            for (const char* key : {"FirstData", "Tut1", "Tut2", "Tut3", "Tut4"})
                prefs.setInt(key, 1);
        });
    }
    // Closing a null handle does nothing in SQLite, so this works whether or not a test held or
    // released the save before.
    ~SaveFolder() { release(); }
    void hold(const char* change) {
        sqlite3_open(file.c_str(), &holder);
        runSql(holder, "PRAGMA locking_mode = EXCLUSIVE");
        runSql(holder, change);
    }
    void release() {
        sqlite3_close(holder);
        holder = nullptr;
    }
    lt::HeadlessPlatform::Options options() const {
        lt::HeadlessPlatform::Options options;
        options.assetsFolder = LT_ASSETS_DIR;
        options.dataFolder = dir.path();
        return options;
    }

    // Declared before file, which is built from it, and destroyed after the destructor body has
    // closed the holder.
    lt::TempDir dir;
    fs::path file = dir / "prefs.db";
    sqlite3* holder = nullptr;
};

class SaveWatchTest : public testing::Test {
protected:
    // The game, started once the save is as the test wants it.
    struct Game : ViewsFixture {
        explicit Game(const SaveFolder& folder) : ViewsFixture(folder.options()) {}
        // Test leaves this pure virtual; the empty body lets a test construct the fixture as an
        // ordinary local object, after it has prepared the save.
        void TestBody() override {}
        using ViewsFixture::game;
        using ViewsFixture::platform;
        using ViewsFixture::start;
        using ViewsFixture::steps;
        using ViewsFixture::ui;
        // The label may keep its last text while faded out, so the text counts only while the
        // view's alpha is above zero; a half-faded notice still counts.
        std::string notice() const {
            const NotifyView& view = *ui.notiView;
            return view.fadeGroup->alpha > 0 ? view.contentTxt->text : std::string();
        }
        std::string textOf(TextId id) { return std::string(platform.localization().text(TextIdName(id))); }
        // A finger down and up anywhere, as the platform reports it.
        void touch() {
            lt::Input& input = platform.input();
            input.beginFrame();
            input.pointerPressedAt(100, 100);
            steps(1);
            input.beginFrame();
            input.pointerReleasedAt(100, 100);
            steps(1);
        }
        void resume() {
            scene.sendPause(true);
            scene.sendPause(false);
        }
        // The extra 30 steps give the notice half a second to fade, as notice() is empty only at
        // alpha zero.
        void waitOutNotice() { steps(static_cast<int>(SaveWatch::noticeSeconds * 60) + 30); }
    };

    // A fixture member outlives the Game local to a test body, so the folder is still there when
    // the game shuts down.
    SaveFolder folder;
};

TEST_F(SaveWatchTest, ASaveHeldByAnotherProgramIsToldOnScreenAndSavedOnceItOpens) {
    // WHERE 0 matches no row, so the lock is taken while the contents stay as they were: the game
    // can still read 40 gold.
    folder.hold("BEGIN IMMEDIATE; UPDATE prefs SET value = value WHERE 0; COMMIT");
    Game game(folder);
    game.start();
    game.steps(12);
    EXPECT_TRUE(game.platform.prefs().standingIn());
    EXPECT_EQ(game.notice(), game.textOf(TextId::SAVE_CANNOT_OPEN));
    EXPECT_EQ(game.game.currentGold, 40) << "the save it could read is played on";
    game.game.MoreGems(5);
    game.waitOutNotice();
    EXPECT_EQ(game.notice(), "");
    game.resume();
    game.steps(12);
    EXPECT_EQ(game.notice(), game.textOf(TextId::SAVE_CANNOT_OPEN)) << "a return to the game reminds";
    game.waitOutNotice();
    // This touch comes while the save is still held. It starts the wait between retries, which is
    // why the touch right after release() changes nothing.
    game.touch();
    EXPECT_TRUE(game.platform.prefs().standingIn());
    folder.release();
    game.touch();
    EXPECT_TRUE(game.platform.prefs().standingIn()) << "taps retry at most once in a while";
    game.steps(static_cast<int>(SaveWatch::tapRetrySeconds * 60));
    game.touch();
    EXPECT_FALSE(game.platform.prefs().standingIn());
    EXPECT_EQ(game.notice(), game.textOf(TextId::SAVE_WORKS_AGAIN));
    // A second Preferences on the same file shows what reached the disk, not what the running game
    // holds in memory.
    lt::Preferences reopened(folder.file);
    EXPECT_EQ(reopened.getInt("Gold"), 40);
    EXPECT_EQ(reopened.getInt("Gem"), 5) << "what was done while the save was closed is in it";
}

TEST_F(SaveWatchTest, ASaveHoldingProgressTheGameCouldNotReadStartsTheGameAgainFromIt) {
    // Here the held change matters: it sets Gold to 900, and the game starts from 0, neither the
    // old 40 nor the new 900.
    folder.hold("BEGIN IMMEDIATE; UPDATE prefs SET value = 900 WHERE key = 'Gold'; COMMIT");
    Game game(folder);
    game.start();
    game.steps(12);
    EXPECT_EQ(game.game.currentGold, 0) << "a change of the other program's is read nowhere";
    game.game.MoreGems(5);
    folder.release();
    // No touch came before this one, so it retries without a wait.
    game.touch();
    lt::AppInfo& app = game.platform.app();
    ASSERT_TRUE(app.restartRequested());
    EXPECT_EQ(lt::Preferences(folder.file).getInt("Gem"), 0) << "the closed session reached the save";
    // takeRestart() hands over the restart as a callable and the second pair of parentheses runs
    // it. Afterwards the preferences show 900 gold and no gems: the 5 gems of the closed session
    // are dropped instead of being merged.
    app.takeRestart()();
    EXPECT_FALSE(game.platform.prefs().standingIn());
    EXPECT_EQ(game.platform.prefs().getInt("Gold"), 900);
    EXPECT_EQ(game.platform.prefs().getInt("Gem"), 0);
}

TEST_F(SaveWatchTest, SavingThatFailsIsToldOnceAndAgainWhenItWorks) {
    Game game(folder);
    game.start();
    game.steps(12);
    EXPECT_EQ(game.notice(), "");
    sqlite3* other = nullptr;
    sqlite3_open(folder.file.c_str(), &other);
    // A trigger is stored in the database itself, so it also aborts inserts made through the
    // game's connection, while reading goes on working.
    runSql(other, "CREATE TRIGGER full BEFORE INSERT ON prefs BEGIN SELECT RAISE(ABORT, 'disk full'); END");
    game.game.MoreGems(5);
    game.game.MoreGems(5);
    game.steps(12);
    EXPECT_EQ(game.notice(), game.textOf(TextId::SAVE_FAILING));
    game.waitOutNotice();
    EXPECT_EQ(game.notice(), "") << "one notice for the streak, not one per write";
    runSql(other, "DROP TRIGGER full");
    sqlite3_close(other);
    game.touch();
    game.steps(12);
    EXPECT_EQ(game.notice(), game.textOf(TextId::SAVE_WORKS_AGAIN));
    // Both failed writes of 5 gems are made good by the later save.
    EXPECT_EQ(lt::Preferences(folder.file).getInt("Gem"), 10);
}

} // namespace

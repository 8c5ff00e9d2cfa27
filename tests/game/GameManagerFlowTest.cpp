/*
 * Checks the course of a game: starting a run, reviving within it, returning home, choosing a
 * world, changing speed and saving on application events. Calls made on the surrounding objects
 * are appended to a shared journal, so a test notes its length, acts, and compares the new entries
 * in order. Destroyed entities are followed through lt::Ref, which turns false once the entity is
 * gone; the tests step one frame before looking. The fixture starts the game for each test, but a
 * run begins only when InitGame is called.
 */
#include "game/GameManager.h"

#include "platform/base/Vec2.h"
#include "platform/render/ParticleEffect.h"
#include "support/GameFixture.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {
using Strings = std::vector<std::string>;
using STATE = GameManager::GAME_STATE;
using TYPE = UpgradeItemModel::TYPE;

class GameManagerFlowTest : public GameFixture {
protected:
    void SetUp() override { start(); }
    // Copies the entries added since the journal had the given length, which leaves out the calls
    // made by start() and the test's own preparation.
    Strings callsSince(size_t mark) const {
        return Strings(journal.begin() + static_cast<long>(mark), journal.end());
    }
    // Returns the index of the active map, or -1 if none is active. A second active map fails the
    // test here, so callers need to compare only one number.
    int activeMap() const {
        int active = -1;
        for (size_t i = 0; i < game.mapList.size(); ++i)
            if (game.mapList[i]->activeSelf()) {
                EXPECT_EQ(active, -1) << "two maps shown";
                active = static_cast<int>(i);
            }
        return active;
    }
    // Gives the run's counters and two in-run upgrade levels values other than zero, so that a
    // reset which forgets one of them is noticed.
    void dirtyTheRun() {
        game.currentKilledEnemy = 12;
        game.currentKilledBoss = 3;
        game.goldInGame = 40;
        game.gemsInGame = 2;
        game.currentCoin = 99;
        item(TYPE::ATK, 0).UpInGameLevel();
        item(TYPE::SATELLITE, 0).UpInGameLevel();
    }
    float speed() const { return scene.time().timeScale; }
};

TEST_F(GameManagerFlowTest, InitGameStartsARunOfTheCurrentWorld) {
    dirtyTheRun();
    game.currentWorld = 1;
    const size_t mark = journal.size();
    game.InitGame();
    EXPECT_EQ(game.currentState, STATE::PLAYING);
    EXPECT_EQ(game.currentKilledEnemy, 0);
    EXPECT_EQ(game.currentKilledBoss, 0);
    EXPECT_EQ(game.goldInGame, 0);
    EXPECT_EQ(game.gemsInGame, 0);
    EXPECT_EQ(game.currentCoin, content.worlds[1].startCoin);
    // The whole list is compared, so a missing, additional or reordered call fails, even if the
    // final state is right.
    EXPECT_EQ(callsSince(mark),
              (Strings{"InitTurret", "ShowFireBall", "InitLevel", "InitGameView", "IniteMainBoard"}));
    EXPECT_EQ(activeMap(), 1);
    EXPECT_TRUE(waves.spawning);
}

struct FireballCase {
    double satelliteValue;
    int fireballs;
};

void PrintTo(const FireballCase& c, std::ostream* out) {
    *out << "{satellite value " << c.satelliteValue << ", " << c.fireballs << " fireballs}";
}

class GameManagerFireballTest : public GameManagerFlowTest,
                                public testing::WithParamInterface<FireballCase> {};

// The upgrade value is a double but fireballs are whole, so InitGame rounds it, with ties going to
// the even number: 2.5 shows 2 and 3.5 shows 4.
TEST_P(GameManagerFireballTest, ShowsTheSatelliteCountRoundedHalfToEven) {
    item(TYPE::SATELLITE, 0).currentValue = GetParam().satelliteValue;
    game.InitGame();
    EXPECT_EQ(fireballs.shown, GetParam().fireballs);
}

INSTANTIATE_TEST_SUITE_P(Counts, GameManagerFireballTest,
                         testing::Values(FireballCase{2.5, 2}, FireballCase{3.5, 4}, FireballCase{2.6, 3},
                                         FireballCase{0.4, 0}, FireballCase{1.0, 1}));

TEST_F(GameManagerFlowTest, RemoveAllEnemiesDestroysTheLivingAndSkipsTheDead) {
    lt::Entity& first = spawnEnemy({1, 0, 0});
    lt::Entity& dead = spawnEnemy({2, 0, 0});
    spawnEnemy({3, 0, 0});
    // The reference is needed because a plain one could not be examined after the entity is
    // destroyed.
    const lt::Ref<lt::Entity> firstRef(first);
    scene.destroy(&dead); // died during the run: it leaves its entry in the list
    steps(1);
    // The dead enemy's slot stays in the list as an empty reference. RemoveAllEnemies has to skip
    // it, or it would use an entity that no longer exists.
    ASSERT_FALSE(game.enemyList[1]);
    lt::Entity& dyingNow = spawnEnemy({4, 0, 0});
    scene.destroy(&dyingNow); // destroyed this very frame: a second destroy does nothing
    game.RemoveAllEnemies();
    EXPECT_TRUE(game.enemyList.empty());
    steps(1);
    EXPECT_FALSE(firstRef);
    // Counting the tagged roots also catches enemies that left enemyList but are still in the
    // scene.
    EXPECT_EQ(
        std::count_if(scene.roots().begin(), scene.roots().end(), [](auto& e) { return e->tag == "Enemy"; }),
        0);
    game.RemoveAllEnemies(); // an empty list is fine
}

TEST_F(GameManagerFlowTest, InitGameRemovesTheEnemiesOfThePreviousRun) {
    // The spawned enemy is held by reference, so that the test can see it is destroyed and not
    // merely dropped from the list.
    const lt::Ref<lt::Entity> leftOver(spawnEnemy({1, 1, 0}));
    game.InitGame();
    steps(1);
    EXPECT_FALSE(leftOver);
    EXPECT_TRUE(game.enemyList.empty());
}

TEST_F(GameManagerFlowTest, LoadWorldShowsOnlyTheCurrentMapAndStaysInsideTheList) {
    const int last = game.WorldCount() - 1;
    ASSERT_GE(last, 1);
    // The world is limited to 0..last: last + 1, 99 and INT32_MAX all show the last map, and -3
    // shows the first.
    const std::pair<int32_t, int> cases[] = {
        {0, 0}, {1, 1}, {last, last}, {last + 1, last}, {99, last}, {INT32_MAX, last}, {-3, 0}};
    for (const auto& [world, shown] : cases) {
        game.currentWorld = world;
        game.LoadWorld();
        EXPECT_EQ(activeMap(), shown) << "world " << world;
    }
}

TEST_F(GameManagerFlowTest, AdvancingPastTheLastWorldStaysOnTheLastWorld) {
    const int last = game.WorldCount() - 1;
    // Starting from INT32_MAX must also end at the last world, so the step up may not overflow
    // before the limit is applied.
    const std::pair<int32_t, int32_t> cases[] = {{0, 1}, {last - 1, last}, {last, last}, {INT32_MAX, last}};
    for (const auto& [from, to] : cases) {
        game.currentWorld = from;
        game.AdvanceWorld();
        EXPECT_EQ(game.currentWorld, to) << "from " << from;
    }
    // The loop ended on the last world, so this run must take its start coins and its map from the
    // last entry.
    game.InitGame();
    EXPECT_EQ(game.currentCoin, content.worlds.back().startCoin);
    EXPECT_EQ(activeMap(), last);
}

TEST_F(GameManagerFlowTest, BackToHomeLeavesSpeedOneNoCoinsAndNoInRunLevels) {
    game.InitGame();
    game.ChangeGameSpeed2X();
    dirtyTheRun();
    const lt::Ref<lt::Entity> enemy(spawnEnemy({1, 0, 0}));
    const size_t mark = journal.size();
    game.BackToHome();
    // One frame lets the destroyed enemy disappear before its reference is checked.
    steps(1);
    EXPECT_FLOAT_EQ(speed(), 1);
    EXPECT_EQ(game.currentCoin, 0);
    EXPECT_EQ(game.currentKilledEnemy, 0);
    EXPECT_EQ(game.currentKilledBoss, 0);
    EXPECT_EQ(game.goldInGame, 0);
    EXPECT_EQ(game.gemsInGame, 0);
    EXPECT_EQ(game.currentState, STATE::HOME_MENU);
    EXPECT_FALSE(enemy);
    EXPECT_FALSE(waves.spawning);
    for (TYPE type : {TYPE::ATK, TYPE::HP, TYPE::COIN, TYPE::SATELLITE})
        for (const UpgradeItemModel& model : data.ItemsOf(type))
            EXPECT_EQ(model.inGameLevel, 0) << model.nameID;
    // Resetting the level is not enough: the value derived from it has to return to the configured
    // start value too.
    EXPECT_DOUBLE_EQ(item(TYPE::ATK, 0).currentValue, config.turretConfig.ATK[0].startValue);
    // The speed is reset first and the tutorial comes last. ShowSettingButton(1) is absent because
    // step one of the tutorial is not finished here.
    const Strings expected{"RefreshSpeedText", "StopSpawning",        "HideSettingView",
                           "ShowHomeView",     "ShowHomeTab(1)",      "HideGameView",
                           "HideResultView",   "RefreshCurrencyText", "ShowTut3"};
    EXPECT_EQ(callsSince(mark), expected);
}

// The finished flags of tutorial steps one and three, with what the home screen should then show.
// The two results are independent: step one decides the settings button, step three decides its
// own tutorial.
struct TutorialCase {
    int tut1;
    int tut3;
    bool settingsShown;
    bool tut3Shown;
};

void PrintTo(const TutorialCase& c, std::ostream* out) {
    *out << "{step one " << (c.tut1 ? "done" : "not done") << ", step three "
         << (c.tut3 ? "done" : "not done") << "}";
}

class GameManagerHomeTutorialTest : public GameManagerFlowTest,
                                    public testing::WithParamInterface<TutorialCase> {};

TEST_P(GameManagerHomeTutorialTest, BackToHomeShowsSettingsAfterStepOneAndStepThreeUntilDone) {
    screens.SetFinishedTut(1, GetParam().tut1);
    screens.SetFinishedTut(3, GetParam().tut3);
    game.BackToHome();
    // ShowTut3 has to be the very last call, so that nothing shown on the way home comes after it.
    EXPECT_EQ(screens.calls.back() == "ShowTut3", GetParam().tut3Shown);
    EXPECT_EQ(screens.count("ShowSettingButton(1)") > 0, GetParam().settingsShown);
}

INSTANTIATE_TEST_SUITE_P(Flags, GameManagerHomeTutorialTest,
                         testing::Values(TutorialCase{0, 0, false, true}, TutorialCase{1, 0, true, true},
                                         TutorialCase{1, 1, true, false}, TutorialCase{0, 1, false, false}));

TEST_F(GameManagerFlowTest, RetriveClearsAroundTheTurretAndKeepsWaveCoinsAndSpeed) {
    game.InitGame();
    game.ChangeGameSpeed15X();
    game.currentCoin = 77;
    waves.wave = 3;
    item(TYPE::ATK, 0).UpInGameLevel();
    // Only enemies near the turret are cleared: the one at x = 1 goes and the one at x = 5 stays.
    const lt::Ref<lt::Entity> near(spawnEnemy({1, 0, 0}));
    const lt::Ref<lt::Entity> far(spawnEnemy({5, 0, 0}));
    game.currentState = STATE::GAME_OVER;
    const size_t mark = journal.size();
    game.Retrive();
    steps(1);
    EXPECT_EQ(game.currentState, STATE::PLAYING);
    EXPECT_FLOAT_EQ(speed(), 1.5f);
    EXPECT_EQ(game.currentCoin, 77);
    EXPECT_EQ(waves.wave, 3);
    EXPECT_EQ(item(TYPE::ATK, 0).inGameLevel, 1);
    EXPECT_FALSE(near);
    EXPECT_TRUE(far);
    // There is no InitLevel or InitGameView here, which separates a revival from a new run and
    // lets the wave, coins and upgrades survive.
    EXPECT_EQ(callsSince(mark), (Strings{"RemoveAllEnemiesInRange", "InitTurret"}));
}

TEST_F(GameManagerFlowTest, TheSpeedButtonCyclesOneToOneAndAHalfToTwoAndBack) {
    // The last two speeds are not part of the cycle, and both fall back to 1, so an unexpected
    // time scale cannot get stuck.
    const std::pair<float, float> cases[] = {{1, 1.5f}, {1.5f, 2}, {2, 1}, {0.5f, 1}, {3, 1}};
    for (const auto& [from, to] : cases) {
        scene.time().timeScale = from;
        game.ChangeGameSpeed();
        EXPECT_FLOAT_EQ(speed(), to) << "from " << from;
    }
    scene.time().timeScale = 1;
    std::vector<float> cycle;
    for (int i = 0; i < 3; ++i) {
        game.ChangeGameSpeed();
        cycle.push_back(speed());
    }
    EXPECT_EQ(cycle, (std::vector<float>{1.5f, 2, 1}));
    // The cycle passed through 1.5 without a review request; only ChangeGameSpeed15X makes one, as
    // the next test shows.
    EXPECT_EQ(platform.review().requests(), 0);
}

TEST_F(GameManagerFlowTest, OneAndAHalfAsksForAReviewAndTheOtherSpeedsDoNot) {
    game.ChangeGameSpeed15X();
    EXPECT_FLOAT_EQ(speed(), 1.5f);
    EXPECT_EQ(platform.review().requests(), 1);
    game.ChangeGameSpeed2X();
    EXPECT_FLOAT_EQ(speed(), 2);
    const int refreshes = screens.count("RefreshSpeedText");
    game.DefaultSpeed();
    EXPECT_FLOAT_EQ(speed(), 1);
    EXPECT_EQ(screens.count("RefreshSpeedText"), refreshes + 1);
    EXPECT_EQ(platform.review().requests(), 1);
}

enum class AppEvent { Paused, Resumed, FocusLost, FocusGained, Quit };

struct SaveCase {
    AppEvent event;
    bool saves;
};

// The names become the suffixes of the generated tests through PrintTo, so they must be unique and
// use only letters, digits or underscores.
const char* Name(AppEvent event) {
    switch (event) {
    case AppEvent::Paused:
        return "Paused";
    case AppEvent::Resumed:
        return "Resumed";
    case AppEvent::FocusLost:
        return "FocusLost";
    case AppEvent::FocusGained:
        return "FocusGained";
    case AppEvent::Quit:
        return "Quit";
    }
    return "?";
}

void PrintTo(const SaveCase& c, std::ostream* out) {
    *out << Name(c.event);
}

class GameManagerSaveEventTest : public GameManagerFlowTest, public testing::WithParamInterface<SaveCase> {};

TEST_P(GameManagerSaveEventTest, SavesEverythingOnPauseFocusLossAndQuitOnly) {
    // The fields are set directly, without the methods that store as they go, so the new values
    // can reach the store only through the event.
    game.currentGem = 33;
    game.currentGold = 420;
    game.remainRetrive = 3;
    game.currentWorld = 1;
    switch (GetParam().event) {
    case AppEvent::Paused:
        scene.sendPause(true);
        break;
    case AppEvent::Resumed:
        scene.sendPause(false);
        break;
    case AppEvent::FocusLost:
        scene.sendFocus(false);
        break;
    case AppEvent::FocusGained:
        scene.sendFocus(true);
        break;
    case AppEvent::Quit:
        scene.sendQuit();
        break;
    }
    const bool saved = GetParam().saves;
    // Without a save the store keeps what it held before the event: 5 for RemainRetrive and 0 for
    // the others.
    EXPECT_EQ(platform.prefs().getInt("Gem"), saved ? 33 : 0);
    EXPECT_EQ(platform.prefs().getInt("Gold"), saved ? 420 : 0);
    EXPECT_EQ(platform.prefs().getInt("RemainRetrive"), saved ? 3 : 5);
    EXPECT_EQ(platform.prefs().getInt("World"), saved ? 1 : 0);
    EXPECT_EQ(screens.count("SaveTimers"), saved ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Events, GameManagerSaveEventTest,
                         testing::Values(SaveCase{AppEvent::Paused, true}, SaveCase{AppEvent::Resumed, false},
                                         SaveCase{AppEvent::FocusLost, true},
                                         SaveCase{AppEvent::FocusGained, false},
                                         SaveCase{AppEvent::Quit, true}),
                         testing::PrintToStringParamName());

// A key and the name of its action. The name must match a string from effects() and also serves as
// the test's suffix.
struct DebugKeyCase {
    lt::Key key;
    const char* effect;
};

void PrintTo(const DebugKeyCase& c, std::ostream* out) {
    *out << c.effect;
}

class GameManagerDebugKeyTest : public GameManagerFlowTest, public testing::WithParamInterface<DebugKeyCase> {
protected:
    // What each key is for, observed without knowing which key was pressed.
    Strings effects() const {
        // Each action is recognised by a trace of its own: InitLevel for a new run,
        // RemoveAllEnemiesInRange for a revival, a saved timer for SaveAllData, or an exact
        // amount. Gold is read through StoredGold() because currentGold would follow only after a
        // second, and pressAndStep runs a single frame.
        Strings seen;
        if (std::count(journal.begin(), journal.end(), "InitLevel")) seen.push_back("InitGame");
        if (std::count(journal.begin(), journal.end(), "RemoveAllEnemiesInRange")) seen.push_back("Retrive");
        if (game.StoredGold() == 10000) seen.push_back("MoreGold");
        if (game.currentGem == 40) seen.push_back("MoreGems");
        if (screens.count("SaveTimers")) seen.push_back("SaveAllData");
        return seen;
    }
    // The key goes down before the step, so that this frame sees it, and up afterwards, so that
    // the second call is a new press.
    void pressAndStep(lt::Key key) {
        platform.input().beginFrame();
        platform.input().keyWentDown(key);
        steps(1);
        platform.input().keyWentUp(key);
        platform.input().beginFrame();
    }
};

TEST_P(GameManagerDebugKeyTest, ActsOnlyWhenStartedWithTheDebugOption) {
    pressAndStep(GetParam().key);
    // The same key is first pressed with the option at its default. The empty list also proves
    // that start() leaves none of the traces effects() looks for.
    EXPECT_EQ(effects(), Strings{});
    game.debugKeys = true;
    pressAndStep(GetParam().key);
    // Comparing the whole list shows that the key did its own action and no other.
    EXPECT_EQ(effects(), Strings{GetParam().effect});
}

INSTANTIATE_TEST_SUITE_P(Keys, GameManagerDebugKeyTest,
                         testing::Values(DebugKeyCase{lt::Key::Space, "InitGame"},
                                         DebugKeyCase{lt::Key::R, "Retrive"},
                                         DebugKeyCase{lt::Key::G, "MoreGold"},
                                         DebugKeyCase{lt::Key::Q, "MoreGems"},
                                         DebugKeyCase{lt::Key::S, "SaveAllData"}),
                         testing::PrintToStringParamName());

TEST_F(GameManagerFlowTest, TheClickEffectPlaysWhereThePointerIs) {
    // Pointer y grows downwards and world y upwards. On a 720 by 1280 screen the half height is 5
    // units, so the half width is 5 * 720 / 1280 = 2.8125, and the pointer at (720, 0) lands at
    // the top right.
    const std::pair<lt::Vec2, lt::Vec3> cases[] = {
        {{360, 640}, {0, 0, 0}}, {{720, 0}, {2.8125f, 5, 0}}, {{0, 1280}, {-2.8125f, -5, 0}}};
    for (const auto& [pointer, world] : cases) {
        platform.input().pointerMovedTo(pointer.x, pointer.y);
        // Stopped and cleared each time, so that isEmitting() below reports this click and not the
        // one before.
        clickFx->stop();
        clickFx->clear();
        game.PlayClickFx();
        EXPECT_FLOAT_EQ(clickFx->entity().position().x, world.x);
        EXPECT_FLOAT_EQ(clickFx->entity().position().y, world.y);
        EXPECT_FLOAT_EQ(clickFx->entity().position().z, 0);
        EXPECT_TRUE(clickFx->isEmitting());
    }
}
} // namespace

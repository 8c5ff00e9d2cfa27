/*
 * Checks what GameManager does from its creation to the first home screen. Most tests put values
 * into the platform's preferences, call start, then compare the loaded fields and the calls noted
 * in journal. A fresh install must store its first values before loading them, while a returning
 * one must load without changing the store. The last two suites check which table language is
 * chosen from the system language and from a stored choice.
 */
#include "game/GameManager.h"

#include "support/GameFixture.h"

#include "support/CaseName.h"

#include <gtest/gtest.h>

#include <optional>

namespace {
using Strings = std::vector<std::string>;

class GameManagerStartupTest : public GameFixture {};

// Records what the store holds at the first moment the loading hands anything to the screens.
class WatchingScreens : public NullScreens {
public:
    // Not owned, and read without a check, so it must be set before the game starts.
    lt::Preferences* prefs = nullptr;
    bool seen = false;
    // -1 marks a value that was not recorded, which keeps it apart from a 0 found in the store.
    int firstDataSeen = -1;
    int remainRetriveSeen = -1;

    // SetRetriveTimer is the first screen call of a fresh start, as the journal in a test below
    // shows, so it is the earliest point at which the store can be observed. Later calls must not
    // overwrite the record.
    void SetRetriveTimer(float seconds) override {
        if (!seen) {
            seen = true;
            firstDataSeen = prefs->getInt("FirstData");
            remainRetriveSeen = prefs->getInt("RemainRetrive");
        }
        NullScreens::SetRetriveTimer(seconds);
    }
};

// Builds its own scene because the checks concern creation alone, with no start. The rate is first
// set to 30, so the 60 must come from adding the component.
TEST(GameManagerCreationTest, TakesTheInstanceAndSetsSixtyFramesASecond) {
    lt::HeadlessPlatform platform;
    lt::Scene scene(platform.services());
    scene.time().targetFrameRate = 30;
    GameManager& game = scene.createEntity("GameManager").addComponent<GameManager>();
    EXPECT_EQ(GameManager::instance, &game);
    EXPECT_EQ(scene.time().targetFrameRate, 60);
}

TEST_F(GameManagerStartupTest, AFreshInstallStoresTheFirstLaunchValuesBeforeLoading) {
    WatchingScreens watching;
    watching.prefs = &platform.prefs();
    // The screens are swapped before start, as the loading reports to whatever uiManager points to
    // at that time.
    game.uiManager = &watching;
    start();
    EXPECT_EQ(watching.firstDataSeen, 1);
    EXPECT_EQ(watching.remainRetriveSeen, 5);
    EXPECT_EQ(game.remainRetrive, 5); // read back after the first-launch store, not 0
    EXPECT_EQ(platform.prefs().getInt("FirstData"), 1);
    EXPECT_EQ(platform.prefs().getInt("RemainRetrive"), 5);
}

TEST_F(GameManagerStartupTest, AFreshInstallStartsHomeWithTheFirstTutorialStep) {
    start();
    EXPECT_EQ(game.currentState, GameManager::GAME_STATE::HOME_MENU);
    EXPECT_EQ(game.currentGold, 0);
    EXPECT_EQ(game.currentGem, 0);
    EXPECT_EQ(game.currentCrystal, 0);
    EXPECT_EQ(game.currentWorld, 0);
    EXPECT_EQ(game.bestWave, 0);
    EXPECT_FLOAT_EQ(screens.retriveTimer, 900);
    EXPECT_TRUE(game.enemyList.empty());
    // The whole sequence is compared, so an added, dropped or reordered screen call fails here.
    // Loading comes first, then the views, then the tutorial step and the locked buttons.
    EXPECT_EQ(journal, (Strings{"SetRetriveTimer", "SetFinishedTut1", "SetFinishedTut2", "SetFinishedTut3",
                                "SetFinishedTut4", "InitTurret", "InitView", "InitHomeView", "ShowHomeView",
                                "RefreshCurrencyText", "ShowTut1", "ShowHomeTab(0)", "ShowSettingButton(0)",
                                "ShowUnclaimedReward"}));
}

// Neighbouring fields mostly hold different values, so a field loaded from the wrong key shows up.
// Tut3 alone is 0, which reveals tutorial flags that change places.
TEST_F(GameManagerStartupTest, AReturningInstallLoadsEverySavedFieldAndStoresNothing) {
    const std::pair<const char*, int> saved[] = {
        {"FirstData", 1},
        {"Gold", 1234},
        {"Gem", 56},
        {"Crystal", 7},
        {"TurretUnlockAtkLevel", 3},
        {"TurretUnlockHpLevel", 2},
        {"TurretUnlockResourceLevel", 1},
        {"TurretUnlockAlliesLevel", 0},
        {"RemainRetrive", 2},
        {"World", 1},
        {"BestWave", 9},
        {"Tut1", 1},
        {"Tut2", 1},
        {"Tut3", 0},
        {"Tut4", 1},
    };
    for (const auto& [key, value] : saved)
        platform.prefs().setInt(key, value);
    start();
    EXPECT_EQ(game.currentGold, 1234);
    EXPECT_EQ(game.currentGem, 56);
    EXPECT_EQ(game.currentCrystal, 7);
    EXPECT_EQ(game.turretUnlockAtkLevel, 3);
    EXPECT_EQ(game.turretUnlockHpLevel, 2);
    EXPECT_EQ(game.turretUnlockResourceLevel, 1);
    EXPECT_EQ(game.turretUnlockAlliesLevel, 0);
    EXPECT_EQ(game.remainRetrive, 2);
    EXPECT_EQ(game.currentWorld, 1);
    EXPECT_EQ(game.bestWave, 9);
    EXPECT_EQ(screens.finishTut, (std::array<int, 4>{1, 1, 0, 1}));
    // RemainRetrive is 2 here, so running the first-launch store again would show as a 5.
    for (const auto& [key, value] : saved)
        EXPECT_EQ(platform.prefs().getInt(key), value) << key;
    // Looks at the last four calls, where this start parts from a fresh one: the first tutorial
    // step is done, so the setting button and home tab are asked for with 1 instead of 0.
    const Strings tail(journal.end() - 4, journal.end());
    EXPECT_EQ(tail, (Strings{"RefreshCurrencyText", "ShowSettingButton(1)", "ShowHomeTab(1)",
                             "ShowUnclaimedReward"}));
    EXPECT_EQ(screens.count("ShowTut1"), 0);
}

// World numbers start at 0, so the highest valid one is the count less one. A stored 99 is brought
// down to it and not refused.
TEST_F(GameManagerStartupTest, ASavedWorldPastTheLastIsLoadedAsTheLastWorld) {
    platform.prefs().setInt("World", 99);
    start();
    EXPECT_EQ(game.currentWorld, game.WorldCount() - 1);
}

struct LanguageCase {
    lt::SystemLanguage system;
    const char* column;
};

// Prints the case in words when a test fails. It must share a namespace with LanguageCase for
// GoogleTest to find it.
void PrintTo(const LanguageCase& c, std::ostream* out) {
    *out << "{" << lt::systemLanguageName(c.system) << " reads " << c.column << "}";
}

// The system language is part of the platform's options, so it has to be settled before the
// fixture is constructed.
lt::HeadlessPlatform::Options DeviceIn(lt::SystemLanguage language) {
    lt::HeadlessPlatform::Options options;
    options.systemLanguage = language;
    return options;
}

class GameManagerLanguageTest : public GameFixture, public testing::WithParamInterface<LanguageCase> {
protected:
    // GetParam is static and its value is set before the test object is made, so it can be used
    // here while the bases are still being built.
    GameManagerLanguageTest() : GameFixture(DeviceIn(GetParam().system)) {}
};

TEST_P(GameManagerLanguageTest, ChoosesTheTableLanguageFromTheSystemLanguage) {
    // Starts from a language that most cases do not expect, so a start that left the language
    // alone would fail them.
    platform.localization().setLanguage("German");
    start();
    EXPECT_EQ(platform.localization().language(), GetParam().column);
}

using SL = lt::SystemLanguage;
// The three Chinese settings share the traditional column. Italian, Russian and Unknown have no
// column here and fall back to English.
INSTANTIATE_TEST_SUITE_P(
    Languages, GameManagerLanguageTest,
    testing::Values(LanguageCase{SL::English, "English"}, LanguageCase{SL::Dutch, "Dutch"},
                    LanguageCase{SL::French, "French"}, LanguageCase{SL::German, "German"},
                    LanguageCase{SL::Japanese, "Japanese"}, LanguageCase{SL::Korean, "Korean"},
                    LanguageCase{SL::Norwegian, "Norwegian"}, LanguageCase{SL::Portuguese, "Portuguese"},
                    LanguageCase{SL::Spanish, "Spanish"}, LanguageCase{SL::Vietnamese, "Vietnamese"},
                    LanguageCase{SL::ChineseTraditional, "ChineseTraditional"},
                    LanguageCase{SL::Chinese, "ChineseTraditional"},
                    LanguageCase{SL::ChineseSimplified, "ChineseTraditional"},
                    LanguageCase{SL::Italian, "English"}, LanguageCase{SL::Russian, "English"},
                    LanguageCase{SL::Unknown, "English"}));

struct ChosenLanguageCase {
    const char* name;
    // An empty value leaves the key out of the store, which is a different case from storing a
    // number that matches no language.
    std::optional<int> saved; // the stored language value, if any
    lt::SystemLanguage system;
    const char* column;
};

void PrintTo(const ChosenLanguageCase& c, std::ostream* out) {
    *out << c.name;
}

class GameManagerChosenLanguageTest : public GameFixture,
                                      public testing::WithParamInterface<ChosenLanguageCase> {
protected:
    GameManagerChosenLanguageTest() : GameFixture(DeviceIn(GetParam().system)) {}
};

// The system language decides until the player switches; from then on the switch holds.
TEST_P(GameManagerChosenLanguageTest, ALanguageThePlayerChoseHoldsAtTheNextStart) {
    // Stored before start, because that is when the language is decided.
    if (GetParam().saved) platform.prefs().setInt("Language", *GetParam().saved);
    start();
    EXPECT_EQ(platform.localization().language(), GetParam().column);
}

// A stored 15 gives German on an English system, and 41 gives ChineseTraditional where the
// system's Italian would have given English. A stored 3 matches no table language, so the system's
// Korean is used.
INSTANTIATE_TEST_SUITE_P(
    Saves, GameManagerChosenLanguageTest,
    testing::Values(ChosenLanguageCase{"NeverChosen", std::nullopt, SL::French, "French"},
                    ChosenLanguageCase{"ChosenOverTheSystems", 15, SL::English, "German"},
                    ChosenLanguageCase{"ChosenOnAnUnsupportedSystem", 41, SL::Italian, "ChineseTraditional"},
                    ChosenLanguageCase{"ChosenAsTheSystems", 34, SL::Spanish, "Spanish"},
                    ChosenLanguageCase{"NoLanguageOfTheTable", 3, SL::Korean, "Korean"}),
    CaseName());
} // namespace

/*
 * Checks the settings popup: language, vibration and alarm switches, volume sliders, the store
 * page and quitting. Most tests start the game, enter a run and open the popup through the same
 * named operations as the player's buttons, running enough frames between them for the fades.
 * Results are read from the widgets, the audio manager, the localization table and the stored
 * preferences. Starting is left to each test, because some must write preferences before the game
 * loads them. Quitting has two outcomes, depending on the game state at that moment.
 */
#include "views/SettingView.h"

#include "game/SupportedLanguage.h"
#include "platform/services/Preferences.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiSlider.h"
#include "support/CaseName.h"
#include "views/MainBoard.h"
#include "views/UpgradeItem.h"
#include "views/ViewsFixture.h"

#include <gtest/gtest.h>

// Found by gtest through the enumeration's namespace, which a nameless one is not.
static void PrintTo(GameManager::GAME_STATE state, std::ostream* out) {
    *out << GameManager::StateName(state);
}

namespace {

constexpr int fade = 12; // frames of a 0.2 s fade at speed 1

class SettingViewTest : public ViewsFixture {
protected:
    // Called by the tests and not from SetUp(), which leaves them room to store preferences first.
    // The tutorial is marked as finished before the start, and the frames at the end let the
    // opening fade complete.
    void startAtHome() {
        finishTutorial();
        start();
        steps(fade);
    }
    // The settings as the HUD's button opens them during a run.
    void openDuringARun() {
        startAtHome();
        ASSERT_TRUE(tap("HomeView.GoBattle"));
        // The fade has to finish before the next tap looks for its button. A failed ASSERT returns
        // from this helper only, and the test that called it carries on.
        steps(fade);
        ASSERT_TRUE(tap("GameView.ShowSetting"));
        steps(fade);
    }
    lt::Localization& table() { return platform.localization(); }

    // Both references are bound during construction, so the view and the audio manager instance
    // must exist before SetUp() or the test body runs.
    SettingView& settings = *ui.settingView;
    AudioManager& audio = *AudioManager::instance;
};

TEST_F(SettingViewTest, TheFirstFrameShowsTheCurrentLanguageWithItsFlag) {
    startAtHome();
    EXPECT_EQ(text(settings.langTxt), "English");
    EXPECT_EQ(settings.langImg->sprite, "flag_english");
    EXPECT_EQ(text(settings.settingTxt), "Settings");
    EXPECT_EQ(text(settings.quitGameTxt), "Quit");
}

struct SwitchCase {
    const char* from;
    const char* to;
    // Kept apart from the table's name because the two can differ: ChineseTraditional is shown as
    // Chinese.
    const char* shownName;
    const char* flag;
};

void PrintTo(const SwitchCase& c, std::ostream* out) {
    *out << "{" << c.from << " to " << c.to << ", shown as " << c.shownName << "}";
}

// The cases cover ordinary steps, the wrap from the last language back to Dutch, and an unknown
// name, from which the button leads to English.
class SettingSwitchTest : public SettingViewTest, public testing::WithParamInterface<SwitchCase> {};

TEST_P(SettingSwitchTest, TheLanguageButtonGoesToTheNextLanguageOfTheTable) {
    startAtHome();
    // Setting the starting language directly means that each case tests a single step and not a
    // chain of them.
    table().setLanguage(GetParam().from);
    settings.SwitchLang();
    EXPECT_EQ(table().language(), GetParam().to);
    EXPECT_EQ(text(settings.langTxt), GetParam().shownName);
    EXPECT_EQ(settings.langImg->sprite, GetParam().flag);
}

// The table's order: Dutch, English, French, German, Japanese, Korean, Norwegian, Portuguese,
// Spanish, Vietnamese, ChineseTraditional.
INSTANTIATE_TEST_SUITE_P(Languages, SettingSwitchTest,
                         testing::Values(SwitchCase{"Dutch", "English", "English", "flag_english"},
                                         SwitchCase{"Spanish", "Vietnamese", "Vietnamese", "flag_vietnamese"},
                                         SwitchCase{"Vietnamese", "ChineseTraditional", "Chinese",
                                                    "flag_chinese"},
                                         SwitchCase{"ChineseTraditional", "Dutch", "Dutch", "flag_dutch"},
                                         SwitchCase{"Klingon", "English", "English", "flag_english"}));

TEST_F(SettingViewTest, ASwitchThroughTheButtonRewritesTheOpenScreens) {
    openDuringARun();
    ASSERT_TRUE(tap("SettingView.SwitchLang"));
    // The game starts in English, and French follows it in the table.
    EXPECT_EQ(table().language(), "French");
    EXPECT_EQ(text(settings.langTxt), "French");
    EXPECT_EQ(text(settings.settingTxt), "Paramètres");
    EXPECT_EQ(text(settings.quitGameTxt), "Quitter");
    // The last two texts belong to other views, so the switch has to reach beyond the popup.
    EXPECT_EQ(text(ui.factoryView->factoryTxt), "Usine");
    EXPECT_EQ(text(home.battleTxt), "Combattre");
}

TEST_F(SettingViewTest, ASwitchDuringARunRewritesTheBoardsRows) {
    openDuringARun();
    const UpgradeItem& row = *hud.mainBoard->attackItemList.at(0);
    // Confirms the English text first, so that the French one below is known to come from the
    // switch.
    ASSERT_EQ(text(row.itemName), "Attack");
    ASSERT_TRUE(tap("SettingView.SwitchLang"));
    EXPECT_EQ(text(row.itemName), "Attaque");
}

TEST_F(SettingViewTest, TheSwitchesFlipTheirFlagAndShowOneIndicatorEach) {
    openDuringARun();
    // Read once the popup is open, so sounds made on the way there are not counted.
    const int clicksBefore = platform.audio().playCount();
    ASSERT_TRUE(tap("SettingView.ToggleVir"));
    EXPECT_FALSE(audio.isVibration);
    EXPECT_FALSE(settings.virOn->activeSelf());
    EXPECT_TRUE(settings.virOff->activeSelf());
    EXPECT_TRUE(audio.isAlarm) << "each switch changes only its own flag";

    ASSERT_TRUE(tap("SettingView.ToggleAlarm"));
    EXPECT_FALSE(audio.isAlarm);
    EXPECT_FALSE(settings.alarmOn->activeSelf());
    EXPECT_TRUE(settings.alarmOff->activeSelf());
    // The alarm switch must leave the earlier vibration choice alone, which is the reverse of the
    // check above.
    EXPECT_FALSE(audio.isVibration);

    ASSERT_TRUE(tap("SettingView.ToggleVir"));
    EXPECT_TRUE(audio.isVibration);
    EXPECT_TRUE(settings.virOn->activeSelf());
    EXPECT_FALSE(settings.virOff->activeSelf());
    EXPECT_EQ(platform.audio().playCount(), clicksBefore + 3) << "a click sound for each";
    EXPECT_EQ(platform.audio().lastClip(), audio.btnClickSfx.clip());
}

TEST_F(SettingViewTest, TheMusicSliderStartsAtTheMusicsVolume) {
    startAtHome();
    EXPECT_FLOAT_EQ(settings.musicSlider->value(), audio.backgroundMusic.volume())
        << "a first touch of the slider would jump the music's volume";
}

TEST_F(SettingViewTest, TheSlidersSetTheMusicAndSoundVolumes) {
    startAtHome();
    settings.musicSlider->setValue(0.25f);
    settings.soundSlider->setValue(0.5f);
    EXPECT_FLOAT_EQ(audio.backgroundMusic.volume(), 0.25f);
    // An empty list would let the loop below pass without checking a single sound.
    ASSERT_FALSE(audio.soundList.empty());
    // A Source is a pointer to a member of the audio manager, so it has to be applied to the
    // instance to reach the actual sound.
    for (AudioManager::Source source : audio.soundList)
        EXPECT_FLOAT_EQ((audio.*source).volume(), 0.5f);
}

// Each choice is stored as it is made, so a crash right after keeps it too.
TEST_F(SettingViewTest, EveryChoiceIsStoredAsItIsMade) {
    openDuringARun();
    lt::Preferences& prefs = platform.prefs();
    // Starting and opening the popup must not write defaults, or a stored default could not be
    // told from a choice.
    for (const char* key : {"Vibration", "Alarm", "MusicVolume", "SoundVolume", "Language"})
        EXPECT_FALSE(prefs.hasKey(key)) << key << " is stored only once chosen";
    ASSERT_TRUE(tap("SettingView.ToggleVir"));
    EXPECT_EQ(prefs.getInt("Vibration"), 0);
    // Switching back proves that the value is written on both changes, 0 for off and 1 for on.
    ASSERT_TRUE(tap("SettingView.ToggleVir"));
    EXPECT_EQ(prefs.getInt("Vibration"), 1);
    ASSERT_TRUE(tap("SettingView.ToggleAlarm"));
    EXPECT_EQ(prefs.getInt("Alarm"), 0);
    settings.musicSlider->setValue(0.25f);
    settings.soundSlider->setValue(0.75f);
    EXPECT_FLOAT_EQ(prefs.getFloat("MusicVolume"), 0.25f);
    EXPECT_FLOAT_EQ(prefs.getFloat("SoundVolume"), 0.75f);
    ASSERT_TRUE(tap("SettingView.SwitchLang"));
    EXPECT_EQ(table().language(), "French");
    // The language is stored as the number of its enumerator, so reordering the enumeration would
    // change the meaning of values already saved.
    EXPECT_EQ(prefs.getInt("Language"), static_cast<int>(SupportedLanguage::French));
}

// The popup opens on the player's earlier choices, not on the authored positions.
TEST_F(SettingViewTest, TheSlidersAndSwitchesShowTheSavedChoices) {
    // Written before the game starts, since the saved choices are read on the way up. The two
    // volumes differ, so a mix-up between the sliders would show.
    platform.prefs().setFloat("MusicVolume", 0.1f);
    platform.prefs().setFloat("SoundVolume", 0.3f);
    platform.prefs().setInt("Vibration", 0);
    platform.prefs().setInt("Alarm", 0);
    openDuringARun();
    EXPECT_FLOAT_EQ(settings.musicSlider->value(), 0.1f);
    EXPECT_FLOAT_EQ(settings.soundSlider->value(), 0.3f);
    EXPECT_FLOAT_EQ(audio.backgroundMusic.volume(), 0.1f);
    EXPECT_FALSE(settings.virOn->activeSelf());
    EXPECT_TRUE(settings.virOff->activeSelf());
    EXPECT_FALSE(settings.alarmOn->activeSelf());
    EXPECT_TRUE(settings.alarmOff->activeSelf());
}

TEST_F(SettingViewTest, RatingOpensTheGamesStorePage) {
    openDuringARun();
    ASSERT_TRUE(tap("SettingView.Rate"));
    // The whole list is compared, so a second opened page would fail the test too.
    EXPECT_EQ(
        platform.app().openedUrls(),
        (std::vector<std::string>{"https://play.google.com/store/apps/details?id=com.loneturret.game"}));
}

// Needs no fixture because the function is static and works on its argument alone. Letters,
// digits, dot, underscore, hyphen and tilde pass unchanged; other bytes become a percent sign and
// two hex digits, so an ampersand turns into %26.
TEST(SettingViewStorePage, ThePackageIdentifierIsQueryEncoded) {
    const std::string page = "https://play.google.com/store/apps/details?id=";
    EXPECT_EQ(SettingView::StorePageFor("com.example.game_2-b~"), page + "com.example.game_2-b~");
    EXPECT_EQ(SettingView::StorePageFor("a&b=c"), page + "a%26b%3Dc") << "no second query key";
    EXPECT_EQ(SettingView::StorePageFor("x y#z/../?"), page + "x%20y%23z%2F..%2F%3F");
    // One accented letter is two bytes in UTF-8 and each is encoded by itself. Such bytes can be
    // negative as a plain char, yet they must still give two digits.
    EXPECT_EQ(SettingView::StorePageFor("\xC3\xA9"), page + "%C3%A9");
    EXPECT_EQ(SettingView::StorePageFor(""), page);
}

TEST_F(SettingViewTest, QuittingDuringARunSavesAndGoesHome) {
    openDuringARun();
    // Changed in memory only, so finding 7 in the preferences proves that quitting saved it.
    game.currentGem = 7;
    ASSERT_TRUE(tap("SettingView.QuitGame"));
    EXPECT_EQ(platform.prefs().getInt("Gem"), 7);
    EXPECT_TRUE(platform.prefs().hasKey("RewardTimer"));
    EXPECT_EQ(game.currentState, GameManager::GAME_STATE::HOME_MENU);
    // During a run, quitting leaves the run and not the application.
    EXPECT_FALSE(platform.app().quitRequested());
    steps(fade);
    EXPECT_TRUE(hidden(settings));
    EXPECT_TRUE(shown(home));
}

TEST_F(SettingViewTest, TheCloseButtonFadesThePopupOutAndTheRunGoesOn) {
    openDuringARun();
    ASSERT_TRUE(tap("SettingView.HideView"));
    steps(fade);
    EXPECT_TRUE(hidden(settings));
    EXPECT_EQ(game.currentState, GameManager::GAME_STATE::PLAYING);
}

class SettingQuitTest : public SettingViewTest,
                        public testing::WithParamInterface<GameManager::GAME_STATE> {};

TEST_P(SettingQuitTest, QuittingOutsideARunSavesAndQuitsTheApplication) {
    openDuringARun();
    // The state is forced after the popup has opened, because the way there goes through a run and
    // would overwrite it.
    game.currentState = GetParam();
    game.currentGem = 7;
    settings.QuitGame();
    EXPECT_EQ(platform.prefs().getInt("Gem"), 7);
    EXPECT_TRUE(platform.prefs().hasKey("ClaimTimer"));
    EXPECT_TRUE(platform.app().quitRequested());
    EXPECT_EQ(game.currentState, GetParam()) << "not sent home";
}

// PLAYING is missing on purpose: there the same button goes home, which has its own test above.
INSTANTIATE_TEST_SUITE_P(States, SettingQuitTest,
                         testing::Values(GameManager::GAME_STATE::GAME_OVER, GameManager::GAME_STATE::WIN,
                                         GameManager::GAME_STATE::HOME_MENU),
                         NamedBy<GameManager::StateName>());

} // namespace

#include "views/SettingView.h"

#include "game/UpgradeItemModel.h"
#include "views/MainBoard.h"
#include "views/UpgradeItem.h"

#include "platform/ui/UiImage.h"
#include "platform/ui/UiSlider.h"
#include "views/ViewsFixture.h"

#include <gtest/gtest.h>

namespace {

class SettingViewTest : public ViewsFixture {
protected:
    void startHome() {
        finishTutorial();
        start();
        steps(12);
    }
    void openSettings() {
        ui.settingView->ShowView();
        steps(12);
    }
    SettingView& settings = *ui.settingView;
    AudioManager& audio = *AudioManager::instance;
};

TEST_F(SettingViewTest, ShowsTheCurrentLanguageAndItsCaptions) {
    startHome();
    EXPECT_EQ(text(settings.langTxt), "English");
    EXPECT_EQ(settings.langImg->sprite, "flag_english");
    EXPECT_EQ(text(settings.settingTxt), "Settings");
    EXPECT_EQ(text(settings.alarmTxt), "Notifications");
    EXPECT_EQ(text(settings.quitGameTxt), "Quit");
}

struct SwitchCase {
    const char* from;
    const char* name;
    const char* flag;
};

class SettingViewSwitch : public SettingViewTest, public ::testing::WithParamInterface<SwitchCase> {};

TEST_P(SettingViewSwitch, GoesToTheNextLanguageOfTheTable) {
    startHome();
    platform.localization().setLanguage(GetParam().from);
    openSettings();
    ASSERT_TRUE(tap("SettingView.SwitchLang"));
    EXPECT_EQ(text(settings.langTxt), GetParam().name);
    EXPECT_EQ(settings.langImg->sprite, GetParam().flag);
}

INSTANTIATE_TEST_SUITE_P(Cases, SettingViewSwitch,
                         ::testing::Values(SwitchCase{"English", "French", "flag_french"},
                                           SwitchCase{"Vietnamese", "Chinese", "flag_chinese"},
                                           SwitchCase{"ChineseTraditional", "Dutch", "flag_dutch"},
                                           SwitchCase{"Klingon", "English", "flag_english"}));

TEST_F(SettingViewTest, ASwitchRewritesTheOpenScreensInTheNewLanguage) {
    startHome();
    openSettings();
    ASSERT_TRUE(tap("SettingView.SwitchLang"));
    EXPECT_EQ(platform.localization().language(), "French");
    EXPECT_EQ(text(home.battleTxt), platform.localization().text("HOME_BATTLE"));
    EXPECT_NE(text(home.battleTxt), "Battle");
    EXPECT_EQ(text(tabs.storeTxt), platform.localization().text("TAB_STORE"));
    EXPECT_EQ(text(settings.settingTxt), platform.localization().text("SETTING_TITLE"));
    EXPECT_EQ(text(hud.gameSpeedText), platform.localization().text("LAB_GAME_SPEED"));
    EXPECT_EQ(platform.prefs().hasKey("Language"), false) << "nothing is stored";
}

TEST_F(SettingViewTest, ASwitchDuringARunRewritesTheBoardsRows) {
    startHome();
    ASSERT_TRUE(tap("HomeView.GoBattle"));
    steps(12);
    UpgradeItem& row = *hud.mainBoard->attackItemList.at(0);
    const std::string nameId = row.currentData->nameID;
    openSettings();
    ASSERT_TRUE(tap("SettingView.SwitchLang"));
    EXPECT_EQ(row.itemName->text, platform.localization().text(nameId));
    EXPECT_NE(row.itemName->text, "") << "in French now";
}

TEST_F(SettingViewTest, TheSwitchesFlipTheirFlagAndIndicators) {
    startHome();
    openSettings();
    ASSERT_TRUE(tap("SettingView.ToggleVir"));
    EXPECT_FALSE(audio.isVibration);
    EXPECT_FALSE(settings.virOn->activeSelf());
    EXPECT_TRUE(settings.virOff->activeSelf());
    EXPECT_EQ(platform.audio().lastClip(), "btn_click");
    ASSERT_TRUE(tap("SettingView.ToggleAlarm"));
    EXPECT_FALSE(audio.isAlarm);
    EXPECT_TRUE(settings.alarmOff->activeSelf());
    EXPECT_TRUE(audio.isVibration == false) << "the alarm changes only its own";
    ASSERT_TRUE(tap("SettingView.ToggleVir"));
    EXPECT_TRUE(audio.isVibration);
    EXPECT_TRUE(settings.virOn->activeSelf());
}

TEST_F(SettingViewTest, TheSlidersSetTheVolumes) {
    startHome();
    settings.musicSlider->setValue(0.25f);
    EXPECT_FLOAT_EQ(audio.backgroundMusic.volume(), 0.25f);
    settings.soundSlider->setValue(0.5f);
    EXPECT_FLOAT_EQ(audio.btnClickSfx.volume(), 0.5f);
    EXPECT_FLOAT_EQ(audio.tickSfx.volume(), 0.5f);
    EXPECT_FLOAT_EQ(audio.backgroundMusic.volume(), 0.25f) << "the music is not in the sound list";
}

TEST_F(SettingViewTest, RatingOpensTheStorePageOfThePackage) {
    startHome();
    openSettings();
    ASSERT_TRUE(tap("SettingView.Rate"));
    ASSERT_EQ(platform.app().openedUrls().size(), 1u);
    EXPECT_EQ(platform.app().openedUrls()[0],
              "https://play.google.com/store/apps/details?id=com.loneturret.game");
    EXPECT_EQ(SettingView::StorePageFor("a b&c=d"),
              "https://play.google.com/store/apps/details?id=a%20b%26c%3Dd");
}

TEST_F(SettingViewTest, QuittingDuringARunGoesHomeAfterSaving) {
    startHome();
    ASSERT_TRUE(tap("HomeView.GoBattle"));
    steps(12);
    game.currentGem = 7;
    openSettings();
    ASSERT_TRUE(tap("SettingView.QuitGame"));
    EXPECT_EQ(platform.prefs().getInt("Gem"), 7);
    EXPECT_EQ(game.currentState, GameManager::GAME_STATE::HOME_MENU);
    EXPECT_FALSE(platform.app().quitRequested());
    steps(12);
    EXPECT_TRUE(hidden(settings));
    EXPECT_TRUE(shown(home));
}

TEST_F(SettingViewTest, QuittingAfterTheTurretFellLeavesTheApplication) {
    startHome();
    ASSERT_TRUE(tap("HomeView.GoBattle"));
    game.currentState = GameManager::GAME_STATE::GAME_OVER;
    settings.QuitGame();
    EXPECT_TRUE(platform.app().quitRequested());
}

TEST_F(SettingViewTest, TheCloseButtonHidesThePopup) {
    startHome();
    openSettings();
    ASSERT_TRUE(tap("SettingView.HideView"));
    steps(12);
    EXPECT_TRUE(hidden(settings));
}

} // namespace

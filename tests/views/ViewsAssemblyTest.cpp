/*
 * Checks the interface as it is assembled from the shipped layouts: the links between game, holder
 * and views, what shows at the start and in a run, and whether controls and texts are complete.
 * These tests work on the interface that ViewsFixture has already built, and most call start() to
 * bring up the first screen. The last test uses the plain game fixture instead, because it runs
 * the assembly itself on an altered layout and expects it to throw.
 */
#include "views/ViewsAssembly.h"

#include "game/ContentError.h"
#include "platform/services/Localization.h"
#include "views/MainBoard.h"
#include "views/ViewsFixture.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>

namespace {

class ViewsAssemblyTest : public ViewsFixture {};

// The list is compared in full and in order, so a view that is added, removed or moved has to be
// changed here as well.
TEST_F(ViewsAssemblyTest, WiresTheHolderAndTheControllerBothWaysAndListsTheViewsInFieldOrder) {
    EXPECT_EQ(game.uiManager, &ui);
    std::vector<std::string> fields;
    for (const UIManager::ViewEntry& entry : ui.views()) {
        fields.push_back(entry.field);
        // Addresses are compared: each view must reach this very game and holder, not an equal
        // one.
        EXPECT_EQ(&entry.view->game(), &game) << entry.field;
        EXPECT_EQ(&entry.view->ui(), &ui) << entry.field;
    }
    EXPECT_EQ(&hud.mainBoard->game(), &game) << "the board reaches the controller through the HUD";
    EXPECT_EQ(fields,
              (std::vector<std::string>{"gameView", "retriveView", "resultView", "homeView", "factoryView",
                                        "storeView", "rewardView", "homeTab", "settingView", "notiView",
                                        "tutView", "twUpView", "homeScreenHintView", "testAdView"}));
}

TEST_F(ViewsAssemblyTest, EveryViewBeginsHiddenAndTheFirstStartShowsHomeAndTheTutorial) {
    // The fixture has built the views but not started the game, so this is the state straight
    // after assembly.
    for (const UIManager::ViewEntry& entry : ui.views())
        EXPECT_TRUE(hidden(*entry.view)) << entry.field;
    start();
    EXPECT_TRUE(shown(home)) << "shown at once, without a fade";
    // Home is checked before a single frame has run; the tutorial gets 12 frames, a fifth of a
    // second, to fade in.
    steps(12);
    EXPECT_TRUE(shown(tut));
    EXPECT_TRUE(hidden(tabs));
    EXPECT_FALSE(hud.settingBtn->activeSelf());
    EXPECT_EQ(text(tut.text2), "Tap Battle to start defending your turret!");
}

TEST_F(ViewsAssemblyTest, EveryControlIsFoundByItsOperation) {
    // These are looked up without a tap, so a control is found even while its view is hidden.
    for (const char* operation :
         {"HomeView.GoBattle", "HomeView.ClaimRW", "GameView.ChangeGameSpeed", "GameView.ChangeGameSpeed15X",
          "GameView.ChangeGameSpeed2X", "GameView.GetX4Gold", "GameView.ShowSetting",
          "BottomHomeTab.ChooseFactory", "BottomHomeTab.ChooseHome", "BottomHomeTab.ChooseStore",
          "SettingView.SwitchLang", "SettingView.HideView", "SettingView.QuitGame", "StoreView.GetFreeGems",
          "TWUpView.HideView"})
        EXPECT_NE(ui.findControl(operation), nullptr) << operation;
    EXPECT_EQ(ui.findControl("HomeView.Nothing"), nullptr);
}

TEST_F(ViewsAssemblyTest, TheBattleButtonStartsARunThroughTheHitTest) {
    finishTutorial();
    start();
    steps(12);
    ASSERT_TRUE(tap("HomeView.GoBattle"));
    // The state changes within the tap itself; the frames stepped afterwards are for the views to
    // fade.
    EXPECT_EQ(game.currentState, GameManager::GAME_STATE::PLAYING);
    steps(12);
    EXPECT_TRUE(hidden(home));
    EXPECT_TRUE(hidden(tabs));
    EXPECT_TRUE(shown(hud));
}

TEST_F(ViewsAssemblyTest, AHiddenViewLetsTouchesThrough) {
    finishTutorial();
    start();
    steps(12);
    ASSERT_TRUE(tap("HomeView.GoBattle"));
    steps(12);
    // The control still exists and is found by its operation; the tap fails because the hit test
    // no longer gives it.
    EXPECT_FALSE(tap("HomeView.GoBattle")) << "home is hidden: the HUD takes the touch";
}

// Identifiers look like HOME_BATTLE; a text showing one has no translation.
bool looksLikeAnIdentifier(const std::string& text) {
    auto capital = [](char c) { return c >= 'A' && c <= 'Z'; };
    // Short texts such as OK pass by their length, numbers such as 1250 for want of a capital, and
    // ordinary sentences by their small letters and spaces. A translation that is one word in
    // capitals, such as BATTLE, would be taken for an identifier.
    return text.size() > 2 && std::any_of(text.begin(), text.end(), capital) &&
           std::all_of(text.begin(), text.end(),
                       [&](char c) { return capital(c) || (c >= '0' && c <= '9') || c == '_'; });
}

TEST_F(ViewsAssemblyTest, EveryTextOfTheScreensIsTranslatedInEveryLanguage) {
    finishTutorial();
    start();
    // The tap needs no frames before it, as home is shown at once; the run it starts puts the HUD
    // on screen before its texts are read.
    ASSERT_TRUE(tap("HomeView.GoBattle"));
    steps(12);
    lt::Localization& localization = platform.localization();
    for (int i = 0; i < localization.languageCount(); ++i) {
        localization.setLanguage(std::string(localization.languageAt(i)));
        // The labels hold finished strings, so they have to be rewritten after the language
        // changes and before they are read.
        ui.UpdateLang();
        for (const UIManager::ViewEntry& entry : ui.views())
            for (const auto& [field, label] : entry.view->texts())
                EXPECT_FALSE(looksLikeAnIdentifier(label->text))
                    << localization.language() << " " << entry.field << "." << field << ": " << label->text;
    }
}

// The game is not started here: the sizes are read from the labels as assembled, in hidden views
// too.
TEST_F(ViewsAssemblyTest, EveryTextIsLargeEnoughForAPhone) {
    // The 720 px wide canvas shows at about half size on a phone: 24 px is a 12 pt line there.
    for (const UIManager::ViewEntry& entry : ui.views())
        for (const auto& [field, label] : entry.view->texts())
            EXPECT_GE(label->fontSize, 24) << entry.field << "." << field;
}

class ViewsAssemblyBroken : public GameFixture {};

TEST_F(ViewsAssemblyBroken, AControlBoundToNoOperationStopsTheAssembly) {
    std::filesystem::path folder = std::filesystem::temp_directory_path() / "lt_views_assembly";
    // A run that ended early may have left the folder behind, and the copy below throws on files
    // that already exist.
    std::filesystem::remove_all(folder);
    std::filesystem::copy(std::filesystem::path(LT_ASSETS_DIR) / "layout", folder);
    // The shipped popup with one more button, bound to an operation the popup does not offer.
    nlohmann::json popup = nlohmann::json::parse(std::ifstream(folder / "tw_up_view.json"));
    popup["root"]["children"].push_back({{"name", "x"}, {"button", "TWUpView.Fly"}});
    std::ofstream(folder / "tw_up_view.json") << popup.dump();
    // Everything but the layout folder stays as shipped, so the added button is the one thing that
    // can stop the assembly.
    ViewsAssembly::Paths paths = ViewsAssembly::ShippedPaths(LT_ASSETS_DIR);
    paths.layoutFolder = folder;
    try {
        ViewsAssembly::Build(scene, game, paths);
        // Reached only if Build() did not throw; without it the test would pass when the bad
        // binding is accepted.
        ADD_FAILURE() << "assembled";
    } catch (const ContentError& error) {
        // The whole message is compared, because it has to lead a layout's author to the file, the
        // widget and the operation.
        EXPECT_STREQ(
            error.what(),
            "tw_up_view.json: widget \"x\".operation: \"TWUpView.Fly\" is no operation of the views");
    }
    std::filesystem::remove_all(folder);
}

} // namespace

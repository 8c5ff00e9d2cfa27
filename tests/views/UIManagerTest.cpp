/*
 * Checks which views the start pass and the language switch reach, and in what order. Each view is
 * replaced by a subclass that logs its own name into one shared list, so both passes run without
 * widgets or a whole game. A last case calls a holder that has no views.
 */
#include "views/UIManager.h"

#include "platform/headless/NullServices.h"
#include "views/MainBoard.h"
#include "views/RewardView.h"
#include "views/ViewsFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// One list for all recorders, since only that shows their order relative to each other. The
// fixture's constructor clears it, or names from an earlier test would remain.
std::vector<std::string> passes; // the language passes in the order they ran

// A view of each kind that writes its language pass down instead of touching widgets.
template <class View> class Recording : public View {
public:
    explicit Recording(std::string name) : name_(std::move(name)) {}
    void SetLangText() override { passes.push_back(name_); }
    // Keeps the derived type and the name, so a copied view goes on recording.
    std::unique_ptr<lt::Component> clone() const override { return std::make_unique<Recording>(*this); }

private:
    std::string name_;
};

class UIManagerTest : public ::testing::Test {
protected:
    UIManagerTest() {
        passes.clear();
        ui.homeView = add<Recording<HomeView>>("homeView");
        ui.homeTab = add<Recording<BottomHomeTab>>("homeTab");
        ui.factoryView = add<Recording<FactoryView>>("factoryView");
        ui.storeView = add<Recording<StoreView>>("storeView");
        ui.rewardView = add<Recording<RewardView>>("rewardView");
        ui.gameView = add<Recording<GameView>>("gameView");
        ui.settingView = add<Recording<SettingView>>("settingView");
        // The expected lists leave out notiView, tutView and twUpView. They are assembled all the
        // same, so that a pass reaching one of them would fail the comparison.
        ui.notiView = add<Recording<NotifyView>>("notiView");
        ui.tutView = add<Recording<TutView>>("tutView");
        ui.twUpView = add<Recording<TWUpView>>("twUpView");
    }
    template <class View> View& add(const std::string& name) {
        View& view = scene.createEntity(name).addComponent<View>(name);
        view.setUIManager(ui);
        return view;
    }

    // Must stay above ui, which is created from it: members are initialised in the order of their
    // declaration.
    lt::Scene scene{lt::nullServices()};
    UIManager& ui = scene.createEntity("UI").addComponent<UIManager>();
};

TEST_F(UIManagerTest, TheStartPassSetsTheFixedTextsInItsOrder) {
    ui.InitView();
    EXPECT_EQ(passes, (std::vector<std::string>{"homeView", "homeTab", "factoryView", "storeView",
                                                "rewardView", "gameView", "settingView"}));
}

// The factory's and the board's rows, rewritten between the HUD and the settings, need a whole
// game: they are checked with the language switch of the settings.
TEST_F(UIManagerTest, TheLanguageSwitchRewritesTheOpenScreensThenTheSettings) {
    // An emptied reference has to drop out of the pass without disturbing the order of the others.
    ui.factoryView.reset();
    ui.gameView->mainBoard = scene.createEntity("mainBoard").addComponent<MainBoard>();
    ui.UpdateLang();
    EXPECT_EQ(passes, (std::vector<std::string>{"homeView", "homeTab", "storeView", "rewardView", "gameView",
                                                "settingView"}));
}

// With no views to ask, lookups answer 0, an empty list or nullptr, and the other calls simply
// return.
TEST_F(UIManagerTest, ViewsThatAreNotAssembledAreSkipped) {
    UIManager& empty = scene.createEntity("Empty").addComponent<UIManager>();
    empty.InitView();
    empty.UpdateLang();
    empty.ShowResultView();
    empty.HideResultView();
    empty.SaveTimers();
    EXPECT_EQ(empty.FinishedTut(1), 0);
    EXPECT_TRUE(empty.views().empty());
    EXPECT_EQ(empty.findControl("HomeView.GoBattle"), nullptr);
}

} // namespace

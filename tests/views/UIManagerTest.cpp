#include "views/UIManager.h"

#include "views/ViewsFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<std::string> passes; // the language passes in the order they ran

// A view of each kind that writes its language pass down instead of touching widgets.
template <class View> class Recording : public View {
public:
    explicit Recording(std::string name) : name_(std::move(name)) {}
    void SetLangText() override { passes.push_back(name_); }
    std::unique_ptr<lt::Component> clone() const override { return std::make_unique<Recording>(*this); }

private:
    std::string name_;
};

class PlainView : public lt::Cloneable<PlainView, BaseView> {
public:
    void onStart() override {}
    void onUpdate() override {}
    void InitView() override {}
    void SetLangText() override {}
    std::string_view ViewName() const override { return "RewardView"; }
};

class UIManagerTest : public ::testing::Test {
protected:
    UIManagerTest() {
        passes.clear();
        ui.homeView = add<Recording<HomeView>>("homeView");
        ui.homeTab = add<Recording<BottomHomeTab>>("homeTab");
        ui.factoryView = add<Recording<FactoryView>>("factoryView");
        ui.storeView = add<Recording<StoreView>>("storeView");
        ui.rewardView = add<Recording<PlainView>>("rewardView");
        ui.gameView = add<Recording<GameView>>("gameView");
        ui.settingView = add<Recording<SettingView>>("settingView");
        ui.notiView = add<Recording<NotifyView>>("notiView");
        ui.tutView = add<Recording<TutView>>("tutView");
        ui.twUpView = add<Recording<TWUpView>>("twUpView");
        ui.operations.add("MainBoard.SetLangUpgradeText", [] { passes.push_back("mainBoard rows"); });
    }
    template <class View> View& add(const std::string& name) {
        View& view = scene.createEntity(name).addComponent<View>(name);
        view.setUIManager(ui);
        return view;
    }

    lt::Scene scene{lt::Services::null()};
    UIManager& ui = scene.createEntity("UI").addComponent<UIManager>();
};

TEST_F(UIManagerTest, TheStartPassSetsTheFixedTextsInItsOrder) {
    ui.InitView();
    EXPECT_EQ(passes, (std::vector<std::string>{"homeView", "homeTab", "factoryView", "storeView",
                                                "rewardView", "gameView", "settingView"}));
}

TEST_F(UIManagerTest, TheLanguageSwitchRewritesTheOpenScreensThenTheRowsThenTheSettings) {
    ui.UpdateLang();
    EXPECT_EQ(passes, (std::vector<std::string>{"homeView", "homeTab", "factoryView", "storeView",
                                                "rewardView", "gameView", "mainBoard rows", "settingView"}));
}

TEST_F(UIManagerTest, RewardsCallTheOperationOfTheViewThatAskedForThem) {
    std::vector<std::string> called;
    for (const char* name : {"StoreView.GetFreeGemsCB", "ResultView.ClaimX2CB", "RewardView.ClaimX2CB",
                             "GameView.GetX4GoldCB", "RetriveView.RetriveByRewardVideoCB"})
        ui.operations.add(name, [&called, name] { called.push_back(name); });
    for (REWARD_TYPE type : {REWARD_TYPE::GEMS_REWARD, REWARD_TYPE::X2GOLD_GAME_OVER,
                             REWARD_TYPE::X2GOLD_CHEST, REWARD_TYPE::X4_COIN, REWARD_TYPE::RETRIVE})
        ui.OnRewardEarned(type);
    EXPECT_EQ(called, (std::vector<std::string>{"StoreView.GetFreeGemsCB", "ResultView.ClaimX2CB",
                                                "RewardView.ClaimX2CB", "GameView.GetX4GoldCB",
                                                "RetriveView.RetriveByRewardVideoCB"}));
}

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

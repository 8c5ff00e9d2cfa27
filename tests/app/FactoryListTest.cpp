/*
 * Opens the factory's defence tab with and without a set left to unlock and compares the laid-out
 * bounds of the list, the tab and the unlock panel. Each case prepares the save, taps its way to
 * the tab, then builds a UiTree of the scene and measures in that.
 */
#include "app/ContactSheetStage.h"
#include "platform/core/Entity.h"
#include "platform/ui/UiText.h"
#include "platform/ui/UiTree.h"
#include "views/FactoryView.h"
#include "views/UIManager.h"

#include <gtest/gtest.h>

namespace {

struct ListCase {
    const char* name;
    bool everySetUnlocked;
};

void PrintTo(const ListCase& c, std::ostream* out) {
    *out << c.name;
}

class FactoryListTest : public testing::TestWithParam<ListCase> {};

// The unlock panel leaves its room to the list once every set is bought, so the last row is
// not cut off above an empty band; while a set is offered the list stops above the panel.
TEST_P(FactoryListTest, TheListReachesTheTabsBottomOnlyWithoutAnUnlockPanel) {
    const GameContent content = GameContent::Load(LT_ASSETS_DIR);
    ContactSheetStage stage(content, lt::SystemLanguage::English);
    // The level is an index into DEFENSE, so the last set is size minus one: with four sets, 3.
    if (GetParam().everySetUnlocked)
        stage.prefs().setInt("TurretUnlockHpLevel",
                             static_cast<int>(content.config.turretLockConfig.DEFENSE.size()) - 1);
    stage.Seconds(0.5f);
    stage.Tap("BottomHomeTab.ChooseFactory");
    stage.Seconds(0.3f);
    stage.Tap("FactoryView.ClickDefenseTab");
    stage.Seconds(0.3f);
    const FactoryView& factory = *stage.session().ui().factoryView;
    // Built only after the last tap has had its frames, so the bounds are those of the open tab.
    lt::UiTree tree;
    tree.rebuild(stage.session().scene());
    const lt::UiTree::Node* list = tree.find(*factory.hpObjectRoot);
    ASSERT_NE(list, nullptr);
    const lt::UiTree::Node& tab = tree.nodes()[list->parent];
    const lt::UiTree::Node* panel = tree.find(*factory.unlockHpName->entity().parent());
    if (GetParam().everySetUnlocked) {
        // A bought-out panel must be missing from the tree altogether, not just empty.
        EXPECT_EQ(panel, nullptr);
        EXPECT_FLOAT_EQ(list->bounds.bottom(), tab.bounds.bottom());
    } else {
        ASSERT_NE(panel, nullptr);
        EXPECT_LE(list->bounds.bottom(), panel->bounds.y);
    }
}

INSTANTIATE_TEST_SUITE_P(Sets, FactoryListTest,
                         testing::Values(ListCase{"ASetOffered", false}, ListCase{"EverySetUnlocked", true}),
                         [](const testing::TestParamInfo<ListCase>& info) {
                             return std::string(info.param.name);
                         });

} // namespace

/*
 * Raises a notice by tapping a button that cannot do its work, then measures the notice against
 * that button in a freshly built UiTree. The cases differ in the taps that lead there and in
 * whether a run has to be lost first.
 */
#include "app/ContactSheetStage.h"
#include "game/GameManager.h"
#include "platform/core/Entity.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiText.h"
#include "platform/ui/UiTree.h"
#include "views/NotifyView.h"
#include "views/UIManager.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct NoticeCase {
    const char* name;
    std::vector<const char*> taps; // the last one raises the notice
    bool inRun;
};

void PrintTo(const NoticeCase& c, std::ostream* out) {
    *out << c.name;
}

class NoticePlacementTest : public testing::TestWithParam<NoticeCase> {};

// A notice says why the tap did nothing; it must leave the price or button it is about in view.
TEST_P(NoticePlacementTest, TheNoticeStandsBesideTheButtonThatRaisedIt) {
    const GameContent content = GameContent::Load(LT_ASSETS_DIR);
    ContactSheetStage stage(content, lt::SystemLanguage::English);
    // The revive button is offered once the turret has fallen, so that case plays into a run and
    // ends it; the others start from the home screens.
    if (GetParam().inRun) {
        stage.Battle(3);
        stage.KillTurret();
    } else {
        stage.Seconds(0.5f);
    }
    for (const char* tap : GetParam().taps) {
        stage.Tap(tap);
        stage.Seconds(0.3f);
    }
    UIManager& ui = stage.session().ui();
    ASSERT_TRUE(ui.notiView->isShow);
    lt::UiTree tree;
    tree.rebuild(stage.session().scene());
    const lt::CanvasRect button = tree.find(ui.findControl(GetParam().taps.back())->entity())->bounds;
    const lt::CanvasRect notice = tree.find(*ui.notiView->contentTxt->entity().parent())->bounds;
    // Canvas y grows downwards, so the first half means the notice is above the button and the
    // second below it. Touching edges pass: a notice at 100..180 clears a button that starts at
    // 180.
    EXPECT_TRUE(notice.bottom() <= button.y || notice.y >= button.bottom())
        << "notice " << notice.y << ".." << notice.bottom() << ", button " << button.y << ".."
        << button.bottom();
    // A notice pushed above its button must not leave the canvas at the top.
    EXPECT_GE(notice.y, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Notices, NoticePlacementTest,
    testing::Values(
        NoticeCase{"FactoryUnlock", {"BottomHomeTab.ChooseFactory", "FactoryView.UnlockAtk"}, false},
        NoticeCase{"LuckyChest", {"BottomHomeTab.ChooseStore", "StoreView.OpenChest"}, false},
        NoticeCase{"ReviveForGems", {"RetriveView.RetriveByGems"}, true}),
    [](const testing::TestParamInfo<NoticeCase>& info) { return std::string(info.param.name); });

} // namespace

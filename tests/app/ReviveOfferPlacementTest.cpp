#include "app/ContactSheetStage.h"
#include "game/GameManager.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiPointerRouter.h"
#include "platform/ui/UiTree.h"
#include "views/BaseView.h"
#include "views/GameView.h"
#include "views/ResultView.h"
#include "views/RetriveView.h"
#include "views/UIManager.h"

#include <gtest/gtest.h>

namespace {

// The offer opens a second after the turret dies, while the player may still be tapping the
// board: none of its buttons may sit where one of the board's was.
class ReviveOfferPlacementTest : public testing::Test {
protected:
    std::vector<lt::CanvasRect> ButtonsOf(const BaseView& view) {
        lt::UiTree tree;
        tree.rebuild(stage.session().scene());
        std::vector<lt::CanvasRect> areas;
        for (const auto& [operation, button] : view.buttons())
            if (const lt::UiTree::Node* node = button ? tree.find(button->entity()) : nullptr)
                if (node->bounds.w > 0 && node->bounds.h > 0) areas.push_back(node->bounds);
        return areas;
    }
    static bool Overlap(const lt::CanvasRect& a, const lt::CanvasRect& b) {
        return a.x < b.right() && b.x < a.right() && a.y < b.bottom() && b.y < a.bottom();
    }

    const GameContent content = GameContent::Load(LT_ASSETS_DIR);
    ContactSheetStage stage{content, lt::SystemLanguage::English};
};

TEST_F(ReviveOfferPlacementTest, NoButtonOfTheOfferLiesOverAButtonOfTheBoard) {
    stage.Battle(3);
    UIManager& ui = stage.session().ui();
    const std::vector<lt::CanvasRect> board = ButtonsOf(*ui.gameView);
    stage.KillTurret();
    ASSERT_TRUE(ui.retriveView->isShow);
    const std::vector<lt::CanvasRect> offer = ButtonsOf(*ui.retriveView);
    ASSERT_EQ(offer.size(), 3u);
    for (const lt::CanvasRect& mine : offer)
        for (const lt::CanvasRect& theirs : board)
            EXPECT_FALSE(Overlap(mine, theirs))
                << "an offer button at y " << mine.y << " covers a board button at y " << theirs.y;
}

// A finger already down when the offer appears belongs to what it pressed, not to the offer.
TEST_F(ReviveOfferPlacementTest, ATouchThatBeganBeforeTheOfferWasShownDeclinesNothing) {
    stage.Battle(3);
    UIManager& ui = stage.session().ui();
    lt::UiTree tree;
    tree.rebuild(stage.session().scene());
    const lt::Vec2 exit = tree.find(ui.findControl("RetriveView.Exit")->entity())->bounds.centre();
    lt::UiPointerRouter finger(stage.session().scene());
    finger.pointerDown(exit);
    stage.KillTurret();
    ASSERT_TRUE(ui.retriveView->isShow);
    finger.pointerUp(exit);
    stage.Seconds(1);
    EXPECT_TRUE(ui.retriveView->isShow);
    EXPECT_FALSE(ui.resultView->isShow);
}

} // namespace

/*
 * Checks the revive offer that opens when the turret is destroyed: paying gems, watching a
 * rewarded ad, or declining and going on to the results. The tests force the ended state by hand
 * through die(), then choose by operation name, simulated tap or direct call. Views fade, so game
 * time has to pass before their visibility is checked. Outcomes are read from the shared game
 * object, the stored preferences and the texts of the views.
 */
#include "EndRunFixture.h"

#include "platform/ui/UiButton.h"
#include "platform/ui/UiPointerRouter.h"
#include "platform/ui/UiTree.h"
#include "support/CaseName.h"
#include "views/ResultView.h"
#include "views/RetriveView.h"

#include <ostream>
#include <string>

namespace endrun_test {
namespace {

class RetriveViewTest : public EndRunFixture {
protected:
    void SetUp() override { start(); }

    // The turret has just been destroyed with revives left: the offer opens.
    void die() {
        // The count is reset on each call, so a test that dies repeatedly starts from three
        // revives every time.
        game.remainRetrive = 3;
        game.currentState = GAME_STATE::GAME_OVER;
        turret().HP = 0;
        ui->ShowRetriveView();
        seconds(0.2f);
    }

    // Where a finger taps a widget.
    lt::Vec2 Centre(const lt::UiButton& button) {
        // The tree is rebuilt on each call so that the bounds match the scene as it is now. The
        // button must be found in it, since the result is dereferenced at once. A box at x 100
        // with width 40 gives 120.
        lt::UiTree tree;
        tree.rebuild(scene);
        const lt::CanvasRect& box = tree.find(button.entity())->bounds;
        return {box.x + box.w / 2, box.y + box.h / 2};
    }

    // These pointers are set while the fixture is constructed, before SetUp() runs, so the base
    // fixture must already have built the views. The views stay owned by the UI manager.
    RetriveView* retrive = ui->retriveView.get();
    ResultView* result = ui->resultView.get();
};

TEST_F(RetriveViewTest, OpeningWritesTheOfferTexts) {
    die();
    EXPECT_TRUE(Shown(*retrive));
    EXPECT_EQ(retrive->deadTxt->text, text("DEAD_RESULT"));
    EXPECT_EQ(retrive->notifyTxt->text, text("REVIVAL_GUIDE"));
    EXPECT_EQ(retrive->continueTxt->text, text("REVIVAL_REFRESH_CONTINUE"));
    EXPECT_EQ(retrive->continueBtnTxt->text, text("REVIVAL_REFRESH_CONTINUE"));
    // If a lookup fell back to the identifier, both sides of the comparisons above would be equal
    // anyway. This line proves that a real translation was found.
    EXPECT_NE(retrive->deadTxt->text, "DEAD_RESULT");
    EXPECT_EQ(retrive->findButton("RetriveView.RetriveByGems"), retrive->gemBtn.get());
    EXPECT_EQ(retrive->findButton("RetriveView.RetriveByRewardVideo"), retrive->rewardBtn.get());
    EXPECT_EQ(captionsOverIcons(*retrive), std::vector<std::string>{});
}

struct GemCase {
    int32_t gems;
    bool revives;
    int32_t gemsAfter;
};

TEST_F(RetriveViewTest, ARevivePaysFiveGemsOrShowsTheLackOfGemsNotice) {
    // Five gems is the exact price and four is one short; 12 shows that only five are taken,
    // leaving 7.
    const GemCase cases[] = {{5, true, 0}, {12, true, 7}, {4, false, 4}, {0, false, 0}};
    for (const GemCase& c : cases) {
        die();
        game.currentGem = c.gems;
        // Without this, the notice left by the case with four gems would satisfy the check for the
        // case with none.
        ui->notiView->contentTxt->text.clear();
        // A refused revive must not write the gem count. After the case with 12 gems the stored
        // value is 7, and it has to stay 7 in the next case although the game then holds 4.
        const int storedGems = platform.prefs().getInt("Gem");
        ui->operations.invoke("RetriveView.RetriveByGems");
        seconds(0.2f);
        EXPECT_EQ(game.currentGem, c.gemsAfter) << c.gems;
        EXPECT_EQ(platform.prefs().getInt("Gem"), c.revives ? c.gemsAfter : storedGems) << c.gems;
        EXPECT_EQ(game.currentState, c.revives ? GAME_STATE::PLAYING : GAME_STATE::GAME_OVER) << c.gems;
        EXPECT_EQ(game.remainRetrive, c.revives ? 2 : 3) << c.gems << ": one revive used";
        EXPECT_EQ(turret().HP, c.revives ? turret().HPMax : 0) << c.gems;
        EXPECT_EQ(Hidden(*retrive), c.revives) << c.gems;
        EXPECT_EQ(Shown(*retrive), !c.revives) << c.gems << ": the offer stays open";
        EXPECT_EQ(ui->notiView->contentTxt->text, c.revives ? "" : text("ALERT_LACK_GEM")) << c.gems;
        EXPECT_EQ(Shown(*ui->notiView), !c.revives) << c.gems;
        seconds(1);
    }
}

TEST_F(RetriveViewTest, ARewardedAdRevivesWithoutGemsOnlyWhenWatched) {
    die();
    // Two gems are below the price of five, so a revive in this test cannot have been paid for
    // with gems.
    game.currentGem = 2;
    ui->operations.invoke("RetriveView.RetriveByRewardVideo");
    ASSERT_EQ(ads.rewarded, std::vector<REWARD_TYPE>{REWARD_TYPE::RETRIVE});
    EXPECT_EQ(game.currentState, GAME_STATE::GAME_OVER) << "nothing before the ad is watched";
    // The test delivers the reward itself; until then only the request for the ad has been
    // recorded.
    ui->OnRewardEarned(REWARD_TYPE::RETRIVE);
    EXPECT_EQ(game.currentState, GAME_STATE::PLAYING);
    EXPECT_EQ(game.remainRetrive, 2);
    EXPECT_EQ(game.currentGem, 2);
    seconds(0.2f);
    EXPECT_TRUE(Hidden(*retrive));
}

TEST_F(RetriveViewTest, AReviveRewardWithoutAnOpenOfferChangesNothing) {
    // die() is not called here, so the count is whatever the game started with and is compared
    // with itself.
    const int32_t revives = game.remainRetrive;
    ui->OnRewardEarned(REWARD_TYPE::RETRIVE);
    EXPECT_EQ(game.currentState, GAME_STATE::HOME_MENU) << "no run starts at home";
    EXPECT_EQ(game.remainRetrive, revives);
    EXPECT_TRUE(Hidden(*retrive));
}

TEST_F(RetriveViewTest, WhileTheOfferIsOpenTheBoardBeneathCannotBeTouched) {
    ui->operations.invoke("HomeView.GoBattle");
    seconds(0.5f);
    lt::UiPointerRouter finger(scene);
    const lt::UiButton& buy = *ui->findControl("MainBoard.ATK.0");
    // This first hit proves that the point is reachable, so the miss after die() can only come
    // from the opened offer.
    ASSERT_TRUE(finger.findClickTarget(Centre(buy))) << "the board is reachable during the run";
    die();
    EXPECT_EQ(finger.findClickTarget(Centre(buy)), nullptr) << "the offer's shade covers the board";
    // Exactly the price, so the tap on the gem button closes the offer by reviving.
    game.currentGem = 5;
    EXPECT_TRUE(finger.tap(retrive->gemBtn->entity()));
    seconds(0.2f);
    EXPECT_EQ(game.currentState, GAME_STATE::PLAYING);
    EXPECT_TRUE(finger.findClickTarget(Centre(buy))) << "the hidden offer lets touches through";
}

TEST_F(RetriveViewTest, EveryTextNamesItsOwnIdentifier) {
    // The language is changed before the offer opens, because the opening is what writes these
    // texts.
    platform.localization().setLanguage("Untranslated"); // every text shows its identifier
    die();
    EXPECT_EQ(retrive->deadTxt->text, "DEAD_RESULT");
    EXPECT_EQ(retrive->notifyTxt->text, "REVIVAL_GUIDE");
    EXPECT_EQ(retrive->continueTxt->text, "REVIVAL_REFRESH_CONTINUE");
    EXPECT_EQ(retrive->continueBtnTxt->text, "REVIVAL_REFRESH_CONTINUE");
    // With no gems the call takes the refusal path, which is the one that fills in the notice.
    game.currentGem = 0;
    retrive->RetriveByGems();
    EXPECT_EQ(ui->notiView->contentTxt->text, "ALERT_LACK_GEM");
}

struct SpeedCase {
    const char* name;
    float timeScale;
};

void PrintTo(const SpeedCase& c, std::ostream* out) {
    *out << c.name;
}

class RetriveViewDeclineTest : public RetriveViewTest, public testing::WithParamInterface<SpeedCase> {};

// The fade counts game time: at double speed it takes half the frames.
TEST_P(RetriveViewDeclineTest, DecliningFadesOutInHalfASecondThenShowsTheResults) {
    // The same waits serve both speeds, so seconds() has to count game time. If it counted real
    // time, 0.4 s at double speed would be 0.8 s of game time and the half-second fade would
    // already be over.
    scene.time().timeScale = GetParam().timeScale;
    die();
    ui->operations.invoke("RetriveView.Exit");
    seconds(0.4f);
    EXPECT_GT(retrive->fadeGroup->alpha, 0);
    EXPECT_EQ(result->finishTxt->text, "") << "the results wait for the fade";
    // Together with the 0.4 s above this makes exactly the half second of the fade, after which
    // the results may open.
    seconds(0.1f);
    EXPECT_TRUE(Hidden(*retrive));
    EXPECT_FALSE(retrive->isShow);
    EXPECT_EQ(result->finishTxt->text, text("LAB_FINISH"));
    seconds(0.2f);
    EXPECT_TRUE(Shown(*result));
    EXPECT_EQ(game.remainRetrive, 3) << "declining keeps the revives";
    EXPECT_EQ(game.currentState, GAME_STATE::GAME_OVER);
}

INSTANTIATE_TEST_SUITE_P(Speeds, RetriveViewDeclineTest,
                         testing::Values(SpeedCase{"normalSpeed", 1}, SpeedCase{"doubleSpeed", 2}),
                         CaseName());

TEST_F(RetriveViewTest, OneChoicePerOfferEvenWhenTappedAgainDuringTheFade) {
    die();
    // Enough gems for four revives, so the gem call below can only be refused because a choice was
    // already made.
    game.currentGem = 20;
    const int32_t goldBefore = game.goldInGame;
    retrive->Exit();
    retrive->Exit();
    retrive->RetriveByGems();
    retrive->RetriveByRewardVideoCB();
    seconds(0.6f);
    EXPECT_EQ(game.currentGem, 20);
    EXPECT_EQ(game.remainRetrive, 3);
    EXPECT_EQ(game.currentState, GAME_STATE::GAME_OVER);
    // The results add a bonus to the gold of the run, so it is measured against the amount before
    // the decline.
    const int32_t bonus = game.goldInGame - goldBefore;
    EXPECT_GT(bonus, 0);
    EXPECT_EQ(result->goldValueTxt->text, std::to_string(game.goldInGame)) << "the bonus is paid once";

    die();
    retrive->RetriveByGems();
    // The second call must be ignored: one payment leaves 20 - 5 = 15 gems and two revives, while
    // two payments would leave 10 and one.
    retrive->RetriveByGems();
    EXPECT_EQ(game.currentGem, 15) << "a new offer takes a new choice, once";
    EXPECT_EQ(game.remainRetrive, 2);
}

} // namespace
} // namespace endrun_test

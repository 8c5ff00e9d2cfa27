/*
 * Tests the results screen at the end of a run: the best wave, the move to the next world, the
 * bonus, the claims and the interstitial ad. Most tests start the game, set the run's world, wave
 * and state by hand through endRun, and open the view, which does the bookkeeping and fills its
 * texts. They then compare the game's values, the saved preferences and the widgets. Time passes
 * only when a test advances it, so delays are checked by stopping just before and just after them.
 */
#include "EndRunFixture.h"

#include "platform/services/Preferences.h"
#include "platform/ui/UiSlider.h"
#include "views/ResultView.h"
#include "views/TextFormat.h"

namespace endrun_test {
namespace {

class ResultViewTest : public EndRunFixture {
protected:
    // A run that ended at a wave of a world, with the given stored best.
    void endRun(int world, int wave, GAME_STATE state) {
        // Sets the outcome directly instead of playing a run. It has to follow start() and come
        // before the view opens, because opening reads these values.
        game.currentWorld = world;
        generator().currentWave = wave;
        game.currentState = state;
    }
    void open() {
        ui->ShowResultView();
        // Enough for the view to appear, yet well short of the second after which the interstitial
        // is asked for.
        seconds(0.2f);
    }
    // The four resource items at values whose rounding is plain to read.
    void setResources(double perWave, double gemsPer50, double goldPer100, double perBoss) {
        // The order matches the positions of the four items in the COIN list, so the two must
        // change together.
        const double values[] = {perWave, gemsPer50, goldPer100, perBoss};
        for (size_t i = 0; i < 4; ++i)
            item(UpgradeItemModel::TYPE::COIN, i).currentValue = values[i];
    }

    // A plain pointer to the view that ui owns, taken when the fixture is constructed. Calling
    // start() again within a test must not replace that view.
    ResultView* result = ui->resultView.get();
};

struct BestCase {
    int stored; // -1: nothing stored yet
    int wave;
    int best;
};

TEST_F(ResultViewTest, TheBestWaveIsKeptAndStoredWhenEqualledOrBeaten) {
    // Covers nothing stored, an equal wave, a worse one, a better one, and a run that ended at
    // wave 0. With nothing stored, wave 0 still counts as a best and is written.
    const BestCase cases[] = {{-1, 0, 0}, {5, 5, 5}, {5, 3, 5}, {2, 7, 7}, {9, 0, 9}};
    for (const BestCase& c : cases) {
        platform.prefs().deleteKey("BestWave");
        if (c.stored >= 0) platform.prefs().setInt("BestWave", c.stored);
        // The game is started anew for each case, after the store was prepared, so that the stored
        // best is the one it loads.
        start();
        endRun(0, c.wave, GAME_STATE::GAME_OVER);
        open();
        EXPECT_EQ(platform.prefs().getInt("BestWave"), c.best) << c.stored << " " << c.wave;
        EXPECT_EQ(platform.prefs().hasKey("BestWave"), c.stored >= 0 || c.wave >= 0);
        EXPECT_EQ(game.bestWave, c.best);
        EXPECT_EQ(result->bestWaveTxt->text,
                  FormatText(text("GAME_OVER_BEST_WAVE"), {std::to_string(c.best)}));
        const int waves = worldWaves(0);
        EXPECT_EQ(result->waveProgressTxt->text, std::to_string(c.wave) + "/" + std::to_string(waves));
        // The cast makes this a fraction; dividing two integers would give 0 for any unfinished
        // world.
        EXPECT_FLOAT_EQ(result->waveProgressSlider->value(), static_cast<float>(c.wave) / waves);
    }
}

TEST_F(ResultViewTest, OpeningWritesTheFixedTexts) {
    start();
    endRun(0, 1, GAME_STATE::GAME_OVER);
    open();
    EXPECT_TRUE(Shown(*result));
    EXPECT_EQ(result->finishTxt->text, text("LAB_FINISH"));
    EXPECT_EQ(result->receiveRewardTxt->text, text("GO_CLAIM_REWARD"));
    EXPECT_EQ(result->receivex2RewardTxt->text, "X2 " + text("GO_CLAIM_REWARD"));
    EXPECT_NE(result->bestWaveTxt->text.find('1'), std::string::npos);
    // The raw placeholder must be gone, which shows that the number was put into the text and not
    // merely appended.
    EXPECT_EQ(result->bestWaveTxt->text.find("{0}"), std::string::npos);
    EXPECT_EQ(captionsOverIcons(*result), std::vector<std::string>{});
}

TEST_F(ResultViewTest, EveryTextNamesItsOwnIdentifier) {
    start();                                             // chooses the language from the system's
    // The order matters: start() would overwrite a language chosen before it. The bare identifiers
    // hold no placeholder, so the best wave shows no number, and the "X2 " prefix turns out to be
    // added by the view itself.
    platform.localization().setLanguage("Untranslated"); // every text shows its identifier
    endRun(0, 1, GAME_STATE::GAME_OVER);
    open();
    EXPECT_EQ(result->finishTxt->text, "LAB_FINISH");
    EXPECT_EQ(result->worldCaptionTxt->text, "GAME_OVER_WORLD");
    EXPECT_EQ(result->waveCaptionTxt->text, "GAME_OVER_WAVE");
    EXPECT_EQ(result->bestWaveTxt->text, "GAME_OVER_BEST_WAVE");
    EXPECT_EQ(result->receiveRewardTxt->text, "GO_CLAIM_REWARD");
    EXPECT_EQ(result->receivex2RewardTxt->text, "X2 GO_CLAIM_REWARD");
}

struct WorldCase {
    int world;
    GameManager::GAME_STATE state;
    int worldAfter;
    bool stored;
};

TEST_F(ResultViewTest, AWonWorldMovesOnToTheNextAndTheLastWorldStays) {
    start();
    const int last = static_cast<int>(content.worlds.size()) - 1;
    // At least two worlds are needed, or last - 1 would be no valid index and world 0 would have
    // no next one.
    ASSERT_GE(last, 1);
    const WorldCase cases[] = {{0, GAME_STATE::WIN, 1, true},
                               {0, GAME_STATE::GAME_OVER, 0, false},
                               {last - 1, GAME_STATE::WIN, last, true},
                               {last, GAME_STATE::WIN, last, true},
                               {last, GAME_STATE::GAME_OVER, last, false}};
    for (const WorldCase& c : cases) {
        // Removed before each case, so finding the key afterwards proves that this case wrote it.
        // Winning the last world writes it too, although the number stays the same.
        platform.prefs().deleteKey("World");
        const int waves = worldWaves(c.world);
        endRun(c.world, c.state == GAME_STATE::WIN ? waves : 2, c.state);
        open();
        EXPECT_EQ(game.currentWorld, c.worldAfter) << c.world;
        EXPECT_EQ(platform.prefs().hasKey("World"), c.stored) << c.world;
        if (c.stored) {
            EXPECT_EQ(platform.prefs().getInt("World"), c.worldAfter);
        }
        // The view has to take the world's ID before moving on, because currentWorld already names
        // the next world by now.
        EXPECT_EQ(result->worldIDxt->text,
                  std::to_string(content.worlds[static_cast<size_t>(c.world)].worldID))
            << "the world just played is shown";
        if (c.state == GAME_STATE::WIN) {
            EXPECT_EQ(result->waveProgressTxt->text, std::to_string(waves) + "/" + std::to_string(waves));
            EXPECT_FLOAT_EQ(result->waveProgressSlider->value(), 1);
        }
    }
}

struct BonusCase {
    int wave;
    int kills;
    int bosses;
    int goldBefore;
    int gemsBefore;
    int goldShown;
    int gemsShown;
};

TEST_F(ResultViewTest, TheAmountsShownIncludeTheEndOfRunBonusAddedOnce) {
    start();
    // Ten gold a wave, one gem for 50 kills, 20 gold for 100 kills and 50 gold a boss. The wave
    // counts from 0, so wave 4 pays for five: 50 + 2 * 20 for 230 kills + 2 * 50 for the bosses =
    // 190 gold, and 230 / 50 gives 4 gems. Only full groups count, so 49 kills give no gem and 99
    // give one. Amounts collected during the run are added on top.
    setResources(10, 1, 20, 50);
    const BonusCase cases[] = {{4, 230, 2, 0, 0, 190, 4},
                               {4, 230, 2, 30, 3, 220, 7},
                               {0, 49, 0, 0, 0, 10, 0},
                               {0, 99, 1, 5, 0, 65, 1}};
    for (const BonusCase& c : cases) {
        endRun(0, c.wave, GAME_STATE::GAME_OVER);
        game.currentKilledEnemy = c.kills;
        game.currentKilledBoss = c.bosses;
        game.goldInGame = c.goldBefore;
        game.gemsInGame = c.gemsBefore;
        open();
        EXPECT_EQ(game.goldInGame, c.goldShown) << c.kills;
        EXPECT_EQ(game.gemsInGame, c.gemsShown) << c.kills;
        EXPECT_EQ(result->goldValueTxt->text, std::to_string(c.goldShown));
        EXPECT_EQ(result->gemValueTxt->text, std::to_string(c.gemsShown));
        // A bonus added on each update, and not once at opening, would show up during this second.
        seconds(1);
        EXPECT_EQ(game.goldInGame, c.goldShown) << "nothing more while the results are open";
    }
}

struct ClaimCase {
    const char* name;
    // A plain function pointer is enough, since the lambdas below capture nothing.
    void (*claim)(UIManager&); // the player's tap, or the watched ad's reward
    int times;
};

TEST_F(ResultViewTest, AClaimCreditsTheShownAmountsOnceAndReturnsHome) {
    const ClaimCase cases[] = {
        {"plain", [](UIManager& ui) { ui.operations.invoke("ResultView.Claim"); }, 1},
        {"doubled", [](UIManager& ui) { ui.OnRewardEarned(REWARD_TYPE::X2GOLD_GAME_OVER); }, 2}};
    for (const ClaimCase& c : cases) {
        start();
        setResources(10, 1, 20, 50);
        game.currentGold = 1000;
        game.currentGem = 10;
        endRun(0, 4, GAME_STATE::GAME_OVER);
        game.currentKilledEnemy = 230;
        game.currentKilledBoss = 2;
        open();
        c.claim(*ui);
        // The second claim must have no effect, as the first has already emptied the run's amounts
        // and gone home.
        c.claim(*ui);
        EXPECT_EQ(game.currentState, GAME_STATE::HOME_MENU) << c.name;
        EXPECT_EQ(game.goldInGame, 0);
        EXPECT_EQ(game.currentGem, 10 + 4 * c.times) << c.name << ": gems at once";
        EXPECT_EQ(game.currentGold, 1000) << c.name << ": gold flies for a second";
        seconds(0.2f);
        EXPECT_TRUE(Hidden(*result)) << "the return home hides the results";
        EXPECT_TRUE(Shown(*ui->homeView));
        // Together with the 0.2 s above this makes 1.05 s, just past the second the gold takes to
        // arrive. The doubled claim ends at 1000 + 2 * 190 = 1380.
        seconds(0.85f);
        EXPECT_EQ(game.currentGold, 1000 + 190 * c.times) << c.name << ": paid once";
        EXPECT_EQ(platform.prefs().getInt("Gold"), 1000 + 190 * c.times);
    }
}

TEST_F(ResultViewTest, TheDoubledClaimAsksForARewardedAdAndPaysNothingItself) {
    start();
    endRun(0, 2, GAME_STATE::GAME_OVER);
    open();
    const int32_t gold = game.goldInGame;
    ui->operations.invoke("ResultView.ClaimX2");
    // The ad service of the fixture records the request and grants nothing, so the unchanged state
    // and gold show that payment waits for the reward.
    EXPECT_EQ(ads.rewarded, std::vector<REWARD_TYPE>{REWARD_TYPE::X2GOLD_GAME_OVER});
    EXPECT_EQ(game.currentState, GAME_STATE::GAME_OVER);
    EXPECT_EQ(game.goldInGame, gold);
}

TEST_F(ResultViewTest, ADoubledRewardArrivingAfterThePlainClaimPaysNothingLater) {
    start();
    endRun(0, 2, GAME_STATE::GAME_OVER);
    open();
    ui->operations.invoke("ResultView.ClaimX2"); // the ad does not finish in time
    ui->operations.invoke("ResultView.Claim");
    // Lets the gold of the plain claim arrive, so the balances kept below are final and any later
    // change would come from the ad.
    seconds(1.2f);
    const int32_t gold = game.currentGold, gems = game.currentGem;

    // The next run's turret falls and its revive offer opens; then the old ad's reward lands.
    game.currentState = GAME_STATE::GAME_OVER;
    game.goldInGame = 50;
    game.gemsInGame = 2;
    ui->ShowRetriveView();
    seconds(0.2f);
    // The state is GAME_OVER again, just as when the ad was requested, so the state alone cannot
    // tell that this reward is out of date.
    ui->OnRewardEarned(REWARD_TYPE::X2GOLD_GAME_OVER);
    seconds(1.2f);
    EXPECT_EQ(game.currentState, GAME_STATE::GAME_OVER) << "the revive offer is not skipped";
    EXPECT_TRUE(Shown(*ui->retriveView));
    EXPECT_EQ(game.currentGold, gold);
    EXPECT_EQ(game.currentGem, gems);
    EXPECT_EQ(game.goldInGame, 50);
    EXPECT_EQ(game.gemsInGame, 2);
}

TEST_F(ResultViewTest, TheInterstitialIsAskedOneSecondAfterOpeningClaimedOrNot) {
    start();
    for (bool claim : {false, true}) {
        endRun(0, 1, GAME_STATE::GAME_OVER);
        // Requests add up over both rounds, so each round compares with the count at its start.
        const int asked = ads.interstitials;
        result->ShowView();
        if (claim) result->Claim();
        // Checks at 0.95 s and 1.05 s enclose the one-second mark, and the two seconds after that
        // show the request is not repeated. In the second round the claim has already left the
        // screen, which must not cancel the wait.
        seconds(0.95f);
        EXPECT_EQ(ads.interstitials, asked) << claim;
        seconds(0.1f);
        EXPECT_EQ(ads.interstitials, asked + 1) << claim;
        seconds(2);
        EXPECT_EQ(ads.interstitials, asked + 1) << claim;
    }
}

TEST_F(ResultViewTest, TheInterstitialWaitCountsGameTime) {
    start();
    endRun(0, 1, GAME_STATE::GAME_OVER);
    game.ChangeGameSpeed2X();
    result->ShowView();
    // Each frame counts double: 29 * 2 / 60 is 0.97 s, and two more frames make 1.03 s, past the
    // mark after about half a second of real time.
    steps(29); // 0.97 s of game time at double speed
    EXPECT_EQ(ads.interstitials, 0);
    steps(2);
    EXPECT_EQ(ads.interstitials, 1);
}

} // namespace
} // namespace endrun_test

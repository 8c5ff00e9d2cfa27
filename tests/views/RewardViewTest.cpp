/*
 * Checks the popup that presents the winnings of a chest and pays them out, plainly or doubled
 * after a rewarded ad. A test hands the amounts over with InitValue(), shows the view and then
 * claims. Gems arrive at once while gold arrives after a flight, so the two are checked at
 * different moments. Sounds are compared from a remembered position in the recorded list.
 */
#include "EndRunFixture.h"

#include "platform/ui/UiImage.h"
#include "views/RewardView.h"

namespace endrun_test {
namespace {

class RewardViewTest : public EndRunFixture {
protected:
    void SetUp() override {
        start();
        // Starting amounts other than zero make a payout that overwrites the balance differ from
        // one that adds to it.
        game.currentGold = 500;
        game.currentGem = 8;
    }
    // The lucky chest opens the popup with its winnings.
    void openChest(int32_t gold, int32_t gems) {
        reward->InitValue(gold, gems);
        reward->ShowView();
        seconds(0.2f);
    }

    RewardView* reward = ui->rewardView.get();
};

TEST_F(RewardViewTest, ThePopupSoundsAndShowsTheChestsWinnings) {
    const size_t played = sounds.played.size();
    openChest(1500, 12);
    EXPECT_TRUE(Shown(*reward));
    EXPECT_EQ(sounds.since(played), std::vector<std::string>{"reward_popup"});
    EXPECT_EQ(reward->bonusCoinTotal, 1500);
    EXPECT_EQ(reward->bonusGemTotal, 12);
    EXPECT_EQ(reward->coinValueTxt->text, "1500");
    EXPECT_EQ(reward->gemValueTxt->text, "12");
    EXPECT_EQ(captionsOverIcons(*reward), std::vector<std::string>{});
}

TEST_F(RewardViewTest, ItsFixedTextsFollowTheLanguage) {
    for (const char* language : {"English", "Japanese"}) {
        platform.localization().setLanguage(language);
        // Changing the language does not count on the open view noticing it; the texts are
        // rewritten by this call.
        reward->SetLangText();
        EXPECT_EQ(reward->rw1Txt->text, text("ACHIEVE_REWARD_TX"));
        EXPECT_EQ(reward->rw2Txt->text, text("DAILY_GIFT_REWARD_TX"));
        EXPECT_EQ(reward->claimTxt->text, text("ACHIEVE_CLAIM"));
        EXPECT_EQ(reward->claimX2Txt->text, text("DAILY_GIFT_CLAIM_VIDEO"));
    }
    // Guards against a lookup that returns the identifier, which would make the comparisons in the
    // loop pass without a translation.
    EXPECT_NE(reward->claimTxt->text, "ACHIEVE_CLAIM");
}

TEST_F(RewardViewTest, EveryTextNamesItsOwnIdentifier) {
    platform.localization().setLanguage("Untranslated"); // every text shows its identifier
    reward->SetLangText();
    EXPECT_EQ(reward->rw1Txt->text, "ACHIEVE_REWARD_TX");
    EXPECT_EQ(reward->rw2Txt->text, "DAILY_GIFT_REWARD_TX");
    EXPECT_EQ(reward->claimTxt->text, "ACHIEVE_CLAIM");
    EXPECT_EQ(reward->claimX2Txt->text, "DAILY_GIFT_CLAIM_VIDEO");
}

struct ClaimCase {
    const char* name;
    // A plain function pointer, so the lambdas below capture nothing and receive the UI manager as
    // an argument.
    void (*claim)(UIManager&); // the player's tap, or the watched ad's reward
    int times;
};

TEST_F(RewardViewTest, AClaimPaysTheChestOnceAndReturnsToTheHomeTab) {
    const ClaimCase cases[] = {
        {"plain", [](UIManager& ui) { ui.operations.invoke("RewardView.Claim"); }, 1},
        {"doubled", [](UIManager& ui) { ui.OnRewardEarned(REWARD_TYPE::X2GOLD_CHEST); }, 2}};
    for (const ClaimCase& c : cases) {
        // Read again for each case because the payouts add up: 500 gold and 8 gems become 800 and
        // 13 after the plain claim, then 1400 and 23 after the doubled one.
        const int32_t gold = game.currentGold, gems = game.currentGem;
        // Another tab is open first, so that the return to the home tab can be seen.
        ui->factoryView->ShowView();
        openChest(300, 5);
        // Remembered after the popup has opened, which keeps its own sound out of the comparison.
        const size_t played = sounds.played.size();
        c.claim(*ui);
        // The repeated claim must do nothing; the single set of sounds and the single payout below
        // depend on that.
        c.claim(*ui);
        EXPECT_EQ(sounds.since(played), (std::vector<std::string>{"gold_reward", "flying_coin", "btn_click"}))
            << c.name << ": the reward sound, the gold's flight, the home tab's click";
        EXPECT_EQ(game.currentGem, gems + 5 * c.times) << c.name << ": gems at once";
        EXPECT_EQ(game.currentGold, gold) << c.name << ": gold flies for a second";
        seconds(0.2f);
        EXPECT_TRUE(Hidden(*reward));
        EXPECT_TRUE(Shown(*ui->homeView)) << c.name << ": back on the home tab";
        EXPECT_TRUE(Hidden(*ui->factoryView));
        EXPECT_EQ(ui->homeTab->homeTab->sprite, ui->homeTab->tabOn);
        seconds(1);
        EXPECT_EQ(game.currentGold, gold + 300 * c.times) << c.name << ": paid once";
        EXPECT_EQ(platform.prefs().getInt("Gem"), gems + 5 * c.times);
    }
}

TEST_F(RewardViewTest, TheDoubledClaimAsksForARewardedAdFirst) {
    openChest(300, 5);
    ui->operations.invoke("RewardView.ClaimX2");
    EXPECT_EQ(ads.rewarded, std::vector<REWARD_TYPE>{REWARD_TYPE::X2GOLD_CHEST});
    EXPECT_EQ(game.currentGem, 8);
    EXPECT_TRUE(Shown(*reward)) << "without the ad the popup stays for a plain claim";
    reward->Claim();
    EXPECT_EQ(game.currentGem, 13);
    // Had the late reward been paid as well, the gems would be 13 + 10 = 23.
    ui->OnRewardEarned(REWARD_TYPE::X2GOLD_CHEST);
    EXPECT_EQ(game.currentGem, 13) << "the ad's reward arriving after the claim pays nothing more";
}

} // namespace
} // namespace endrun_test

/*
 * Follows a kill's reward frame by frame: GameManager::GenGift pays the coins first and the gold
 * half a second of game time later, with a pickup and a floating text for each. The fixture starts
 * a game, steps moves it on by a number of frames, and instancesOf returns the live copies of a
 * template. The tests check the exact paying frame at several speeds, overlapping gifts, the upper
 * bound of the totals, and play with a template missing.
 */
#include "game/GameManager.h"

#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextRenderer.h"
#include "platform/services/LogCapture.h"
#include "support/GameFixture.h"

#include <gtest/gtest.h>

namespace {
class GameManagerGiftTest : public GameFixture {
protected:
    // start alone leaves the game at the home menu, so InitGame has to follow it.
    void SetUp() override {
        start();
        game.InitGame();
    }
    // Reads through the component pointer unchecked, so the entity must carry a TextRenderer.
    // spriteOf asks the same for a SpriteRenderer.
    std::string textOf(lt::Entity& entity) const { return entity.getComponent<lt::TextRenderer>()->text; }
    std::string spriteOf(lt::Entity& entity) const {
        return entity.getComponent<lt::SpriteRenderer>()->sprite.str();
    }
};

struct GiftTiming {
    float speed;
    int coinFrames; // real frames from the kill until the coins are counted
    int goldFrames; // and until the gold is
};

void PrintTo(const GiftTiming& t, std::ostream* out) {
    *out << "{speed " << t.speed << "}";
}

class GameManagerGiftTimingTest : public GameManagerGiftTest,
                                  public testing::WithParamInterface<GiftTiming> {};

TEST_P(GameManagerGiftTimingTest, CoinsComeAfterPointFourSecondsAndGoldHalfASecondLater) {
    scene.time().timeScale = GetParam().speed;
    const int startCoin = game.currentCoin;
    // Starting the game has already refreshed the currency text, so later checks count from this
    // figure and not from zero.
    const int refreshes = screens.count("RefreshCurrencyText");
    game.GenGift(7, 5, {1, 2, 0});
    // Stops one frame short, finds nothing paid, then takes the last frame alone. This pins the
    // payment to an exact frame, neither early nor late.
    steps(GetParam().coinFrames - 1);
    EXPECT_EQ(game.currentCoin, startCoin);
    EXPECT_TRUE(instancesOf(*giftTemplate).empty());
    steps(1);
    EXPECT_EQ(game.currentCoin, startCoin + 7);
    ASSERT_EQ(instancesOf(*giftTemplate).size(), 1u);
    EXPECT_EQ(spriteOf(*instancesOf(*giftTemplate)[0]), "coin");
    ASSERT_EQ(instancesOf(*coinTextTemplate).size(), 1u);
    EXPECT_EQ(textOf(*instancesOf(*coinTextTemplate)[0]), "+7");
    EXPECT_EQ(screens.count("RefreshCurrencyText"), refreshes); // the HUD hears of it when the routine ends
    // At speed 1 this is 54 - 24 - 1 = 29 frames, which again ends one frame before the payment.
    steps(GetParam().goldFrames - GetParam().coinFrames - 1);
    EXPECT_EQ(game.goldInGame, 0);
    steps(1);
    EXPECT_EQ(game.goldInGame, 5);
    // The gold of a kill goes to the battle's own total and leaves the saved currency untouched.
    EXPECT_EQ(game.currentGold, 0);
    EXPECT_EQ(screens.count("RefreshCurrencyText"), refreshes + 1);
}

INSTANTIATE_TEST_SUITE_P(Speeds, GameManagerGiftTimingTest,
                         testing::Values(GiftTiming{1, 24, 54}, GiftTiming{1.5f, 16, 36},
                                         GiftTiming{2, 12, 27}));

// With no gold to wait for, the routine ends at the coins, so the refresh comes at 0.4 s and not
// at 0.9 s.
TEST_P(GameManagerGiftTimingTest, AKillWithoutGoldReachesTheHudAtPointFourSeconds) {
    scene.time().timeScale = GetParam().speed;
    const int refreshes = screens.count("RefreshCurrencyText");
    game.GenGift(3, 0, {});
    steps(GetParam().coinFrames - 1);
    EXPECT_EQ(screens.count("RefreshCurrencyText"), refreshes);
    steps(1);
    EXPECT_EQ(screens.count("RefreshCurrencyText"), refreshes + 1);
    EXPECT_EQ(instancesOf(*giftTemplate).size(), 1u);
    // Runs well past the moment gold would have been paid, to show that no late payment or second
    // refresh follows.
    steps(GetParam().goldFrames);
    EXPECT_EQ(game.goldInGame, 0);
    EXPECT_EQ(screens.count("RefreshCurrencyText"), refreshes + 1);
}

TEST_F(GameManagerGiftTest, TheGoldPickupLandsUpToATenthRightAndUpOfTheCoin) {
    // Has to be copied before the gift is made, since the routine's own draws move the platform's
    // generator on.
    lt::Random draws = platform.random(); // the same seed: the offsets the routine will draw
    const lt::Vec3 kill{1, 2, 0};
    game.GenGift(4, 6, kill);
    steps(54);
    // The x offset is drawn before y. The expected values hold only while the routine draws in
    // this order and nothing else draws ahead of it.
    const float dx = draws.range(0.0f, 0.1f);
    const float dy = draws.range(0.0f, 0.1f);
    const auto texts = instancesOf(*coinTextTemplate);
    const auto gifts = instancesOf(*giftTemplate);
    ASSERT_EQ(gifts.size(), 1u); // the coin pickup went back to the pool after its half second
    EXPECT_EQ(spriteOf(*gifts[0]), "gold");
    EXPECT_FLOAT_EQ(gifts[0]->position().x, kill.x + dx);
    EXPECT_FLOAT_EQ(gifts[0]->position().y, kill.y + dy);
    EXPECT_GE(dx, 0);
    EXPECT_LE(dx, 0.1f);
    // The coin's text is still there when the gold's appears, so the gold's is the second in the
    // list.
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(textOf(*texts[1]), "+6");
}

TEST_F(GameManagerGiftTest, AGiftStillPaysAfterTheReturnHome) {
    game.GenGift(9, 2, {});
    game.BackToHome();
    steps(54);
    // Compared with 9 itself and not with a starting value: after the return home the total holds
    // this gift's coins alone.
    EXPECT_EQ(game.currentCoin, 9);
    EXPECT_EQ(game.goldInGame, 2);
}

// Counted from the first gift, the second starts at frame 10. The first pays its 5 coins at frame
// 24, the second its 8 at frame 34, and its gold comes at frame 10 + 54 = 64.
TEST_F(GameManagerGiftTest, SideBySideGiftsEachAddTheirOwn) {
    const int startCoin = game.currentCoin;
    game.GenGift(5, 0, {});
    steps(10);
    game.GenGift(8, 1, {});
    steps(14);
    EXPECT_EQ(game.currentCoin, startCoin + 5);
    steps(10);
    EXPECT_EQ(game.currentCoin, startCoin + 13);
    steps(30);
    EXPECT_EQ(game.goldInGame, 1);
}

// Adding 10 to INT32_MAX - 2 would overflow a signed int, so the sum must stop at the bound. The
// gold starts on the bound and must stay there.
TEST_F(GameManagerGiftTest, CoinsFromGiftsStopAtTheInt32Bound) {
    game.currentCoin = INT32_MAX - 2;
    game.goldInGame = INT32_MAX;
    game.GenGift(10, 10, {});
    steps(54);
    EXPECT_EQ(game.currentCoin, INT32_MAX);
    EXPECT_EQ(game.goldInGame, INT32_MAX);
}

// The colour is looked up in the template's colorArr by type: CRIT takes entry 2 and GOLD entry 0.
TEST_F(GameManagerGiftTest, EffectAndFloatingTextsComeFromTheirOwnTemplates) {
    game.SpawnEffectTxt("Crit!", FloatingText::TYPE::CRIT, {0.5f, 0.5f, 0});
    game.SpawnFLoatingTxt("+12", FloatingText::TYPE::GOLD, {1, 1, 0});
    const auto effects = instancesOf(*effectTextTemplate);
    const auto gifts = instancesOf(*coinTextTemplate);
    ASSERT_EQ(effects.size(), 1u);
    ASSERT_EQ(gifts.size(), 1u);
    EXPECT_EQ(textOf(*effects[0]), "Crit!");
    EXPECT_EQ(effects[0]->getComponent<lt::TextRenderer>()->color,
              effectTextTemplate->getComponent<FloatingText>()->colorArr[2]);
    EXPECT_EQ(effects[0]->position(), (lt::Vec3{0.5f, 0.5f, 0}));
    EXPECT_FLOAT_EQ(effects[0]->rotation(), 0);
    EXPECT_EQ(gifts[0]->getComponent<lt::TextRenderer>()->color,
              coinTextTemplate->getComponent<FloatingText>()->colorArr[0]);
}

// A template the battle's assembly failed to hand over: kills still pay, and the log names the
// missing template once, however many kills follow.
struct MissingTemplate {
    const char* field;
    // A pointer to member lets one test body clear whichever template field the case names.
    lt::Ref<lt::Entity> GameManager::*unwire;
};

void PrintTo(const MissingTemplate& c, std::ostream* out) {
    *out << c.field;
}

class GameManagerMissingTemplateTest : public GameManagerGiftTest,
                                       public testing::WithParamInterface<MissingTemplate> {};

TEST_P(GameManagerMissingTemplateTest, KillsStillPayAndTheMissingTemplateIsNamedOnce) {
    // Must exist before the field is cleared and the first kill happens, or the single warning
    // could be missed.
    lt::LogCapture log;
    (game.*GetParam().unwire) = {};
    const int startCoin = game.currentCoin;
    for (int kill = 0; kill < 3; ++kill) {
        game.GenGift(4, 2, {});
        // GenGift does not use the effect template, so this call is what brings out its warning.
        game.SpawnEffectTxt("Crit!", FloatingText::TYPE::CRIT, {});
        steps(54);
    }
    // Three kills of 4 coins and 2 gold give 12 and 6, the same as with the templates in place.
    EXPECT_EQ(game.currentCoin, startCoin + 12);
    EXPECT_EQ(game.goldInGame, 6);
    // The general count shows that no other field is reported, and the next check that the one
    // reported is the one cleared.
    EXPECT_EQ(log.count({"not wired at assembly"}), 1);
    EXPECT_EQ(log.count({"[warning] not wired at assembly: GameManager." + std::string(GetParam().field)}),
              1);
}

// The field text serves both as the test's name and as the name expected in the log, so it must
// match the member's spelling.
INSTANTIATE_TEST_SUITE_P(
    Templates, GameManagerMissingTemplateTest,
    testing::Values(MissingTemplate{"giftItem", &GameManager::giftItem},
                    MissingTemplate{"giftFLoatingTxt", &GameManager::giftFLoatingTxt},
                    MissingTemplate{"effectFLoatingTxt", &GameManager::effectFLoatingTxt}),
    [](const testing::TestParamInfo<MissingTemplate>& info) { return std::string(info.param.field); });
} // namespace

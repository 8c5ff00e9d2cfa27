#include "app/GameSession.h"

#include "game/GameManager.h"
#include "platform/core/Entity.h"
#include "platform/core/Random.h"
#include "platform/headless/HeadlessPlatform.h"
#include "platform/services/Preferences.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiPointerRouter.h"
#include "views/BaseView.h"
#include "views/UIManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A player who taps whatever the screen offers, at random moments, with ads that may or may not
// come, through many runs: the game never breaks its own rules and saves what it shows.
class RandomPlayTest : public ::testing::TestWithParam<uint64_t> {
protected:
    RandomPlayTest() : platform(Options()), session(content, platform.services(), {false}) {}

    static lt::HeadlessPlatform::Options Options() {
        lt::HeadlessPlatform::Options options;
        options.assetsFolder = LT_ASSETS_DIR;
        return options;
    }

    void frames(int count) {
        for (int i = 0; i < count; ++i) {
            platform.input().beginFrame();
            session.scene().step();
        }
    }
    // Every button of every view, rows of the board and the factory included.
    std::vector<lt::UiButton*> buttons() {
        std::vector<lt::UiButton*> all;
        for (const UIManager::ViewEntry& entry : session.ui().views())
            for (const auto& [operation, button] : entry.view->buttons())
                if (lt::UiButton* b = button.get()) all.push_back(b);
        return all;
    }
    // Taps a random button a finger could reach now; false when ten tries found none.
    bool tapSomething() {
        const std::vector<lt::UiButton*> all = buttons();
        for (int attempt = 0; attempt < 10 && !all.empty(); ++attempt)
            if (router.tap(all[random.range(0, static_cast<int>(all.size()) - 1)]->entity())) return true;
        return false;
    }
    void expectTheRulesHold(int step) {
        const GameManager& game = session.game();
        EXPECT_GE(game.currentGold, 0) << "step " << step;
        EXPECT_GE(game.currentGem, 0) << "step " << step;
        EXPECT_GE(game.currentCoin, 0) << "step " << step;
        EXPECT_GE(game.remainRetrive, 0) << "step " << step;
        EXPECT_LE(game.remainRetrive, 5) << "step " << step;
    }

    GameContent content = GameContent::Load(LT_ASSETS_DIR);
    lt::HeadlessPlatform platform;
    GameSession session;
    lt::UiPointerRouter router{session.scene()};
    lt::Random random{GetParam()};
};

TEST_P(RandomPlayTest, NeverBreaksItsRulesAndSavesWhatItShows) {
    const char* fills[] = {"always", "always", "never"};
    const char* shows[] = {"completed", "completed", "skipped", "failed"};
    frames(30);
    int taps = 0;
    for (int step = 0; step < 1000; ++step) {
        if (random.range(0, 19) == 0)
            session.ads().SetBehaviour(fills[random.range(0, 2)], shows[random.range(0, 3)]);
        taps += tapSomething();
        frames(random.range(1, 120));
        expectTheRulesHold(step);
        if (HasFailure()) return;
    }
    EXPECT_GT(taps, 250) << "the player reached the controls";

    frames(180); // the last coins land
    session.scene().sendQuit();
    const GameManager& game = session.game();
    EXPECT_EQ(platform.prefs().getInt("Gold"), game.currentGold);
    EXPECT_EQ(platform.prefs().getInt("Gem"), game.currentGem);
    EXPECT_EQ(platform.prefs().getInt("RemainRetrive"), game.remainRetrive);
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomPlayTest, ::testing::Values(1u, 2u, 3u));

} // namespace

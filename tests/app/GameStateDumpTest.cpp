#include "app/GameStateDump.h"

#include "app/GameSession.h"
#include "battle/Battle.h"
#include "battle/Fireball.h"
#include "battle/FireballManager.h"
#include "platform/headless/HeadlessPlatform.h"

#include <gtest/gtest.h>

namespace {

struct FireballCase {
    int32_t shown;     // the count set at run start
    size_t recovering; // of those, how many are gone after a hit
    int burning;       // what the dump reports
};

void PrintTo(const FireballCase& c, std::ostream* out) {
    *out << c.shown << " shown, " << c.recovering << " recovering";
}

class GameStateDumpFireballTest : public testing::TestWithParam<FireballCase> {
protected:
    GameStateDumpFireballTest() : platform(Options()), session(content, platform.services(), {}) {}
    static lt::HeadlessPlatform::Options Options() {
        lt::HeadlessPlatform::Options options;
        options.assetsFolder = LT_ASSETS_DIR;
        return options;
    }

    const GameContent content = GameContent::Load(LT_ASSETS_DIR);
    lt::HeadlessPlatform platform;
    GameSession session;
};

// Fireballs beyond the count and fireballs recovering from a hit are there but burn nothing.
TEST_P(GameStateDumpFireballTest, CountsTheFireballsThatCanBurn) {
    session.scene().step();
    FireballManager& fireballs = *session.battle().fireballs;
    ASSERT_EQ(fireballs.fireBallList.size(), 8u) << "the cases count on the eight authored";
    fireballs.ShowFireBall(GetParam().shown);
    for (size_t i = 0; i < GetParam().recovering; ++i)
        fireballs.fireBallList[i]->Stunt();
    EXPECT_EQ(DumpGameState(session)["fireballs"], GetParam().burning);
}

INSTANTIATE_TEST_SUITE_P(Counts, GameStateDumpFireballTest,
                         testing::Values(FireballCase{0, 0, 0}, FireballCase{1, 0, 1}, FireballCase{3, 1, 2},
                                         FireballCase{8, 8, 0}, FireballCase{20, 2, 6}));

} // namespace

/*
 * Checks the flight of single coins along their waypoints and the staggered start of several coins
 * by a burst. Coins are built switched off, started by launch() or by SpawnCoinVfx(), and then
 * moved by stepping the scene in frames of a sixtieth of a second. The expected frame counts
 * follow from distance, speed and time scale.
 */
#include "game/GetCoinVfx.h"

#include "game/FlyCoin.h"
#include "platform/core/Scene.h"
#include "platform/headless/HeadlessPlatform.h"

#include <gtest/gtest.h>

namespace {
class CoinBurstTest : public testing::Test {
protected:
    lt::Entity& waypoint(lt::Vec3 position) {
        lt::Entity& point = scene.createEntity("Waypoint");
        point.setPosition(position);
        return point;
    }
    FlyCoin& coin(std::vector<lt::Vec3> path) {
        lt::Entity& entity = scene.createEntity("Coin");
        // Stays off until launch() or a burst turns it on, so no frame can move it before its path
        // is complete.
        entity.setActive(false);
        FlyCoin& fly = entity.addComponent<FlyCoin>();
        for (lt::Vec3 p : path)
            fly.path.emplace_back(waypoint(p));
        return fly;
    }
    void launch(FlyCoin& fly) {
        fly.entity().setActive(true);
        fly.StartFly();
    }
    void steps(int frames) {
        for (int i = 0; i < frames; ++i)
            scene.step();
    }
    lt::HeadlessPlatform platform;
    // Declared after the platform because it is built from the platform's services and has to be
    // destroyed before it.
    lt::Scene scene{platform.services()};
};

TEST_F(CoinBurstTest, ACoinWithTwoWaypointsFliesOneLegAndSwitchesOffOnArrival) {
    FlyCoin& fly = coin({{0, 0, 0}, {2, 0, 0}}); // 2 units at 20 a second: 0.1 s
    launch(fly);
    EXPECT_EQ(fly.speed, 20);
    EXPECT_FALSE(fly.stopFly);
    // A frame covers a third of a unit, so five frames give 1.67 of the 2 units and the sixth
    // arrives.
    steps(5);
    EXPECT_TRUE(fly.entity().activeSelf());
    steps(1);
    EXPECT_FALSE(fly.entity().activeSelf());
    EXPECT_TRUE(fly.stopFly);
    EXPECT_EQ(fly.speed, 0);
    EXPECT_EQ(fly.pathIndex, 0);
}

TEST_F(CoinBurstTest, ACoinCloseToAMiddleWaypointJumpsOntoIt) {
    FlyCoin& fly = coin({{0, 0, 0}, {0.7f, 0, 0}, {0.7f, 3, 0}}); // a third of a unit a frame
    launch(fly);
    steps(2); // 0.667 from the start: within 0.1 of the middle point
    EXPECT_EQ(fly.entity().position(), (lt::Vec3{0.7f, 0, 0}));
    EXPECT_EQ(fly.pathIndex, 1);
    EXPECT_EQ(fly.nextPos, (lt::Vec3{0.7f, 3, 0}));
    steps(1);
    EXPECT_FLOAT_EQ(fly.entity().position().y, 1.0f / 3);
}

TEST_F(CoinBurstTest, AtDoubleSpeedCoinsFlyTwiceAsFast) {
    scene.time().timeScale = 2;
    FlyCoin& fly = coin({{0, 0, 0}, {2, 0, 0}});
    launch(fly);
    // Three frames at double speed are 0.1 s of game time, enough for the leg that takes six at
    // normal speed.
    steps(3);
    EXPECT_FALSE(fly.entity().activeSelf());
}

TEST_F(CoinBurstTest, TheBurstStartsItsCoinsOneAfterAnotherInGameTime) {
    lt::Entity& host = scene.createEntity("Burst");
    GetCoinVfx& burst = host.addComponent<GetCoinVfx>();
    std::vector<FlyCoin*> coins;
    for (int i = 0; i < 3; ++i) {
        // Nine units last 27 frames, so the first coin is still flying when the third starts after
        // ten.
        coins.push_back(&coin({{0, 0, 0}, {0, 9, 0}}));
        burst.coinObjectList.emplace_back(*coins.back());
    }
    burst.SpawnCoinVfx();
    EXPECT_TRUE(coins[0]->entity().activeSelf());
    EXPECT_FALSE(coins[1]->entity().activeSelf());
    steps(4); // 0.067 s
    EXPECT_FALSE(coins[1]->entity().activeSelf());
    steps(1); // 0.083 s
    EXPECT_TRUE(coins[1]->entity().activeSelf());
    EXPECT_FALSE(coins[2]->entity().activeSelf());
    steps(4);
    EXPECT_FALSE(coins[2]->entity().activeSelf());
    steps(1);
    EXPECT_TRUE(coins[2]->entity().activeSelf());
    EXPECT_FALSE(coins[0]->stopFly);
}

TEST_F(CoinBurstTest, ASecondBurstRestartsAFlyingCoinFromItsFirstWaypoint) {
    lt::Entity& host = scene.createEntity("Burst");
    GetCoinVfx& burst = host.addComponent<GetCoinVfx>();
    FlyCoin& fly = coin({{0, 0, 0}, {0, 9, 0}});
    burst.coinObjectList.emplace_back(fly);
    burst.SpawnCoinVfx();
    // Six frames lift the coin about 2 units, so the zero position below shows a real restart.
    steps(6);
    ASSERT_GT(fly.entity().position().y, 1);
    burst.SpawnCoinVfx();
    EXPECT_EQ(fly.entity().position(), (lt::Vec3{0, 0, 0}));
    EXPECT_TRUE(fly.entity().activeSelf());
}
} // namespace

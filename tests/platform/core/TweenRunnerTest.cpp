/*
 * Checks that tweens started through a scene begin, ease, finish and die with their owner at the
 * right frames. Each test starts tweens whose setters write to a captured value, steps the scene
 * at 60 steps to the second, then compares that value or the completion callbacks.
 */
#include "platform/base/Color.h"
#include "platform/core/Scene.h"

#include <gtest/gtest.h>

namespace lt {
namespace {

class TweenRunnerTest : public ::testing::Test {
protected:
    void steps(int n) {
        for (int i = 0; i < n; ++i)
            scene.step();
    }
    Scene scene{Services{}};
    Entity& owner = scene.createEntity("owner");
    float alpha = 0;
};

TEST_F(TweenRunnerTest, ADelayedTweenBeginsAfterItsDelayAndEndsOnTime) {
    int completedAt = 0;
    // The delay takes 21 frames and the tween 15, so completion falls on frame 36.
    scene.tweens().value(owner, 0, 1, 0.25f, [this](float a) { alpha = a; }).setDelay(0.35f).onComplete([&] {
        completedAt = static_cast<int>(scene.time().frameCount);
    });
    steps(20);
    EXPECT_EQ(alpha, 0);
    steps(8); // frame 28: 0.1333 s into the tween
    // 28 / 60 is 0.4667 s; less the delay and divided by the duration, that gives about 0.467.
    EXPECT_NEAR(alpha, (28.0f / 60 - 0.35f) / 0.25f, 1e-4f);
    steps(20);
    EXPECT_EQ(alpha, 1);
    EXPECT_EQ(completedAt, 36); // 0.6 s
}

TEST_F(TweenRunnerTest, TwoTweensOnOneValueRunSideBySide) {
    int completions = 0;
    auto get = [this] { return alpha; };
    auto set = [this](float a) { alpha = a; };
    scene.tweens().to<float>(owner, get, set, 1.0f, 1.0f).onComplete([&] { ++completions; });
    scene.tweens().to<float>(owner, get, set, 10.0f, 0.5f).onComplete([&] { ++completions; });
    steps(30);
    EXPECT_FLOAT_EQ(alpha, 10.0f) << "the later tween wrote last at its end";
    // Once the shorter tween is done, the longer one goes on from the start it read itself, so it
    // still ends at 1 and not near 10.
    steps(30);
    EXPECT_FLOAT_EQ(alpha, 1.0f);
    EXPECT_EQ(completions, 2);
}

TEST_F(TweenRunnerTest, TweensReadTheirStartWhenTheyBegin) {
    owner.setPosition({1, 0, 0});
    // A relative target is added to the start, and the start is read only after the 0.1 s delay.
    // The move to x = 5 after one step therefore counts: (5, 0) + (0, 2) gives (5, 2).
    scene.tweens().move(owner, {0, 2, 0}, 0.5f).setRelative().setDelay(0.1f);
    scene.step();
    owner.setPosition({5, 0, 0});
    steps(60);
    EXPECT_EQ(owner.position(), Vec3(5, 2, 0));
}

TEST_F(TweenRunnerTest, ATweenEndsWithItsOwner) {
    Entity& doomed = scene.createEntity("doomed");
    bool completed = false;
    scene.tweens().value(doomed, 0, 1, 0.5f, [this](float a) { alpha = a; }).onComplete([&] {
        completed = true;
    });
    steps(10);
    // Frame 10 of 30, so the tween is cut off midway and its completion must not be called.
    scene.destroy(&doomed);
    steps(60);
    EXPECT_FALSE(completed);
    EXPECT_EQ(scene.tweens().activeCount(), 0u);
}

TEST_F(TweenRunnerTest, EasedColourReachesItsTarget) {
    Color colour{1, 1, 1, 1};
    scene.tweens()
        .to<Color>(
            owner, [&] { return colour; }, [&](Color c) { colour = c; }, Color{0, 0, 0, 0}, 0.2f)
        .setEase(Ease::OutQuad);
    steps(6);
    EXPECT_GT(colour.a, 0.0f);
    // At half time out-quad has covered 1 - 0.5 * 0.5 = 0.75, leaving alpha at 0.25; a linear
    // tween would still be at 0.5 and fail.
    EXPECT_LT(colour.a, 0.5f) << "out-quad is past half way at half time";
    steps(6);
    EXPECT_EQ(colour, (Color{0, 0, 0, 0}));
}

TEST_F(TweenRunnerTest, TimeScaleSpeedsTweensUp) {
    scene.time().timeScale = 2;
    bool done = false;
    scene.tweens().value(owner, 0, 1, 1.0f, [this](float a) { alpha = a; }).onComplete([&] { done = true; });
    // Half a second of steps at double speed covers the full 1 s.
    steps(30);
    EXPECT_TRUE(done);
}

} // namespace
} // namespace lt

/*
 * Runs particle effects inside a stepped scene and checks their motion, fading, emission and end.
 * A step lasts a sixtieth of a second, so expected values follow from frame counts. Playing emits
 * a first burst at once, before any step. Emitting and playing are separate states: an effect
 * keeps playing until its last particle is gone.
 */
#include "platform/render/ParticleEffect.h"

#include "platform/core/Scene.h"

#include <gtest/gtest.h>

namespace lt {
namespace {

class ParticleEffectTest : public ::testing::Test {
protected:
    // The defaults make the sums easy: a burst of 8, emission over after 0.2 seconds and each
    // particle gone after 0.5.
    ParticleEffect& effect(Vec3 at = {}) {
        auto& fx = scene.createEntity("fx").addComponent<ParticleEffect>();
        fx.entity().setPosition(at);
        fx.count = 8;
        fx.lifetime = 0.5f;
        fx.duration = 0.2f;
        fx.speed = 3;
        return fx;
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i)
            scene.step();
    }
    Scene scene{Services{}};
};

TEST_F(ParticleEffectTest, ABurstFliesOutFromTheEmitterAndDiesAfterItsLifetime) {
    ParticleEffect& fx = effect({1, 2});
    // Without spread all particles take the same path, and 90 degrees points straight up.
    fx.spread = 0;
    fx.direction = 90;
    fx.play();
    ASSERT_EQ(fx.particles().size(), 8u);
    EXPECT_EQ(fx.particles()[0].position, (Vec3{1, 2}));

    frames(15); // a quarter of a second
    EXPECT_NEAR(fx.particles()[0].position.x, 1, 1e-4);
    EXPECT_NEAR(fx.particles()[0].position.y, 2 + 3 * 0.25f, 1e-3);
    // The 0.2 seconds of emission are over after 0.25, but the particles still have half their
    // life left.
    EXPECT_FALSE(fx.isEmitting());
    EXPECT_TRUE(fx.isPlaying());

    // 31 frames in all, one more than the 30 that make up half a second, so rounding cannot leave
    // a particle alive.
    frames(16);
    EXPECT_TRUE(fx.particles().empty());
    EXPECT_FALSE(fx.isPlaying());
}

TEST_F(ParticleEffectTest, ColourAndSizeMoveFromStartToEndOverALife) {
    ParticleEffect& fx = effect();
    fx.startColor = {1, 0, 0, 1};
    fx.endColor = {0, 0, 1, 0};
    fx.startSize = 0.4f;
    fx.endSize = 0;
    fx.play();
    frames(15);
    const auto& p = fx.particles().front();
    // 15 frames are half of the 0.5 second life, so each value is midway between start and end.
    EXPECT_NEAR(fx.colorOf(p).r, 0.5f, 1e-3);
    EXPECT_NEAR(fx.colorOf(p).a, 0.5f, 1e-3);
    EXPECT_NEAR(fx.sizeOf(p), 0.2f, 1e-3);
}

TEST_F(ParticleEffectTest, ALoopingEmitterKeepsEmittingUntilStopped) {
    ParticleEffect& fx = effect();
    fx.loop = true;
    fx.count = 2;
    fx.emissionRate = 60;
    fx.lifetime = 10;
    fx.play();
    frames(30); // half a second: 2 per cycle start plus a steady 60 a second
    EXPECT_TRUE(fx.isEmitting());
    size_t emitted = fx.particles().size();
    // Cycles of 0.2 seconds start at 0, 0.2 and 0.4, each with a burst of 2, which makes 6. The
    // steady rate adds 60 * 0.5 = 30, giving 36. The long lifetime keeps all of them alive to be
    // counted.
    EXPECT_EQ(emitted, 2u + 2u * 2u + 30u);

    // Stopping ends only the emission; the live particles remain.
    fx.stop();
    frames(10);
    EXPECT_EQ(fx.particles().size(), emitted);
    EXPECT_TRUE(fx.isPlaying());
}

TEST_F(ParticleEffectTest, TheSameSeedGivesTheSameParticlesEveryRun) {
    ParticleEffect& a = effect();
    ParticleEffect& b = effect();
    a.play();
    b.play();
    frames(5);
    ASSERT_EQ(a.particles().size(), b.particles().size());
    for (size_t i = 0; i < a.particles().size(); ++i)
        EXPECT_EQ(a.particles()[i].position, b.particles()[i].position);
    EXPECT_NE(a.particles()[0].position, a.particles()[1].position); // but spread out
}

TEST_F(ParticleEffectTest, NeverHoldsMoreThanItsCap) {
    ParticleEffect& fx = effect();
    fx.maxParticles = 5;
    fx.play();
    fx.play();
    EXPECT_EQ(fx.particles().size(), 5u);
}

TEST_F(ParticleEffectTest, DeactivationClearsItAndPlayOnEnableStartsIt) {
    ParticleEffect& fx = effect();
    fx.playOnEnable = true;
    fx.play();
    fx.entity().setActive(false);
    EXPECT_FALSE(fx.isPlaying());
    fx.entity().setActive(true);
    EXPECT_TRUE(fx.isEmitting());
    // Eight and not sixteen: the earlier burst was cleared on deactivation.
    EXPECT_EQ(fx.particles().size(), 8u);
}

TEST_F(ParticleEffectTest, RunsOnGameTime) {
    ParticleEffect& fx = effect();
    fx.spread = 0;
    scene.time().timeScale = 2;
    fx.play();
    frames(6);
    // Six frames are 0.1 seconds, doubled by the time scale to 0.2, so at speed 3 the particle has
    // risen 0.6.
    EXPECT_NEAR(fx.particles()[0].position.y, 3 * 0.2f, 1e-3);
}

} // namespace
} // namespace lt

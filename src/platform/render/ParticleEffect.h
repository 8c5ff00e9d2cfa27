#pragma once

#include "platform/base/Color.h"
#include "platform/base/Vec3.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Random.h"
#include "platform/core/RecycledBlocks.h"
#include "platform/render/SpriteName.h"

#include <cstdint>
#include <vector>

namespace lt {

// A deterministic emitter stepped in game time: a burst of particles when a cycle starts,
// an optional steady stream during it, and optionally one cycle after another until
// stopped. Particles live in world space, so moving the emitter leaves them behind.
class ParticleEffect : public BehaviourOf<ParticleEffect> {
public:
    struct Particle {
        Vec3 position;
        Vec3 velocity;
        float age = 0;
    };
    // In recycled memory: an effect taken new from a pool, as a crowd's hits peak, fills its
    // list from blocks the fallen left.
    using Particles = std::vector<Particle, RecycledAllocator<Particle>>;

    SpriteName sprite;      // a name in the sprite manifest; empty draws plain squares
    int count = 12;         // particles emitted at once when a cycle starts
    float emissionRate = 0; // particles per second for the rest of the cycle
    float duration = 1;     // seconds of one cycle
    bool loop = false;      // a new cycle starts when one ends, until stopped
    bool playOnEnable = false;
    float lifetime = 0.5f; // seconds
    float speed = 2;       // world units per second
    float direction = 90;  // degrees from the x axis; 90 is up
    float spread = 360;    // degrees of the cone around the direction
    float gravity = 0;     // world units per second squared, pulling down
    Color startColor{};
    Color endColor{1, 1, 1, 0};
    float startSize = 0.2f; // world units
    float endSize = 0.05f;
    int sortingOrder = 0;
    std::uint64_t seed = 1;
    int maxParticles = 512; // live particles beyond this are not emitted

    // Starts a new cycle from the emitter's current position, also while one runs;
    // particles already in flight carry on.
    void play();
    // Ends emission; particles in flight live out their lifetime.
    void stop();
    void clear();
    // Emitting, or particles still in flight.
    bool isPlaying() const { return emitting_ || !particles_.empty(); }
    bool isEmitting() const { return emitting_; }

    const Particles& particles() const { return particles_; }
    Color colorOf(const Particle& particle) const;
    float sizeOf(const Particle& particle) const;

    void onEnable() override;
    void onDisable() override;
    void onUpdate() override;

private:
    void advance(float dt);
    void age(float dt);
    void emitDue(float dt);
    void emit(int howMany);
    float lifeFraction(const Particle& particle) const;

    Particles particles_;
    Random random_;
    std::uint64_t plays_ = 0;
    bool emitting_ = false;
    float cycleTime_ = 0;
    float emissionDebt_ = 0; // fractional particles owed by the steady stream
};

} // namespace lt

/*
 * Steps a burst and an optional stream of particles through game time. Each update ages the live
 * particles, then emits what the cycle owes, so new ones first move on the next update. stop()
 * only ends emission, while disabling also clears what is in flight. Colour and size are worked
 * out from age on request.
 */
#include "platform/render/ParticleEffect.h"

#include "platform/core/Entity.h"
#include "platform/core/GameTime.h"

#include <algorithm>
#include <cmath>

namespace lt {

void ParticleEffect::play() {
    // Each play draws its own sequence, so a replayed effect is the same run after run.
    random_.reseed(seed, plays_++);
    emitting_ = true;
    cycleTime_ = 0;
    emissionDebt_ = 0;
    emit(count);
}

void ParticleEffect::stop() {
    emitting_ = false;
}

void ParticleEffect::clear() {
    particles_.clear();
}

void ParticleEffect::onEnable() {
    if (playOnEnable) play();
}

void ParticleEffect::onDisable() {
    stop();
    clear();
}

void ParticleEffect::onUpdate() {
    advance(time().deltaTime);
}

void ParticleEffect::advance(float dt) {
    age(dt);
    if (emitting_) emitDue(dt);
}

void ParticleEffect::age(float dt) {
    for (Particle& p : particles_) {
        p.age += dt;
        // Velocity changes before position: with gravity 10, dt 0.1 and velocity.y 2, it drops to
        // 1 and the particle rises 0.1.
        p.velocity.y -= gravity * dt;
        p.position += p.velocity * dt;
    }
    std::erase_if(particles_, [this](const Particle& p) { return p.age >= lifetime; });
}

void ParticleEffect::emitDue(float dt) {
    cycleTime_ += dt;
    emissionDebt_ += emissionRate * dt;
    // The fraction carries over: rate 10 and dt 0.25 owe 2.5, so 2 go out now and 3 next time.
    int due = static_cast<int>(emissionDebt_);
    emissionDebt_ -= static_cast<float>(due);
    emit(due);
    if (cycleTime_ < duration) return;
    if (!loop) {
        emitting_ = false;
        return;
    }
    // Keeps the overshoot so cycles don't drift; several cycles passed in one step still give one
    // burst.
    cycleTime_ = duration > 0 ? std::fmod(cycleTime_, duration) : 0;
    emit(count);
}

void ParticleEffect::emit(int howMany) {
    constexpr float degToRad = 3.14159265358979323846f / 180.0f;
    Vec3 origin = entity().position();
    // Particles beyond the room left are dropped, not owed for later.
    int room = std::max(0, maxParticles - static_cast<int>(particles_.size()));
    for (int i = 0; i < std::min(howMany, room); ++i) {
        float angle = (direction + random_.range(-spread / 2, spread / 2)) * degToRad;
        particles_.push_back({origin, Vec3{std::cos(angle), std::sin(angle)} * speed, 0});
    }
}

float ParticleEffect::lifeFraction(const Particle& particle) const {
    // A lifetime of 0 counts as fully aged, which avoids dividing by zero.
    return lifetime > 0 ? std::clamp(particle.age / lifetime, 0.0f, 1.0f) : 1.0f;
}

Color ParticleEffect::colorOf(const Particle& particle) const {
    return Color::lerp(startColor, endColor, lifeFraction(particle));
}

float ParticleEffect::sizeOf(const Particle& particle) const {
    return startSize + (endSize - startSize) * lifeFraction(particle);
}

} // namespace lt

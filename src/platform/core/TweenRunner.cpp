#include "platform/core/TweenRunner.h"

#include "platform/core/Entity.h"
#include "platform/core/GameTime.h"

#include <algorithm>

namespace lt {

namespace {
// Durations are sums of float frame steps; without slack a 0.25 s tween would end a frame late.
constexpr double timeTolerance = 1e-6;
} // namespace

Tween& TweenRunner::add(Object& owner, std::unique_ptr<Tween> tween, float duration) {
    tween->owner_ = Ref<Object>(owner);
    tween->duration_ = duration;
    tween->createdFrame_ = time_.frameCount;
    Tween& added = *tween;
    (stepping_ ? added_ : tweens_).push_back(std::move(tween));
    return added;
}

Tween& TweenRunner::move(Entity& entity, Vec3 target, float duration) {
    return to<Vec3>(
        entity, [&entity] { return entity.position(); }, [&entity](Vec3 p) { entity.setPosition(p); }, target,
        duration);
}

Tween& TweenRunner::scale(Entity& entity, Vec3 target, float duration) {
    return to<Vec3>(
        entity, [&entity] { return entity.localScale(); }, [&entity](Vec3 s) { entity.setLocalScale(s); },
        target, duration);
}

Tween& TweenRunner::value(Object& owner, float from, float to, float duration,
                          std::function<void(float)> set) {
    return this->to<float>(
        owner, [from] { return from; }, std::move(set), to, duration);
}

// A tween whose owner is gone is dropped before it can touch its value. A new tween
// first advances in the frame after the one that made it, as a routine's wait does.
void TweenRunner::step() {
    stepping_ = true;
    for (auto& tween : tweens_) {
        if (!tween->owner_ || tween->createdFrame_ >= time_.frameCount) continue;
        tween->elapsed_ += time_.deltaTime;
        const double active = tween->elapsed_ - tween->delay_;
        if (active + timeTolerance < 0) continue;
        if (!tween->begun_) {
            tween->begun_ = true;
            tween->begin(tween->relative_);
        }
        const bool done = tween->duration_ <= 0 || active + timeTolerance >= tween->duration_;
        const float progress = done ? 1.0f : static_cast<float>(active / tween->duration_);
        tween->apply(applyEase(tween->ease_, progress));
        if (tween->onUpdate_ && tween->owner_) tween->onUpdate_();
        if (done) {
            if (tween->onComplete_ && tween->owner_) tween->onComplete_();
            tween->duration_ = -1; // marks it finished for the sweep below
        }
    }
    stepping_ = false;
    std::erase_if(tweens_, [](auto& t) { return !t->owner_ || t->duration_ < 0; });
    for (auto& tween : added_)
        tweens_.push_back(std::move(tween));
    added_.clear();
}

} // namespace lt

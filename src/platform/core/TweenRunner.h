#pragma once

#include "platform/base/Color.h"
#include "platform/base/Vec3.h"
#include "platform/core/Ease.h"
#include "platform/core/RecycledBlocks.h"
#include "platform/core/Ref.h"

#include <functional>
#include <memory>
#include <vector>

namespace lt {

class Entity;
struct GameTime;

// One running tween. Configure it right after creation; it begins (and reads its
// start value) when its delay is over, in the scene's tween step.
class Tween : public Recycled {
public:
    virtual ~Tween() = default;
    Tween& setEase(Ease ease) {
        ease_ = ease;
        return *this;
    }
    Tween& setDelay(float seconds) {
        delay_ = seconds;
        return *this;
    }
    // The target is an offset from the start value instead of an absolute value.
    Tween& setRelative(bool relative = true) {
        relative_ = relative;
        return *this;
    }
    Tween& onUpdate(std::function<void()> callback) {
        onUpdate_ = std::move(callback);
        return *this;
    }
    Tween& onComplete(std::function<void()> callback) {
        onComplete_ = std::move(callback);
        return *this;
    }

private:
    friend class TweenRunner;
    virtual void begin(bool relative) = 0;
    virtual void apply(float easedProgress) = 0;

protected:
    Ref<Object> owner_;
    float duration_ = 0;
    float delay_ = 0;
    double elapsed_ = 0;
    int64_t createdFrame_ = 0;
    Ease ease_ = Ease::Linear;
    bool relative_ = false;
    bool begun_ = false;
    std::function<void()> onUpdate_;
    std::function<void()> onComplete_;
};

// Runs every tween of a scene in game time. Tweens on the same value run side by
// side; only the owner's destruction ends a tween early.
class TweenRunner {
public:
    explicit TweenRunner(const GameTime& time) : time_(time) {}
    template <class V>
    Tween& to(Object& owner, std::function<V()> get, std::function<void(V)> set, V target, float duration) {
        auto tween = std::make_unique<ValueTween<V>>(std::move(get), std::move(set), target);
        return add(owner, std::move(tween), duration);
    }
    Tween& move(Entity& entity, Vec3 target, float duration);
    Tween& scale(Entity& entity, Vec3 target, float duration);
    Tween& value(Object& owner, float from, float to, float duration, std::function<void(float)> set);

    void step();
    size_t activeCount() const { return tweens_.size() + added_.size(); }

private:
    template <class V> class ValueTween : public Tween {
    public:
        ValueTween(std::function<V()> get, std::function<void(V)> set, V target)
            : get_(std::move(get)), set_(std::move(set)), to_(target) {}

    private:
        void begin(bool relative) override {
            from_ = get_();
            if constexpr (requires(V a) { a + a; })
                if (relative) to_ = from_ + to_;
        }
        void apply(float t) override { set_(lerp(from_, to_, t)); }
        static V lerp(V a, V b, float t) {
            if constexpr (std::is_same_v<V, Vec3>)
                return Vec3::lerp(a, b, t);
            else if constexpr (std::is_same_v<V, Color>)
                return Color::lerp(a, b, t);
            else
                return static_cast<V>(a + (b - a) * t);
        }
        std::function<V()> get_;
        std::function<void(V)> set_;
        V from_{};
        V to_{};
    };

    Tween& add(Object& owner, std::unique_ptr<Tween> tween, float duration);

    const GameTime& time_;
    std::vector<std::unique_ptr<Tween>> tweens_;
    std::vector<std::unique_ptr<Tween>> added_; // made by callbacks during a step; they join at its end
    bool stepping_ = false;
};

} // namespace lt

#pragma once

#include "platform/core/Component.h"
#include "platform/core/Routine.h"

#include <cstdint>
#include <functional>
#include <type_traits>
#include <typeinfo>

namespace lt {

class Scene;
struct GameTime;

// A game class driven by the scene's hooks. Each hook runs on the main loop only.
class Behaviour : public Component {
public:
    Behaviour() = default;
    Behaviour(const Behaviour& other) : Component(other), enabled_(other.enabled_) {}

    // Once, the first time the entity is active in the hierarchy (at once for an active entity).
    // May create entities.
    virtual void onCreate() {}
    // Once, before the first onUpdate, in the frame after creation. May touch anything.
    virtual void onStart() {}
    // Every frame while active and enabled, in creation order.
    // May touch anything; destroys apply at frame end.
    virtual void onUpdate() {}
    // When the behaviour becomes active and enabled (also on re-activation from a pool).
    // May touch anything but its parent's children, which are being walked.
    virtual void onEnable() {}
    // When it stops being active and enabled. Its routines have been stopped if the entity went inactive.
    virtual void onDisable() {}
    // When this entity's collider began to overlap other's, after the physics step.
    // May destroy or move things.
    virtual void onTrigger(Entity& /*other*/) {}
    // Application went to the background (true) or came back (false).
    virtual void onApplicationPause(bool /*paused*/) {}
    // Application gained (true) or lost (false) focus.
    virtual void onApplicationFocus(bool /*focused*/) {}
    // Application is about to quit.
    virtual void onApplicationQuit() {}
    // The entity is being removed at the end of the frame. Must not create entities.
    virtual void onDestroy() {}

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    bool isActiveAndEnabled() const;
    bool started() const { return started_; }

    const GameTime& time() const;

    // Runs the routine now until its first wait; it then resumes from the scene's routine step.
    void startRoutine(Routine routine);
    void stopAllRoutines();
    WaitSeconds wait(float seconds) const { return WaitSeconds{seconds}; }
    WaitCondition waitUntil(std::function<bool()> condition) const {
        return WaitCondition{std::move(condition)};
    }
    WaitFrame nextFrame() const { return {}; }

    void attached() override;
    // Stops its routines: the scheduler takes a routine not stopped to have its behaviour.
    void detached() final;
    Behaviour* asBehaviour() override { return this; }

protected:
    // Whether onUpdate may do anything; asked once, as the behaviour joins the scene.
    virtual bool hasUpdate() const { return true; }

private:
    friend class Scene;
    friend class Entity;
    friend class RoutineScheduler;
    bool enabled_ = true;
    bool created_ = false;
    bool started_ = false;
    bool live_ = false;               // what onEnable / onDisable last reported
    uint32_t routineCount_ = 0;       // routines started and not yet freed
    uint64_t firstRoutineSerial_ = 0; // at most that of each routine counted
    size_t walkSlot_ = 0;             // place in the scene's list of behaviours
    size_t startSlot_ = 0;            // place in the scene's list of those not started yet
    size_t updateSlot_ = 0;           // place in the scene's list of those with an onUpdate
    bool updates_ = false;            // in that list
};

// Gives a behaviour class its clone, and tells the scene whether the class has an every-frame
// hook: a crowd's behaviours without one are left out of the frame's walk.
template <class Derived> class BehaviourOf : public Cloneable<Derived, Behaviour> {
public:
    using Cloneable<Derived, Behaviour>::Cloneable;

protected:
    // A class made from Derived may bring its own onUpdate, so only Derived itself is vouched for.
    bool hasUpdate() const override {
        return typeid(*this) != typeid(Derived) ||
               !std::is_same_v<decltype(&Derived::onUpdate), void (Behaviour::*)()>;
    }
};

} // namespace lt

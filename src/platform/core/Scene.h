#pragma once

#include "platform/core/Entity.h"
#include "platform/core/GameTime.h"
#include "platform/core/ObjectPool.h"
#include "platform/core/ObjectRegistry.h"
#include "platform/core/RoutineScheduler.h"
#include "platform/core/TweenRunner.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/services/Services.h"

#include <memory>
#include <vector>

namespace lt {

class Behaviour;

// The one scene: owns the root entities and runs the frame in a fixed order:
//   events (by the backend) -> first-frame hooks -> every-frame hooks -> physics and trigger
//   contacts -> routines -> tweens -> removal of destroyed entities.
class Scene : public ObjectRegistry {
public:
    explicit Scene(Services services);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    Entity& createEntity(std::string name = {}, Entity* parent = nullptr);
    // A deep copy (children, components with their fields) placed at a world position.
    // The copy's root is active whatever the template's own flag, so templates stay inactive.
    Entity& instantiate(const Entity& original, Vec3 position, Entity* parent = nullptr);
    // Takes effect at the end of the frame. Null or an already destroyed entity does nothing.
    void destroy(Entity* entity);
    void destroy(Component* component);
    Entity* find(std::string_view path) const;
    const Entity::Children& roots() const { return roots_; }
    size_t entityCount() const;

    void step();
    // The frame's physics alone: colliders follow their entities; every pair that began to
    // overlap calls onTrigger on the behaviours of both entities, once, pair by pair in
    // registration order of the pair's earlier collider, whose entity hears first. A side is
    // skipped when either collider stopped taking part meanwhile (its entity destroyed,
    // deactivated or the collider disabled by an earlier hook).
    void stepPhysics();
    void sendPause(bool paused);
    void sendFocus(bool focused);
    void sendQuit();

    GameTime& time() { return time_; }
    const GameTime& time() const { return time_; }
    RoutineScheduler& routines() { return routines_; }
    TweenRunner& tweens() { return tweens_; }
    PhysicsWorld& physics() { return physics_; }
    ObjectPool& pool() { return pool_; }
    const Services& services() const { return services_; }

private:
    friend class Entity;
    friend class Behaviour;
    Entity& makeEntity(std::string name, Entity* parent, bool activeSelf);
    void adoptComponent(Component& component);
    void refreshBehaviour(Behaviour& behaviour);
    void cloneChildren(const Entity& original, Entity& copy);
    void hearContact(uint32_t self, uint32_t other);
    void flushComponents();
    void startPending();
    void keepUnstarted(Behaviour& behaviour, size_t slot);
    void updateAll();
    void flushDestroyed();
    void tearDown(Entity& entity);
    template <class Hook> void forEachLiveBehaviour(const std::vector<Behaviour*>& list, Hook hook);
    void forgetBehaviour(Behaviour& behaviour);
    void compactBehaviours();

    Services services_;
    GameTime time_;
    Entity::Children roots_;
    std::vector<Behaviour*> behaviours_; // creation order; null where one was freed
    bool behaviourHoles_ = false;
    std::vector<Behaviour*> unstarted_; // creation order; null where one started or was freed
    std::vector<Behaviour*> updaters_;  // those with an onUpdate, creation order; null where freed
    std::vector<Entity*> doomed_;
    std::vector<Component*> doomedComponents_;
    std::vector<Behaviour*> listeners_; // reused for each side of a contact
    bool inContacts_ = false;
    RoutineScheduler routines_;
    TweenRunner tweens_;
    PhysicsWorld physics_;
    ObjectPool pool_;
};

} // namespace lt

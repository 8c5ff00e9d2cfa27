/*
 * Hands out instances of a template and takes them back for reuse: take() wakes an idle instance
 * or makes a new one, and giveBack() switches it off and files it under its template.
 */
#include "platform/core/ObjectPool.h"

#include "platform/core/Entity.h"
#include "platform/core/Scene.h"

namespace lt {

// Slot 3 with generation 2 gives 0x0000000300000002; an object that later reuses the slot has
// another generation, so an old record does not match it.
uint64_t ObjectPool::keyOf(const Entity& instance) {
    return static_cast<uint64_t>(instance.slotIndex()) << 32 | instance.slotGeneration();
}

Entity& ObjectPool::take(const Entity& original, Vec3 position) {
    auto& idle = idle_[&original].instances;
    while (!idle.empty()) {
        Ref<Entity> candidate = idle.back();
        idle.pop_back();
        if (Entity* instance = candidate.get(); instance && !instance->destroyed()) {
            // Placed before it is switched on, so onEnable already sees the new position.
            instance->setPosition(position);
            instance->setActive(true);
            return *instance;
        }
    }
    Entity& created = scene_.instantiate(original, position);
    originOf_[keyOf(created)] = &original;
    return created;
}

void ObjectPool::giveBack(Entity& instance) {
    auto origin = originOf_.find(keyOf(instance));
    if (origin == originOf_.end() || !instance.activeSelf()) return; // not ours, or already back
    instance.setActive(false);
    idle_[origin->second].instances.push_back(Ref<Entity>(instance));
}

size_t ObjectPool::idleCount(const Entity& original) const {
    auto it = idle_.find(&original);
    if (it == idle_.end()) return 0;
    size_t count = 0;
    for (const auto& ref : it->second.instances)
        count += static_cast<bool>(ref);
    return count;
}

} // namespace lt

#pragma once

#include "platform/base/Vec3.h"
#include "platform/core/Ref.h"

#include <unordered_map>
#include <vector>

namespace lt {

class Entity;
class Scene;

// Reusable instances of templates. A taken instance is active and placed; its
// behaviours re-initialise in onEnable. A returned one is inactive and kept.
class ObjectPool {
public:
    explicit ObjectPool(Scene& scene) : scene_(scene) {}

    Entity& take(const Entity& original, Vec3 position);
    void giveBack(Entity& instance);
    size_t idleCount(const Entity& original) const;

private:
    static uint64_t keyOf(const Entity& instance);
    struct Idle {
        std::vector<Ref<Entity>> instances;
    };
    Scene& scene_;
    std::unordered_map<const Entity*, Idle> idle_;
    std::unordered_map<uint64_t, const Entity*> originOf_; // instance slot key -> its template
};

} // namespace lt

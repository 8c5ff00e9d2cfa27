#pragma once

#include "platform/base/Vec3.h"
#include "platform/core/RecycledBlocks.h"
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
    // The lists grow by an instance whenever more are out at once than ever before, as a
    // crowd's shots, hits and drops peak: recycled memory, as the instances' own.
    struct Idle {
        std::vector<Ref<Entity>, RecycledAllocator<Ref<Entity>>> instances;
    };
    using Origins = std::unordered_map<uint64_t, const Entity*, std::hash<uint64_t>, std::equal_to<uint64_t>,
                                       RecycledAllocator<std::pair<const uint64_t, const Entity*>>>;
    Scene& scene_;
    std::unordered_map<const Entity*, Idle> idle_;
    Origins originOf_; // instance slot key -> its template
};

} // namespace lt

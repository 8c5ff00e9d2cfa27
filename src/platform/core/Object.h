#pragma once

#include "platform/core/RecycledBlocks.h"

#include <cstdint>

namespace lt {

class Scene;
class ObjectRegistry;

// Anything a Ref can point at: entities and their components. The scene gives each
// live object a slot; the slot's generation changes when the object goes away.
class Object : public Recycled {
public:
    Object() = default;
    // A copy is a new object: it gets its own slot when it joins a scene.
    Object(const Object&) : Recycled() {}
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;

    Scene& scene() const { return *scene_; }
    const ObjectRegistry* registry() const { return registry_; }
    uint32_t slotIndex() const { return slot_; }
    uint32_t slotGeneration() const { return generation_; }
    bool registered() const { return registry_ != nullptr; }

private:
    friend class ObjectRegistry;
    Scene* scene_ = nullptr;
    ObjectRegistry* registry_ = nullptr;
    uint32_t slot_ = 0;
    uint32_t generation_ = 0;
};

} // namespace lt

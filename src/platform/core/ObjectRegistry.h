#pragma once

#include "platform/core/Object.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace lt {

// Slots of live objects. A slot's generation moves on when its object is released,
// so an old handle no longer matches.
class ObjectRegistry {
public:
    Object* lookup(uint32_t slot, uint32_t generation) const {
        return slot < slots_.size() && slots_[slot].generation == generation ? slots_[slot].object : nullptr;
    }

protected:
    void registerObject(Object& object, Scene& scene);
    void releaseObject(Object& object);

private:
    struct Slot {
        Object* object = nullptr;
        uint32_t generation = 1;
    };
    std::vector<Slot> slots_;
    std::vector<uint32_t> freeSlots_;
};

} // namespace lt

/*
 * Gives live objects numbered slots and takes the slots back, reusing freed ones before the table
 * grows.
 */
#include "platform/core/ObjectRegistry.h"

namespace lt {

void ObjectRegistry::registerObject(Object& object, Scene& scene) {
    uint32_t index;
    if (freeSlots_.empty()) {
        index = static_cast<uint32_t>(slots_.size());
        slots_.push_back({});
    } else {
        index = freeSlots_.back();
        freeSlots_.pop_back();
    }
    slots_[index].object = &object;
    object.scene_ = &scene;
    object.registry_ = this;
    object.slot_ = index;
    object.generation_ = slots_[index].generation;
}

void ObjectRegistry::releaseObject(Object& object) {
    if (object.registry_ != this) return;
    Slot& slot = slots_[object.slot_];
    slot.object = nullptr;
    // A handle made at generation 1 fails lookup once this makes it 2, even after the slot holds a
    // new object.
    ++slot.generation;
    freeSlots_.push_back(object.slot_);
    object.registry_ = nullptr;
}

} // namespace lt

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
    ++slot.generation;
    // Free slots never outnumber slots: room for all of them, taken as the slots grow, keeps
    // a crowd that dies and spawns from allocating here.
    if (freeSlots_.capacity() < slots_.size()) freeSlots_.reserve(slots_.capacity());
    freeSlots_.push_back(object.slot_);
    object.registry_ = nullptr;
}

} // namespace lt

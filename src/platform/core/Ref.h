#pragma once

#include "platform/core/Assert.h"
#include "platform/core/ObjectRegistry.h"

#include <type_traits>

namespace lt {

// A handle to an entity or component that reads as empty once its object is gone,
// so "does it still exist" is one test and a list of refs to dead things is harmless.
template <class T> class Ref {
public:
    Ref() = default;
    Ref(T* object) {
        if (object && object->registered()) {
            registry_ = object->registry();
            slot_ = object->slotIndex();
            generation_ = object->slotGeneration();
        }
    }
    Ref(T& object) : Ref(&object) {}
    template <class U>
    requires std::is_base_of_v<T, U> Ref(const Ref<U>& other) : Ref(other.get()) {}

    T* get() const { return registry_ ? static_cast<T*>(registry_->lookup(slot_, generation_)) : nullptr; }
    // Reaching through an empty handle is a wiring fault; test the handle first where it may be empty.
    T* operator->() const { return checked(); }
    T& operator*() const { return *checked(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& o) const {
        return registry_ == o.registry_ && slot_ == o.slot_ && generation_ == o.generation_;
    }
    void reset() { registry_ = nullptr; }

private:
    T* checked() const {
        T* object = get();
        LT_ASSERT(object, "the handle is empty: its object was never set or is gone");
        return object;
    }

    const ObjectRegistry* registry_ = nullptr;
    uint32_t slot_ = 0;
    uint32_t generation_ = 0;
};

} // namespace lt

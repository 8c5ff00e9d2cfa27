#pragma once

#include "platform/core/Object.h"

#include <memory>
#include <type_traits>

namespace lt {

class Behaviour;
class Entity;

// One address per component class, naming it for Component::as.
template <class T> inline constexpr char componentKey = 0;

// Something attached to an entity: a behaviour, a collider, a sprite. Components are
// owned by their entity and cloned with it.
class Component : public Object {
public:
    Component() = default;
    Component(const Component& other) : Object(other) {}

    Entity& entity() const { return *entity_; }
    virtual std::unique_ptr<Component> clone() const = 0;
    // The behaviour this component is, if it is one: asked on every contact and removal,
    // where a dynamic_cast would cost more than the hook.
    virtual Behaviour* asBehaviour() { return nullptr; }
    // This component as a T, or null. A class that is Cloneable under its own name is found
    // by comparing addresses along its chain of Cloneable bases; searching a crowd's entities
    // by class is a hot path, and a dynamic_cast compares class names. Other classes, such as
    // abstract bases, are found by dynamic_cast.
    template <class T> T* as() {
        if constexpr (requires { typename T::ClonedType; }) {
            if constexpr (std::is_same_v<typename T::ClonedType, T>)
                return static_cast<T*>(asKeyed(&componentKey<T>));
            else
                return dynamic_cast<T*>(this);
        } else {
            return dynamic_cast<T*>(this);
        }
    }

    // Runs when the component has joined its entity (and the scene). May not add or remove components.
    virtual void attached() {}
    // Runs once when the component is about to be freed, before its slot is released.
    virtual void detached() {}
    // Runs when its entity or one above it turns active or inactive, is destroyed or moves
    // under another parent. May touch only the component itself.
    virtual void placementChanged() {}

protected:
    // This component as the Cloneable class of key, when it is one; else null.
    virtual void* asKeyed(const void* /*key*/) { return nullptr; }

private:
    friend class Entity;
    Entity* entity_ = nullptr;
};

// Gives a component class its clone: a copy of every field.
template <class Derived, class Base = Component> class Cloneable : public Base {
public:
    using Base::Base;
    using ClonedType = Derived;
    std::unique_ptr<Component> clone() const override {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }

protected:
    void* asKeyed(const void* key) override {
        return key == &componentKey<Derived> ? static_cast<Derived*>(this) : Base::asKeyed(key);
    }
};

} // namespace lt

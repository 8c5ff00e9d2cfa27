#pragma once

#include "platform/core/Object.h"

#include <memory>

namespace lt {

class Behaviour;
class Entity;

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

    // Runs when the component has joined its entity (and the scene). May not add or remove components.
    virtual void attached() {}
    // Runs once when the component is about to be freed, before its slot is released.
    virtual void detached() {}

private:
    friend class Entity;
    Entity* entity_ = nullptr;
};

// Gives a component class its clone: a copy of every field.
template <class Derived, class Base = Component> class Cloneable : public Base {
public:
    using Base::Base;
    std::unique_ptr<Component> clone() const override {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }
};

} // namespace lt

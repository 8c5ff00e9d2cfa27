#pragma once

#include "platform/physics/ColliderShape.h"

#include <cstdint>

namespace lt {

class PhysicsWorld;

// What a physics world asks of a body at every step and query. The world knows nothing
// else of it: whatever owns the body turns its contacts into hooks.
class PhysicsBody {
public:
    struct Sample {
        ColliderShape shape;
        int layer = 0;
        bool isTrigger = true;
        const void* owner = nullptr; // bodies of one owner never touch each other
    };

    PhysicsBody() = default;
    // A copy is in no world until it is added to one.
    PhysicsBody(const PhysicsBody&) {}
    PhysicsBody& operator=(const PhysicsBody&) = delete;

    // Whether the body takes part in contacts and queries now. A body that can stop taking
    // part says so through participationMayChange as it does.
    virtual bool participates() const = 0;
    // Whether it takes part now and, if so, where it lies and whom it meets, written into out
    // (left as it was otherwise): one call a body is all a step and a query ask of a crowd.
    virtual bool sample(Sample& out) const = 0;

    bool inWorld() const { return world_ != nullptr; }

protected:
    ~PhysicsBody() = default;
    // Leaves every contact: taking part again while still overlapping, it begins them anew.
    void leaveContacts();
    // To be called whenever the body may stop taking part: between a step and its end, the
    // world drops the contacts of such bodies alone.
    void participationMayChange();

private:
    friend class PhysicsWorld;
    PhysicsWorld* world_ = nullptr;
    uint32_t index_ = 0; // place in the world's registration list
    bool leftContacts_ = false;
};

} // namespace lt

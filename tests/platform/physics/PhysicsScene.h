#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Collider.h"
#include "platform/core/Entity.h"
#include "platform/core/Scene.h"
#include "platform/headless/HeadlessPlatform.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace lt {

// Writes every trigger contact its entity hears into a shared log as "self>other",
// then runs an optional reaction, as a game behaviour would.
class ContactRecorder : public BehaviourOf<ContactRecorder> {
public:
    std::vector<std::string>* log = nullptr;
    std::function<void(Entity& self, Entity& other)> reaction;

    void onTrigger(Entity& other) override {
        log->push_back(entity().name + ">" + other.name);
        if (reaction) reaction(entity(), other);
    }
};

// The smallest scene for contacts: named entities with one collider and a recorder each.
class PhysicsScene : public ::testing::Test {
protected:
    HeadlessPlatform platform;
    Scene scene{platform.services()};
    std::vector<std::string> log;

    Entity& circle(const std::string& name, Vec3 at, float radius = 0.1f, bool trigger = true) {
        Entity& e = listening(name, at);
        auto& c = e.addComponent<CircleCollider>();
        c.radius = radius;
        c.isTrigger = trigger;
        return e;
    }
    Entity& box(const std::string& name, Vec3 at, Vec3 size = {0.5f, 0.5f, 0}, bool trigger = false) {
        Entity& e = listening(name, at);
        auto& c = e.addComponent<BoxCollider>();
        c.size = size;
        c.isTrigger = trigger;
        return e;
    }
    static Collider& colliderOf(Entity& e) { return *e.getComponent<Collider>(); }
    static ContactRecorder& recorderOf(Entity& e) { return *e.getComponent<ContactRecorder>(); }

    // What was heard since the last call.
    std::vector<std::string> heard() {
        std::vector<std::string> out;
        out.swap(log);
        return out;
    }
    std::vector<std::string> stepAndHear() {
        scene.step();
        return heard();
    }

private:
    Entity& listening(const std::string& name, Vec3 at) {
        Entity& e = scene.createEntity(name);
        e.setPosition(at);
        e.addComponent<ContactRecorder>().log = &log;
        return e;
    }
};

using Heard = std::vector<std::string>;

} // namespace lt

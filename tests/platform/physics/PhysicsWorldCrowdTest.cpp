#include "platform/physics/PhysicsWorld.h"

#include "support/CaseName.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <set>
#include <utility>
#include <vector>

// A roaming crowd stepped frame after frame, its begins checked against every pair tested
// one by one, while some of its bodies move in ways the world's lists must follow.
namespace lt {
namespace {

class Roamer final : public PhysicsBody {
public:
    ColliderShape shape;
    bool isTrigger = false;
    bool out = false;

    bool participates() const override { return !out; }
    bool sample(Sample& s) const override {
        if (out) return false;
        s = {shape, 0, isTrigger, this};
        return true;
    }
    void takeOut() {
        out = true;
        participationMayChange();
    }
    void leave() { leaveContacts(); }
};

using Pair = std::pair<const Roamer*, const Roamer*>;

// What the world should report, worked out pair by pair: bodies in registration order, and
// the pairs overlapping after the last step.
class Reference {
public:
    std::vector<Roamer*> registered;
    std::set<Pair> before;

    void forget(const Roamer* body) {
        std::erase_if(before, [body](const Pair& p) { return p.first == body || p.second == body; });
    }
    void reRegister(Roamer* body) {
        std::erase(registered, body);
        registered.push_back(body);
        forget(body);
    }
    std::vector<Pair> begins() {
        std::set<Pair> now;
        std::vector<Pair> begun;
        for (size_t i = 0; i < registered.size(); ++i)
            for (size_t j = i + 1; j < registered.size(); ++j) {
                const Roamer *a = registered[i], *b = registered[j];
                if (a->out || b->out || !(a->isTrigger || b->isTrigger)) continue;
                if (!a->shape.bounds().overlaps(b->shape.bounds()) || !a->shape.overlaps(b->shape)) continue;
                now.insert({a, b});
                if (!before.count({a, b})) begun.push_back({a, b});
            }
        before = std::move(now);
        return begun;
    }
};

// What happens to every third body of the crowd at a frame; the others drift.
struct Fate {
    const char* name;
    std::function<void(Roamer&, PhysicsWorld&, Reference&, int frame, std::mt19937&)> apply;
};

void PrintTo(const Fate& f, std::ostream* out) {
    *out << f.name;
}

// Half the side of the crowd's field: a dense crowd meets at every step, a scattered one
// now and then.
constexpr float denseField = 3, scatteredField = 12;

void drift(Roamer& body, std::mt19937& random, float step) {
    std::uniform_real_distribution<float> along(-step, step);
    body.shape.x += along(random);
    body.shape.y += along(random);
}

const Fate fates[] = {
    {"StaysInItsCells", [](Roamer&, PhysicsWorld&, Reference&, int, std::mt19937&) {}},
    {"LeavesItsCells", [](Roamer& b, PhysicsWorld&, Reference&, int, std::mt19937& r) { drift(b, r, 0.8f); }},
    {"TeleportedFarAndBack",
     [](Roamer& b, PhysicsWorld&, Reference&, int frame, std::mt19937&) {
         b.shape.x += frame % 4 == 0 ? 1000.0f : frame % 4 == 1 ? -1000.0f : 0.0f;
     }},
    {"TakenOutAndBack",
     [](Roamer& b, PhysicsWorld&, Reference&, int frame, std::mt19937&) {
         if (frame % 3 == 0)
             b.takeOut();
         else
             b.out = false;
     }},
    {"LeavesItsContacts",
     [](Roamer& b, PhysicsWorld&, Reference& ref, int frame, std::mt19937&) {
         if (frame % 2 != 0) return;
         b.leave();
         ref.forget(&b);
     }},
    {"RemovedAndAddedAgain",
     [](Roamer& b, PhysicsWorld& world, Reference& ref, int frame, std::mt19937&) {
         if (frame % 3 != 0) return;
         world.remove(b);
         world.add(b);
         ref.reRegister(&b);
     }},
};

class PhysicsWorldCrowd : public ::testing::TestWithParam<Fate> {
protected:
    std::vector<Roamer> bodies = std::vector<Roamer>(150); // outlive the world
    PhysicsWorld world;
    Reference reference;
    std::mt19937 random{7};

    void place(float field) {
        std::uniform_real_distribution<float> place(-field, field), size(0.1f, 0.5f);
        for (size_t i = 0; i < bodies.size(); ++i) {
            Roamer& body = bodies[i];
            body.isTrigger = i % 2 == 0;
            body.shape =
                body.isTrigger
                    ? ColliderShape::circle(place(random), place(random), size(random) / 2)
                    : ColliderShape::box(place(random), place(random), size(random) / 2, size(random) / 2);
            world.add(body);
            reference.registered.push_back(&body);
        }
    }

    std::vector<Pair> step() {
        std::vector<Pair> begun;
        for (const auto& begin : world.step())
            begun.push_back({static_cast<const Roamer*>(world.participant(begin.first)),
                             static_cast<const Roamer*>(world.participant(begin.second))});
        world.endStep();
        return begun;
    }

    // Steps the crowd, checking each step's begins, and returns how many there were.
    long stepAndCompare() {
        long begins = 0;
        for (int frame = 0; frame < 40; ++frame) {
            for (size_t i = 0; i < bodies.size(); ++i) {
                if (i % 3 == 0)
                    GetParam().apply(bodies[i], world, reference, frame, random);
                else
                    drift(bodies[i], random, 0.05f);
            }
            const std::vector<Pair> expected = reference.begins();
            EXPECT_EQ(step(), expected) << "frame " << frame;
            begins += static_cast<long>(expected.size());
        }
        return begins;
    }
};

TEST_P(PhysicsWorldCrowd, BeginsAreEveryPairThatStartedToOverlapInRegistrationOrder) {
    place(denseField);
    EXPECT_GT(stepAndCompare(), 100); // the crowd is dense enough to meet often
}

// With far fewer contacts than bodies, the contacts are sorted without counting them by body.
TEST_P(PhysicsWorldCrowd, BeginsOfAScatteredCrowdToo) {
    place(scatteredField);
    EXPECT_GT(stepAndCompare(), 5); // still, some meet
}

INSTANTIATE_TEST_SUITE_P(Table, PhysicsWorldCrowd, ::testing::ValuesIn(fates), CaseName());

} // namespace
} // namespace lt

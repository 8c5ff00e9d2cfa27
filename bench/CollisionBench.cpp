#include "platform/physics/PhysicsWorld.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <random>
#include <vector>

// Our contact finder beside Box2D's dynamic tree and Box2D's world with sensors, on one
// roaming scene: 500 enemies (boxes 0.3 to 0.6 across) wandering the 6 x 11 field and 300
// shots (trigger circles) crossing it, each relaunched from a random place when it leaves
// the field or after 8 frames of flight. All three see the same positions every frame and
// must report the same begins; it prints the time per frame (minimum and median of 10
// rounds, the three interleaved) and the ratios.
namespace {

using Clock = std::chrono::steady_clock;
using Pair = uint64_t; // shot << 32 | enemy

constexpr int enemyCount = 500, shotCount = 300;
constexpr float halfWidth = 3.0f, halfHeight = 5.5f;
constexpr float shotRadius = 0.08f;
constexpr int rounds = 10, framesPerRound = 200, warmUpFrames = 100;

// The vectors are filled in the constructor and don't grow afterwards, so the systems can keep
// pointers into them. Copies stay in step only while they draw the same random numbers in the same
// order.
struct Field {
    std::vector<lt::ColliderShape> enemies, shots;
    std::vector<float> evx, evy, svx, svy;
    std::vector<int> flown;
    std::mt19937 random{42};

    Field() {
        std::uniform_real_distribution<float> size(0.3f, 0.6f), unit(-1, 1);
        for (int i = 0; i < enemyCount; ++i) {
            enemies.push_back(lt::ColliderShape::box(halfWidth * unit(random), halfHeight * unit(random),
                                                     size(random) / 2, size(random) / 2));
            evx.push_back(0.02f * unit(random));
            evy.push_back(0.02f * unit(random));
        }
        for (int i = 0; i < shotCount; ++i) {
            // Directions are spread evenly over the circle: shot 75 of 300 gets a quarter turn and
            // flies straight up at 0.1 a frame.
            const float angle = 6.2831853f * static_cast<float>(i) / shotCount;
            shots.push_back(lt::ColliderShape::circle(0, 0, shotRadius));
            svx.push_back(0.1f * std::cos(angle));
            svy.push_back(0.1f * std::sin(angle));
            flown.push_back(i % 8);
            relaunch(i);
        }
    }
    void relaunch(int i) {
        std::uniform_real_distribution<float> x(-halfWidth, halfWidth), y(-halfHeight, halfHeight);
        shots[i].x = x(random);
        shots[i].y = y(random);
        flown[i] = 0;
    }
    void move() {
        for (int i = 0; i < enemyCount; ++i) {
            lt::ColliderShape& e = enemies[i];
            e.x += evx[i];
            e.y += evy[i];
            // Only the velocity turns; the enemy stays outside for this frame. From 2.99 at 0.02
            // it reaches 3.01, flips, and is back at 2.99 on the next move.
            if (std::fabs(e.x) > halfWidth) evx[i] = -evx[i];
            if (std::fabs(e.y) > halfHeight) evy[i] = -evy[i];
        }
        for (int i = 0; i < shotCount; ++i) {
            lt::ColliderShape& s = shots[i];
            s.x += svx[i];
            s.y += svy[i];
            // The increment stands first because || stops at the first true test, and the count
            // must rise on every move. After a relaunch, seven moves keep the shot flying and the
            // eighth relaunches it, at most 0.7 from its start until then.
            if (++flown[i] >= 8 || std::fabs(s.x) > halfWidth || std::fabs(s.y) > halfHeight) relaunch(i);
        }
    }
};

// With the shot in the high half, pairs sort by shot and then by enemy. The cast comes before the
// shift, as shifting a 32-bit value by 32 is undefined. Shot 2 with enemy 5 gives 2 * 2^32 + 5 =
// 8589934597.
Pair pairOf(uint32_t shot, uint32_t enemy) {
    return (static_cast<uint64_t>(shot) << 32) | enemy;
}

// Begins from this frame's touching pairs and the last frame's, both sorted.
void beginsOf(const std::vector<Pair>& now, const std::vector<Pair>& before, std::vector<Pair>& begins) {
    // The inserter only appends, so old contents must go first. With now {3, 7} and before {7, 9}
    // the result is {3}: 7 was touching already and 9 has ended.
    begins.clear();
    std::set_difference(now.begin(), now.end(), before.begin(), before.end(), std::back_inserter(begins));
}

// --- ours
class FieldBody : public lt::PhysicsBody {
public:
    const lt::ColliderShape* shape = nullptr;
    int layer = 0;
    bool participates() const override { return true; }
    bool sample(Sample& out) const override {
        out = {*shape, layer, layer == 1, this};
        return true;
    }
};

class Ours {
public:
    explicit Ours(const Field& field) : bodies_(enemyCount + shotCount) {
        world_.setLayerCollision(0, 0, false);
        world_.setLayerCollision(1, 1, false);
        for (int i = 0; i < enemyCount; ++i) {
            bodies_[i].shape = &field.enemies[i];
            world_.add(bodies_[i]);
        }
        for (int i = 0; i < shotCount; ++i) {
            bodies_[enemyCount + i].shape = &field.shots[i];
            bodies_[enemyCount + i].layer = 1;
            world_.add(bodies_[enemyCount + i]);
        }
    }
    void step(std::vector<Pair>& begins) {
        begins.clear();
        for (const auto& begin : world_.step()) // enemies joined first, so they come first
            begins.push_back(pairOf(begin.second - enemyCount, begin.first));
        world_.endStep();
    }

private:
    // Members are destroyed in reverse order, so the world must stay declared after the bodies.
    std::vector<FieldBody> bodies_; // outlive the world, which lets go of them as it ends
    lt::PhysicsWorld world_;
};

// Serves boxes and circles alike, so a circle's half sizes must hold its radius.
b2AABB boundsOf(const lt::ColliderShape& s) {
    b2AABB box;
    box.lowerBound = {s.x - s.halfWidth, s.y - s.halfHeight};
    box.upperBound = {s.x + s.halfWidth, s.y + s.halfHeight};
    return box;
}

// --- Box2D's dynamic tree as a broad phase, with our exact test after it
class Tree {
public:
    explicit Tree(const Field& field) : field_(field) {
        for (int i = 0; i < enemyCount; ++i) {
            // The enemy's index itself travels in the user data pointer; it points at nothing and
            // must not be dereferenced.
            enemyProxies_.push_back(tree_.CreateProxy(boundsOf(field.enemies[i]),
                                                      reinterpret_cast<void*>(static_cast<uintptr_t>(i))));
            last_.push_back({field.enemies[i].x, field.enemies[i].y});
        }
    }
    // Enemies move before any shot is queried, so every query sees this frame's places. Shots have
    // no proxies: each one only asks the tree.
    void step(std::vector<Pair>& begins) {
        for (int i = 0; i < enemyCount; ++i) {
            const b2Vec2 now{field_.enemies[i].x, field_.enemies[i].y};
            // The tree keeps enlarged boxes and stretches them along the displacement, so a small
            // move often needs no reinsertion.
            tree_.MoveProxy(enemyProxies_[i], boundsOf(field_.enemies[i]), now - last_[i]);
            last_[i] = now;
        }
        touching_.clear();
        for (shot_ = 0; shot_ < shotCount; ++shot_)
            tree_.Query(this, boundsOf(field_.shots[shot_]));
        std::sort(touching_.begin(), touching_.end());
        // The sort must come first, since beginsOf() takes sorted lists. The swap then makes this
        // frame's pairs the next frame's earlier ones, and reuses both buffers.
        beginsOf(touching_, before_, begins);
        std::swap(touching_, before_);
    }
    // Called by the tree for each candidate. Enlarged boxes bring in enemies that don't touch the
    // shot, so the exact test decides. Returning true keeps the query going; false would end it at
    // the first candidate.
    bool QueryCallback(int32 proxy) {
        const auto enemy = static_cast<uint32_t>(reinterpret_cast<uintptr_t>(tree_.GetUserData(proxy)));
        if (field_.shots[shot_].overlaps(field_.enemies[enemy])) touching_.push_back(pairOf(shot_, enemy));
        return true;
    }

private:
    const Field& field_;
    b2DynamicTree tree_;
    std::vector<int32> enemyProxies_;
    std::vector<b2Vec2> last_;
    std::vector<Pair> touching_, before_;
    // The callback is given only a proxy, so the shot being queried is kept here.
    uint32_t shot_ = 0;
};

// --- Box2D's world: enemies and sensor shots as bodies moved to their places, begins from the listener.
// A polygon carries a skin of b2_polygonRadius, so the boxes are made that much smaller.
class World : public b2ContactListener {
public:
    explicit World(const Field& field) : field_(field), world_({0, 0}) {
        world_.SetContactListener(this);
        for (int i = 0; i < enemyCount; ++i) {
            const lt::ColliderShape& e = field.enemies[i];
            b2PolygonShape box;
            box.SetAsBox(e.halfWidth - b2_polygonRadius, e.halfHeight - b2_polygonRadius);
            enemies_.push_back(make(e, box, false, 1, 2, i));
        }
        for (int i = 0; i < shotCount; ++i) {
            b2CircleShape circle;
            circle.m_radius = shotRadius;
            shots_.push_back(make(field.shots[i], circle, true, 2, 1, enemyCount + i));
        }
    }
    void step(std::vector<Pair>& begins) {
        for (int i = 0; i < enemyCount; ++i)
            enemies_[i]->SetTransform({field_.enemies[i].x, field_.enemies[i].y}, 0);
        for (int i = 0; i < shotCount; ++i)
            shots_[i]->SetTransform({field_.shots[i].x, field_.shots[i].y}, 0);
        begins_ = &begins;
        begins.clear();
        world_.Step(1.0f / 60, 1, 1);
    }
    void BeginContact(b2Contact* contact) override {
        uint32_t a = static_cast<uint32_t>(contact->GetFixtureA()->GetUserData().pointer);
        uint32_t b = static_cast<uint32_t>(contact->GetFixtureB()->GetUserData().pointer);
        if (a > b) std::swap(a, b);
        begins_->push_back(pairOf(b - enemyCount, a));
    }

private:
    b2Body* make(const lt::ColliderShape& at, const b2Shape& shape, bool sensor, uint16 category, uint16 mask,
                 int index) {
        b2BodyDef def;
        // Box2D makes contacts only where at least one body is dynamic, so bodies moved by hand
        // can't all be kinematic.
        def.type = b2_dynamicBody;
        def.position = {at.x, at.y};
        def.fixedRotation = true;
        def.allowSleep = false; // moved by hand, a body would fall asleep and its contacts with it
        b2Body* body = world_.CreateBody(&def);
        b2FixtureDef fixture;
        // CreateFixture clones the shape, so the caller's local may go afterwards.
        fixture.shape = &shape;
        fixture.isSensor = sensor;
        fixture.filter.categoryBits = category;
        fixture.filter.maskBits = mask;
        fixture.userData.pointer = static_cast<uintptr_t>(index);
        body->CreateFixture(&fixture);
        return body;
    }
    const Field& field_;
    b2World world_;
    // Owned by the b2World, which frees them when it ends.
    std::vector<b2Body*> enemies_, shots_;
    std::vector<Pair>* begins_ = nullptr;
};

// Both figures need at least one entry, as they read elements without checking for an empty list.
struct Timing {
    std::vector<double> micros;
    double min() const { return *std::min_element(micros.begin(), micros.end()); }
    double median() const {
        std::vector<double> sorted = micros;
        std::sort(sorted.begin(), sorted.end());
        // For 10 entries this averages places 5 and 4; for 9 both indexes are 4 and the middle one
        // is returned.
        return (sorted[sorted.size() / 2] + sorted[(sorted.size() - 1) / 2]) / 2;
    }
};

// Counts pairs missing from either side: {1, 2, 3} against {2, 3, 4} gives 2. Both lists must be
// sorted.
long differing(const std::vector<Pair>& a, const std::vector<Pair>& b) {
    std::vector<Pair> either;
    std::set_symmetric_difference(a.begin(), a.end(), b.begin(), b.end(), std::back_inserter(either));
    return static_cast<long>(either.size());
}

// Runs one system over a recorded stretch of frames, returning its begins frame by frame,
// sorted for comparing. Sorting them is left out of the time: the tree needs its pairs sorted
// to find its begins and sorts them in its step, while our world and Box2D's report begins
// in orders of their own.
template <class System>
double timeFrames(System& system, Field& field, std::vector<std::vector<Pair>>& begins) {
    double micros = 0;
    for (auto& frame : begins) {
        const auto start = Clock::now();
        system.step(frame);
        micros += std::chrono::duration<double, std::micro>(Clock::now() - start).count();
        std::sort(frame.begin(), frame.end());
        field.move();
    }
    return micros / static_cast<double>(begins.size());
}

} // namespace

int main() {
    // Each system moves through the same frames from its own copy of the field.
    Field oursField, treeField, worldField;
    Ours ours(oursField);
    Tree tree(treeField);
    World world(worldField);
    // These lists are thrown away. On the first frame everything that touches counts as a begin,
    // which would distort the figures.
    std::vector<std::vector<Pair>> oursBegins(warmUpFrames), treeBegins(warmUpFrames),
        worldBegins(warmUpFrames);
    timeFrames(ours, oursField, oursBegins);
    timeFrames(tree, treeField, treeBegins);
    timeFrames(world, worldField, worldBegins);
    Timing oursTime, treeTime, worldTime;
    long begins = 0, worldBeginCount = 0, treeDiffers = 0, worldDiffers = 0;
    for (int round = 0; round < rounds; ++round) {
        // Fresh lists, one per frame; old ones would keep the last round's size and contents.
        oursBegins.assign(framesPerRound, {});
        treeBegins.assign(framesPerRound, {});
        worldBegins.assign(framesPerRound, {});
        oursTime.micros.push_back(timeFrames(ours, oursField, oursBegins));
        treeTime.micros.push_back(timeFrames(tree, treeField, treeBegins));
        worldTime.micros.push_back(timeFrames(world, worldField, worldBegins));
        for (int frame = 0; frame < framesPerRound; ++frame) {
            begins += static_cast<long>(oursBegins[frame].size());
            worldBeginCount += static_cast<long>(worldBegins[frame].size());
            treeDiffers += differing(oursBegins[frame], treeBegins[frame]);
            worldDiffers += differing(oursBegins[frame], worldBegins[frame]);
        }
    }
    const double frames = rounds * framesPerRound;
    std::printf("%d enemies, %d shots, %.1f begins a frame (the world: %.1f)\n", enemyCount, shotCount,
                begins / frames, worldBeginCount / frames);
    std::printf("%-22s %10s %10s\n", "", "min us", "median us");
    std::printf("%-22s %10.1f %10.1f\n", "our grid", oursTime.min(), oursTime.median());
    std::printf("%-22s %10.1f %10.1f\n", "b2DynamicTree", treeTime.min(), treeTime.median());
    std::printf("%-22s %10.1f %10.1f\n", "b2World sensors", worldTime.min(), worldTime.median());
    std::printf("b2DynamicTree / ours: min %.1f, median %.1f (goal >= 10)\n", treeTime.min() / oursTime.min(),
                treeTime.median() / oursTime.median());
    std::printf("b2World / ours: min %.1f, median %.1f (goal >= 40)\n", worldTime.min() / oursTime.min(),
                worldTime.median() / oursTime.median());
    std::printf("begins found by one and not by ours: tree %ld, world %ld, of %ld (the world's boxes have "
                "rounded corners)\n",
                treeDiffers, worldDiffers, begins);
    // Only the tree decides the result, as it shares the exact shape test. The world's rounded
    // corners may differ at the edges, so its count is just printed.
    return treeDiffers == 0 ? 0 : 1;
}

/*
 * Checks the order in which a scene calls its behaviours' hooks, and what becomes of entities that
 * are switched off, destroyed, copied or pooled. Recorders write "label:hook" into the fixture's
 * journal, and the tests compare that list after driving the scene with step(). Activation hooks
 * and application events arrive during the call that causes them, while starts, updates and the
 * removal of destroyed entities wait for a step. Counter and FramePhases keep their results in
 * their own fields, which are read while the component is alive.
 */
#include "platform/core/Scene.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace lt {
namespace {

// Writes every hook it receives into a shared journal.
class Recorder : public BehaviourOf<Recorder> {
public:
    std::vector<std::string>* journal = nullptr;
    std::string label;

    void onCreate() override { note("create"); }
    void onStart() override { note("start"); }
    void onUpdate() override { note("update"); }
    void onEnable() override { note("enable"); }
    void onDisable() override { note("disable"); }
    void onDestroy() override { note("destroy"); }
    void onApplicationPause(bool paused) override { note(paused ? "pause" : "resume"); }
    void onApplicationFocus(bool focused) override { note(focused ? "focus" : "blur"); }
    void onApplicationQuit() override { note("quit"); }

private:
    void note(const std::string& hook) {
        if (journal)
            journal->push_back(label + ":" + hook); // hooks that run inside addComponent go unrecorded
    }
};

class SceneTest : public ::testing::Test {
protected:
    Recorder& addRecorder(Entity& entity, std::string label) {
        // On an active entity the create and enable hooks have already run when this returns,
        // before the journal is set. On an inactive one they come later, inside setActive(true),
        // and are recorded.
        auto& recorder = entity.addComponent<Recorder>();
        recorder.journal = &journal;
        recorder.label = std::move(label);
        return recorder;
    }
    Scene scene{Services{}};
    std::vector<std::string> journal;
};

TEST_F(SceneTest, HooksRunInCreationOrderAndStartPrecedesTheFirstUpdate) {
    Entity& a = scene.createEntity("a");
    Entity& b = scene.createEntity("b");
    addRecorder(a, "a");
    addRecorder(b, "b");
    scene.step();
    scene.step();
    // Both starts come before either update: starting is a pass of its own, not something done
    // just before each behaviour's first update.
    EXPECT_EQ(journal, (std::vector<std::string>{"a:start", "b:start", "a:update", "b:update", "a:update",
                                                 "b:update"}));
}

// Adds a recorded behaviour to a new entity from its own onStart.
class Spawner : public BehaviourOf<Spawner> {
public:
    std::vector<std::string>* journal = nullptr;
    void onStart() override {
        auto& child = scene().createEntity("spawned").addComponent<Recorder>();
        child.journal = journal;
        child.label = "spawned";
        journal->push_back("spawner:start");
    }
};

// A behaviour starts in the first frame its entity is active, whenever that is; one created
// by an onStart starts the frame after; one freed before its entity was ever active never
// starts; the others keep their creation order.
TEST_F(SceneTest, BehavioursStartInTheFirstFrameTheyAreActiveInCreationOrder) {
    Entity& late = scene.createEntity("late");
    late.setActive(false);
    addRecorder(late, "late");
    Entity& never = scene.createEntity("never");
    never.setActive(false);
    addRecorder(never, "never");
    scene.createEntity("spawner").addComponent<Spawner>().journal = &journal;
    addRecorder(scene.createEntity("now"), "now");
    scene.step();
    // The spawned recorder exists by now but has neither started nor updated, and its create and
    // enable ran before it had a journal.
    EXPECT_EQ(journal, (std::vector<std::string>{"spawner:start", "now:start", "now:update"}));
    journal.clear();
    scene.destroy(&never);
    late.setActive(true);
    scene.step();
    scene.step();
    // late gets create and enable inside setActive, ahead of the step. Starts then follow creation
    // order, so late precedes spawned though it was switched on last. never hears destroy at the
    // end of that frame, after the updates, without ever having heard create.
    EXPECT_EQ(journal,
              (std::vector<std::string>{"late:create", "late:enable", "late:start", "spawned:start",
                                        "late:update", "now:update", "spawned:update", "never:destroy",
                                        "late:update", "now:update", "spawned:update"}));
}

// A behaviour class without an every-frame hook, and one made from it that has its own.
class Quiet : public BehaviourOf<Quiet> {
public:
    int* updates = nullptr;
};
class Chatty : public Quiet {
public:
    void onUpdate() override { ++*updates; }
};

TEST_F(SceneTest, AClassMadeFromABehaviourWithoutAnUpdateIsUpdatedByItsOwn) {
    int updates = 0;
    scene.createEntity("quiet").addComponent<Quiet>().updates = &updates;
    scene.createEntity("chatty").addComponent<Chatty>().updates = &updates;
    addRecorder(scene.createEntity("recorded"), "recorded");
    scene.step();
    scene.step();
    // Two steps give 2: one call a frame for Chatty and none for Quiet.
    EXPECT_EQ(updates, 2);
    EXPECT_EQ(journal, (std::vector<std::string>{"recorded:start", "recorded:update", "recorded:update"}));
}

class FramePhases : public BehaviourOf<FramePhases> {
public:
    std::vector<std::string> order;
    // Has no end of its own, so it lives until its owner's routines are stopped.
    Routine eachFrame() {
        for (;;) {
            co_await nextFrame();
            order.push_back("routine");
        }
    }
    void onStart() override {
        order.push_back("start");
        startRoutine(eachFrame());
        scene().tweens().value(*this, 0, 1, 10, [this](float) { order.push_back("tween"); });
    }
    void onUpdate() override { order.push_back("update"); }
};

TEST_F(SceneTest, AFrameRunsStartUpdateRoutinesTweensThenRemoval) {
    Entity& host = scene.createEntity("host");
    auto& phases = host.addComponent<FramePhases>();
    scene.step();
    scene.step();
    // The first frame gives only start and update: the routine and the tween begun in onStart
    // first run in the second frame, after its update.
    EXPECT_EQ(phases.order, (std::vector<std::string>{"start", "update", "update", "routine", "tween"}));
}

TEST_F(SceneTest, DestroyTakesEffectAtTheEndOfTheFrameAndEmptiesRefs) {
    Entity& parent = scene.createEntity("parent");
    Entity& child = scene.createEntity("child", &parent);
    auto& recorder = addRecorder(child, "child");
    Ref<Entity> parentRef(parent), childRef(child);
    Ref<Recorder> recorderRef(recorder);

    scene.destroy(&parent);
    EXPECT_TRUE(parentRef) << "still there until the frame ends";
    // Frees the child along with its parent. parent, child and recorder dangle from here on, so
    // only the refs, the count and the journal are looked at.
    scene.step();
    EXPECT_FALSE(parentRef);
    EXPECT_FALSE(childRef);
    EXPECT_FALSE(recorderRef);
    EXPECT_EQ(scene.entityCount(), 0u);
    EXPECT_EQ(journal.back(), "child:destroy");

    scene.destroy(parentRef.get()); // an empty ref destroys nothing
    scene.step();
}

TEST_F(SceneTest, ARefToAReusedSlotStaysEmpty) {
    Ref<Entity> old(scene.createEntity("old"));
    scene.destroy(old.get());
    scene.step();
    // Created only once the old entity is gone, so that it can take over the freed slot; the old
    // ref must not lead to it.
    Entity& fresh = scene.createEntity("fresh");
    EXPECT_FALSE(old);
    EXPECT_EQ(Ref<Entity>(fresh).get(), &fresh);
}

TEST_F(SceneTest, DeactivationDisablesChildrenAndReactivationEnablesThem) {
    Entity& root = scene.createEntity("root");
    Entity& child = scene.createEntity("child", &root);
    addRecorder(child, "child");
    journal.clear();
    // The child's own switch stays on, which is why switching the parent on again is enough to
    // enable it.
    root.setActive(false);
    EXPECT_FALSE(child.activeInHierarchy());
    EXPECT_TRUE(child.activeSelf());
    root.setActive(true);
    EXPECT_EQ(journal, (std::vector<std::string>{"child:disable", "child:enable"}));
}

TEST_F(SceneTest, ApplicationEventsReachEveryLiveBehaviour) {
    addRecorder(scene.createEntity("a"), "a");
    Entity& off = scene.createEntity("off");
    addRecorder(off, "off");
    // This records a disable, hence the clear below. The inactive behaviour then gets none of the
    // three events, while a gets them all although no step has started it yet.
    off.setActive(false);
    journal.clear();
    scene.sendPause(true);
    scene.sendFocus(false);
    scene.sendQuit();
    EXPECT_EQ(journal, (std::vector<std::string>{"a:pause", "a:blur", "a:quit"}));
}

class Counter : public BehaviourOf<Counter> {
public:
    int value = 0;
    int enables = 0;
    void onEnable() override { ++enables; }
};

TEST_F(SceneTest, InstantiateCopiesTheTreeWithFieldValuesAtAPosition) {
    Entity& original = scene.createEntity("enemy");
    // Switched off before Counter is added, so enables is still 0 in the original and the 1
    // expected below comes from the copy's own activation.
    original.setActive(false);
    original.tag = "Enemy";
    original.layer = 3;
    original.addComponent<Counter>().value = 7;
    Entity& bar = scene.createEntity("bar", &original);
    bar.setLocalPosition({0, 0.5f, 0});

    Entity& copy = scene.instantiate(original, {2, 3, 0});
    EXPECT_TRUE(copy.activeInHierarchy());
    EXPECT_FALSE(original.activeInHierarchy());
    EXPECT_EQ(copy.tag, "Enemy");
    EXPECT_EQ(copy.layer, 3);
    EXPECT_EQ(copy.getComponent<Counter>()->value, 7);
    EXPECT_EQ(copy.getComponent<Counter>()->enables, 1);
    ASSERT_NE(copy.find("bar"), nullptr);
    // The child keeps its local offset of 0.5 under a copy placed at y = 3, which gives 3.5.
    EXPECT_EQ(copy.find("bar")->position(), Vec3(2, 3.5f, 0));
    EXPECT_NE(copy.find("bar"), &bar);
}

TEST_F(SceneTest, PooledInstancesAreReusedAndReinitialised) {
    Entity& original = scene.createEntity("coin");
    original.setActive(false);
    original.addComponent<Counter>();

    Entity& first = scene.pool().take(original, {1, 0, 0});
    scene.pool().giveBack(first);
    EXPECT_FALSE(first.activeSelf());
    EXPECT_EQ(scene.pool().idleCount(original), 1u);

    Entity& again = scene.pool().take(original, {0, 4, 0});
    EXPECT_EQ(&again, &first);
    EXPECT_EQ(again.position(), Vec3(0, 4, 0));
    // One enable for each take: the component keeps its fields while idle, so the count goes on
    // from 1.
    EXPECT_EQ(again.getComponent<Counter>()->enables, 2);
    // The only idle instance is out again, so this take has to make a new one.
    Entity& second = scene.pool().take(original, {0, 0, 0});
    EXPECT_NE(&second, &first);
}

TEST_F(SceneTest, AnInstanceDestroyedWhileIdleIsNotHandedOut) {
    Entity& original = scene.createEntity("coin");
    original.setActive(false);
    Entity& first = scene.pool().take(original, {});
    scene.pool().giveBack(first);
    scene.destroy(&first);
    // The idle instance is freed at the end of this frame, so first must not be used afterwards.
    // The next one is not compared with it by address, since it may be given the same memory.
    scene.step();
    Entity& fresh = scene.pool().take(original, {});
    EXPECT_TRUE(fresh.activeSelf());
    EXPECT_EQ(scene.pool().idleCount(original), 0u);
}

} // namespace
} // namespace lt

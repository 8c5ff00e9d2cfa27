#include "platform/core/Assert.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Entity.h"
#include "platform/core/Ref.h"
#include "platform/core/Scene.h"

#include <gtest/gtest.h>

namespace lt {
namespace {

#ifdef GTEST_HAS_DEATH_TEST
constexpr bool deathTestsRun = true;
#else
constexpr bool deathTestsRun = false; // the web build cannot start a child process to die
#endif

// Asserts only exist in debug and sanitizer builds; release builds run these as skipped.
class AssertTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!LT_ASSERTS_ENABLED) GTEST_SKIP() << "asserts are compiled out of this build";
        if (!deathTestsRun) GTEST_SKIP() << "this build cannot run death tests";
        GTEST_FLAG_SET(death_test_style, "threadsafe");
    }
    Scene scene{Services{}};
};

// On enabling, adds a sibling: a change to the list its parent is walking.
class AddsSibling : public BehaviourOf<AddsSibling> {
public:
    void onEnable() override { scene().createEntity("late", entity().parent()); }
};

// On enabling, adds a child of its own: its own children are not being walked yet.
class AddsChild : public BehaviourOf<AddsChild> {
public:
    void onEnable() override { scene().createEntity("child", &entity()); }
};

TEST_F(AssertTest, FailureNamesTheFileTheLineAndTheCondition) {
    const int line = __LINE__ + 1;
    EXPECT_DEATH_IF_SUPPORTED(LT_ASSERT(1 + 1 == 3, "arithmetic"),
                              "AssertTest.cpp:" + std::to_string(line) +
                                  ": assertion failed: 1 \\+ 1 == 3: arithmetic");
}

TEST_F(AssertTest, ReachingThroughAnEmptyRefAsserts) {
    Entity& gone = scene.createEntity("gone");
    Ref<Entity> ref(gone);
    scene.destroy(&gone);
    scene.step();
    EXPECT_FALSE(ref);
    EXPECT_DEATH_IF_SUPPORTED((void)ref->name, "the handle is empty");
    EXPECT_DEATH_IF_SUPPORTED((void)(*Ref<Entity>()).name, "the handle is empty");
}

TEST_F(AssertTest, AddingToTheChildrenBeingWalkedAsserts) {
    Entity& parent = scene.createEntity("parent");
    parent.setActive(false);
    scene.createEntity("first", &parent).addComponent<AddsSibling>();
    EXPECT_DEATH_IF_SUPPORTED(parent.setActive(true),
                              "changed the children of an entity while they were being walked");
}

TEST_F(AssertTest, MovingOutOfTheChildrenBeingWalkedAsserts) {
    Entity& parent = scene.createEntity("parent");
    parent.setActive(false);
    Entity& stray = scene.createEntity("stray", &parent);
    class MovesSibling : public BehaviourOf<MovesSibling> {
    public:
        Entity* sibling = nullptr;
        void onEnable() override { sibling->setParent(nullptr); }
    };
    scene.createEntity("mover", &parent).addComponent<MovesSibling>().sibling = &stray;
    EXPECT_DEATH_IF_SUPPORTED(parent.setActive(true),
                              "changed the children of an entity while they were being walked");
}

// The guard stops only what would break the walk: in every build, an entity's own hook may
// still give it children, and they join the walk at once.
TEST(ChildWalkTest, AnEntityMayAddToItsOwnChildrenFromItsHooks) {
    Scene scene{Services{}};
    Entity& parent = scene.createEntity("parent");
    parent.setActive(false);
    Entity& first = scene.createEntity("first", &parent);
    first.addComponent<AddsChild>();
    parent.setActive(true);
    ASSERT_EQ(first.children().size(), 1u);
    EXPECT_TRUE(first.children()[0]->activeInHierarchy());
}

} // namespace
} // namespace lt

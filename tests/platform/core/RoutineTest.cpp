/*
 * Checks on which frame a behaviour's coroutines resume and what stops them for good. Waiter's
 * routines append the frame count to resumedAt each time they wake, and the fixture steps a scene
 * holding one Waiter, so a test reads the whole timing from that list. The expected frames rest on
 * 60 steps to a second of unscaled time.
 */
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Scene.h"

#include <gtest/gtest.h>

#include <vector>

namespace lt {
namespace {

class Waiter : public BehaviourOf<Waiter> {
public:
    std::vector<int64_t> resumedAt;
    bool flag = false;

    Routine waitSeconds(float seconds) {
        co_await wait(seconds);
        resumedAt.push_back(time().frameCount);
    }
    Routine waitFlag() {
        co_await waitUntil([this] { return flag; });
        resumedAt.push_back(time().frameCount);
    }
    Routine everyFrame(int frames) {
        for (int i = 0; i < frames; ++i) {
            co_await nextFrame();
            resumedAt.push_back(time().frameCount);
        }
    }
    Routine spawnsAnother() {
        startRoutine(waitSeconds(0.1f));
        co_await nextFrame();
        // The minus sign tells this routine's entry from the one written by the routine it
        // started.
        resumedAt.push_back(-time().frameCount);
    }
    Routine stopsItself() {
        co_await nextFrame();
        // Stopping does not cut off the running body: it goes on to its next co_await, so this
        // frame is still logged, but it is never resumed to log 999.
        stopAllRoutines();
        resumedAt.push_back(time().frameCount);
        co_await nextFrame();
        resumedAt.push_back(999);
    }
};

class RoutineTest : public ::testing::Test {
protected:
    Waiter& waiter() { return *entity.getComponent<Waiter>(); }
    void steps(int n) {
        for (int i = 0; i < n; ++i)
            scene.step();
    }
    // Declared before the entity and component, which are created from it in member order.
    Scene scene{Services{}};
    Entity& entity = scene.createEntity("host");
    Waiter& host = entity.addComponent<Waiter>();
};

struct WaitCase {
    float timeScale;
    int64_t expectedFrame;
};

void PrintTo(const WaitCase& c, std::ostream* out) {
    *out << "{time scale " << c.timeScale << ", resumes on frame " << c.expectedFrame << "}";
}

class RoutineWaitTest : public RoutineTest, public ::testing::WithParamInterface<WaitCase> {};

TEST_P(RoutineWaitTest, AWaitResumesOnTheFirstFrameWhoseClockReachesIt) {
    scene.time().timeScale = GetParam().timeScale;
    scene.step(); // frame 1: the routine starts here
    host.startRoutine(host.waitSeconds(0.4f));
    // Runs past the latest expected frame, 25, so that a second resume would be noticed too.
    steps(40);
    ASSERT_EQ(host.resumedAt.size(), 1u);
    EXPECT_EQ(host.resumedAt[0], GetParam().expectedFrame);
}

// 0.4 s is 24 steps at normal speed, 12 at double and 16 at one and a half, each counted from
// frame 1, where the wait began.
INSTANTIATE_TEST_SUITE_P(TimeScales, RoutineWaitTest,
                         ::testing::Values(WaitCase{1.0f, 1 + 24}, WaitCase{2.0f, 1 + 12},
                                           WaitCase{1.5f, 1 + 16}));

TEST_F(RoutineTest, ConditionWaitsAreCheckedEveryFrame) {
    host.startRoutine(host.waitFlag());
    steps(3);
    EXPECT_TRUE(host.resumedAt.empty());
    // Set between frames 3 and 4, so frame 4 is the first check that can see it.
    host.flag = true;
    scene.step();
    EXPECT_EQ(host.resumedAt, (std::vector<int64_t>{4}));
}

TEST_F(RoutineTest, NextFrameResumesOncePerFrame) {
    host.startRoutine(host.everyFrame(3));
    steps(5);
    EXPECT_EQ(host.resumedAt, (std::vector<int64_t>{1, 2, 3}));
}

TEST_F(RoutineTest, StoppingAllRoutinesEndsThemMidWait) {
    host.startRoutine(host.waitSeconds(0.5f));
    host.startRoutine(host.waitFlag());
    steps(10);
    host.stopAllRoutines();
    // Makes the second routine's condition true, so it would log if it were still waiting; the 60
    // steps likewise outlast the 0.5 s wait.
    host.flag = true;
    steps(60);
    EXPECT_TRUE(host.resumedAt.empty());
    EXPECT_EQ(scene.routines().liveCount(), 0u);
}

TEST_F(RoutineTest, ARoutineMayStopItsOwnOwnersRoutines) {
    host.startRoutine(host.stopsItself());
    steps(3);
    EXPECT_EQ(host.resumedAt, (std::vector<int64_t>{1}));
}

TEST_F(RoutineTest, RoutinesStartRoutines) {
    host.startRoutine(host.spawnsAnother());
    steps(10);
    // The inner wait began before the first step, so its 0.1 s ends after 6 steps.
    EXPECT_EQ(host.resumedAt, (std::vector<int64_t>{-1, 6}));
}

TEST_F(RoutineTest, ADestroyedBehavioursRoutinesNeverResume) {
    host.startRoutine(host.waitSeconds(0.2f));
    Ref<Waiter> ref(host);
    scene.destroy(&entity);
    steps(30);
    EXPECT_FALSE(ref);
    EXPECT_EQ(scene.routines().liveCount(), 0u);
}

TEST_F(RoutineTest, DeactivatingTheEntityStopsItsRoutines) {
    host.startRoutine(host.waitSeconds(0.2f));
    entity.setActive(false);
    // Switching back on must not revive the wait: it was ended, not paused.
    entity.setActive(true);
    steps(30);
    EXPECT_TRUE(host.resumedAt.empty());
}

} // namespace
} // namespace lt

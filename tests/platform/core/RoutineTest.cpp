/*
 * Checks when routines resume and what ends them, by having test behaviours write down the frame
 * of each resume. A Waiter's coroutines append the frame count to resumedAt after a wait, the test
 * moves the clock with scene.step(), and the list is compared with the expected frames. The count
 * is 0 before the first step, so a next-frame wait begun before it resumes on frame 1. The table
 * cases at the end run three owners in one scene and compare each with a small model of the starts
 * and the stop.
 */
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Scene.h"

#include "support/CaseName.h"

#include <gtest/gtest.h>

#include <algorithm>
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
        // The lambda reads the field through this at every check, so a test ends the wait by
        // setting flag between two steps.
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
        // Negated to tell this entry from the one waitSeconds writes to the same list.
        resumedAt.push_back(-time().frameCount);
    }
    Routine stopsItself() {
        co_await nextFrame();
        // This stops the very routine that is running: the body still goes on to its next
        // co_await, so the push_back below happens, but it is not resumed from there and 999 stays
        // out of the list.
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
    steps(40);
    ASSERT_EQ(host.resumedAt.size(), 1u);
    EXPECT_EQ(host.resumedAt[0], GetParam().expectedFrame);
}

// A step is 1/60 s, so 0.4 s takes 24 frames at scale 1, 12 at scale 2 and 16 at scale 1.5. The 1
// added is the frame on which the routine was started.
INSTANTIATE_TEST_SUITE_P(TimeScales, RoutineWaitTest,
                         ::testing::Values(WaitCase{1.0f, 1 + 24}, WaitCase{2.0f, 1 + 12},
                                           WaitCase{1.5f, 1 + 16}));

TEST_F(RoutineTest, ConditionWaitsAreCheckedEveryFrame) {
    host.startRoutine(host.waitFlag());
    steps(3);
    EXPECT_TRUE(host.resumedAt.empty());
    host.flag = true;
    scene.step();
    EXPECT_EQ(host.resumedAt, (std::vector<int64_t>{4}));
}

TEST_F(RoutineTest, NextFrameResumesOncePerFrame) {
    host.startRoutine(host.everyFrame(3));
    steps(5);
    EXPECT_EQ(host.resumedAt, (std::vector<int64_t>{1, 2, 3}));
}

// The 0.5 s wait needs 30 frames, so both routines are still waiting after 10 steps. Raising the
// flag and running 60 more steps would end either wait if its routine were still alive.
TEST_F(RoutineTest, StoppingAllRoutinesEndsThemMidWait) {
    host.startRoutine(host.waitSeconds(0.5f));
    host.startRoutine(host.waitFlag());
    steps(10);
    host.stopAllRoutines();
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

// The outer routine resumes on frame 1; the inner wait of 0.1 s, begun on frame 0, lasts 6 frames.
TEST_F(RoutineTest, RoutinesStartRoutines) {
    host.startRoutine(host.spawnsAnother());
    steps(10);
    EXPECT_EQ(host.resumedAt, (std::vector<int64_t>{-1, 6}));
}

// The entity goes at the end of the first step, before the 12 frames of the wait are over. host
// dangles from then on, so the result is read from the ref and the live count, not from resumedAt.
TEST_F(RoutineTest, ADestroyedBehavioursRoutinesNeverResume) {
    host.startRoutine(host.waitSeconds(0.2f));
    Ref<Waiter> ref(host);
    scene.destroy(&entity);
    steps(30);
    EXPECT_FALSE(ref);
    EXPECT_EQ(scene.routines().liveCount(), 0u);
}

TEST_F(RoutineTest, ARemovedBehavioursRoutinesNeverResumeAndItsNeighboursRunOn) {
    Waiter& neighbour = entity.addComponent<Waiter>();
    host.startRoutine(host.everyFrame(30));
    neighbour.startRoutine(neighbour.everyFrame(30));
    steps(5);
    scene.destroy(&host);
    steps(30);
    EXPECT_EQ(neighbour.resumedAt.size(), 30u);
    EXPECT_EQ(scene.routines().liveCount(), 0u);
}

TEST_F(RoutineTest, DeactivatingTheEntityStopsItsRoutines) {
    host.startRoutine(host.waitSeconds(0.2f));
    // Switching off ends the routine at once, with no step in between, and switching on again does
    // not bring it back.
    entity.setActive(false);
    entity.setActive(true);
    steps(30);
    EXPECT_TRUE(host.resumedAt.empty());
}

// Owners' routines interleaved in the scheduler's list, some ended before others start:
// stopping one owner's routines ends exactly those, whichever place in the list they hold.
struct Start {
    int owner;
    int64_t frame;
    int frames; // resumes once a frame for this many frames
};

struct StopCase {
    const char* name;
    std::vector<Start> starts;
    int stoppedOwner;
    int64_t stopFrame; // stopped before that frame's starts
};

void PrintTo(const StopCase& c, std::ostream* out) {
    *out << c.name;
}

class RoutineStopAmongOthersTest : public ::testing::TestWithParam<StopCase> {
protected:
    static constexpr int owners = 3;
    static constexpr int64_t lastFrame = 30;

    // The frames each owner's routines resume on, worked out from the starts alone.
    std::vector<int64_t> expectedOf(int owner) const {
        const StopCase& c = GetParam();
        std::vector<int64_t> frames;
        for (const Start& start : c.starts) {
            if (start.owner != owner) continue;
            for (int64_t frame = start.frame + 1; frame <= start.frame + start.frames; ++frame) {
                // The stop falls between frames stopFrame and stopFrame + 1, so earlier starts
                // keep their resumes up to stopFrame, and starts made at stopFrame itself come
                // after the stop and run in full. In StartedAgainAtTheStop owner 0 gets frames 1
                // to 3 from its first routine and 4 to 23 from its second.
                const bool stopped =
                    owner == c.stoppedOwner && start.frame < c.stopFrame && frame > c.stopFrame;
                if (!stopped) frames.push_back(frame);
            }
        }
        // One owner's routines may overlap, and duplicates are kept: two running at once give the
        // same frame twice.
        std::sort(frames.begin(), frames.end());
        return frames;
    }

    Scene scene{Services{}};
    std::vector<Waiter*> waiters;
};

TEST_P(RoutineStopAmongOthersTest, OnlyTheOwnersRoutinesEnd) {
    for (int i = 0; i < owners; ++i)
        waiters.push_back(&scene.createEntity("owner").addComponent<Waiter>());
    const StopCase& c = GetParam();
    // The latest start, on 5 for 20 frames, ends on frame 25, so no routine is left when the live
    // count is checked.
    for (int64_t frame = 0; frame <= lastFrame; ++frame) {
        if (frame == c.stopFrame) waiters[static_cast<size_t>(c.stoppedOwner)]->stopAllRoutines();
        for (const Start& start : c.starts)
            if (start.frame == frame)
                waiters[static_cast<size_t>(start.owner)]->startRoutine(
                    waiters[static_cast<size_t>(start.owner)]->everyFrame(start.frames));
        scene.step();
    }
    for (int owner = 0; owner < owners; ++owner) {
        std::vector<int64_t> resumed = waiters[static_cast<size_t>(owner)]->resumedAt;
        std::sort(resumed.begin(), resumed.end());
        EXPECT_EQ(resumed, expectedOf(owner)) << "owner " << owner;
    }
    EXPECT_EQ(scene.routines().liveCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Table, RoutineStopAmongOthersTest,
    ::testing::Values(
        StopCase{"AmongOthers", {{0, 0, 20}, {1, 0, 20}, {0, 0, 20}, {2, 0, 20}}, 0, 5},
        StopCase{"LastInTheList", {{1, 0, 20}, {2, 0, 20}, {0, 0, 20}}, 0, 3},
        StopCase{"FirstInTheList", {{0, 0, 20}, {1, 0, 20}, {2, 1, 20}}, 0, 3},
        StopCase{"FirstOfTheOwnersEndedBefore", {{0, 0, 2}, {1, 1, 20}, {0, 3, 20}, {2, 4, 20}}, 0, 6},
        StopCase{"OwnerHadNoneForAWhile", {{0, 0, 1}, {1, 2, 20}, {0, 4, 20}, {2, 5, 20}}, 0, 8},
        StopCase{"StartedAgainAtTheStop", {{0, 0, 20}, {1, 0, 20}, {0, 3, 20}}, 0, 3},
        StopCase{"OwnerWithNone", {{1, 0, 20}, {2, 0, 20}}, 0, 3},
        StopCase{"OthersEachOwnSeveral", {{1, 0, 20}, {0, 0, 20}, {1, 1, 20}, {2, 1, 20}, {0, 2, 20}}, 1, 4}),
    CaseName());

} // namespace
} // namespace lt

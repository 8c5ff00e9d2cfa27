/*
 * Checks a queue that takes callbacks from several threads and runs them later, on the thread that
 * calls RunPosted. The tests pin down when work runs: not inside Post, not in the run already
 * under way, and not through a copy of the queue.
 */
#include "ads/MainLoopQueue.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace {

TEST(MainLoopQueueTest, WorkPostedFromOtherThreadsRunsOnTheCallersThreadInOrderPerThread) {
    MainLoopQueue queue;
    // These vectors need no lock: the callbacks that fill them run on this thread inside
    // RunPosted, after the posters have been joined.
    std::vector<int> ran;
    std::vector<std::thread::id> threads;
    std::vector<std::thread> posters;
    for (int poster = 0; poster < 4; ++poster)
        posters.emplace_back([&, poster] {
            for (int i = 0; i < 100; ++i)
                queue.Post([&, value = poster * 1000 + i] {
                    ran.push_back(value);
                    threads.push_back(std::this_thread::get_id());
                });
        });
    for (auto& poster : posters)
        poster.join();
    EXPECT_TRUE(ran.empty());
    queue.RunPosted();
    ASSERT_EQ(ran.size(), 400u);
    for (const auto id : threads)
        EXPECT_EQ(id, std::this_thread::get_id());
    // Starting at -1 lets each poster's first value, 0, count as greater. A value of 2057 is step
    // 57 of poster 2.
    std::vector<int> last(4, -1);
    for (const int value : ran) {
        EXPECT_GT(value % 1000, last[value / 1000]);
        last[value / 1000] = value % 1000;
    }
    EXPECT_TRUE(queue.Empty());
}

TEST(MainLoopQueueTest, WorkPostedWhileRunningWaitsForTheNextRun) {
    MainLoopQueue queue;
    int runs = 0;
    queue.Post([&] {
        ++runs;
        queue.Post([&] { ++runs; });
    });
    queue.RunPosted();
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(queue.Empty());
    queue.RunPosted();
    EXPECT_EQ(runs, 2);
}

TEST(MainLoopQueueTest, ACopyStartsEmpty) {
    MainLoopQueue queue;
    int runs = 0;
    queue.Post([&] { ++runs; });
    MainLoopQueue copy(queue);
    copy.RunPosted();
    EXPECT_EQ(runs, 0);
    queue.RunPosted();
    EXPECT_EQ(runs, 1);
}

} // namespace

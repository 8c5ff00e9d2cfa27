/*
 * Checks that the cache keeps its total cost within the capacity by dropping the entries unused
 * for longest, with the newest entry exempt.
 */
#include "platform/sdl/LruCache.h"

#include <gtest/gtest.h>

#include <string>

namespace lt {
namespace {

TEST(LruCacheTest, DropsTheLeastRecentlyUsedUntilTheCostFits) {
    LruCache<std::string, int> cache(10);
    cache.insert("a", 1, 4);
    cache.insert("b", 2, 4);
    ASSERT_NE(cache.find("a"), nullptr); // now b is the oldest
    // The cost would be 12 of 10, so b goes and 8 remains.
    cache.insert("c", 3, 4);
    EXPECT_EQ(cache.find("b"), nullptr);
    EXPECT_EQ(*cache.find("a"), 1);
    EXPECT_EQ(*cache.find("c"), 3);
    EXPECT_EQ(cache.cost(), 8u);
}

TEST(LruCacheTest, AReplacedEntryCostsOnlyItsNewCost) {
    LruCache<std::string, int> cache(10);
    cache.insert("a", 1, 6);
    cache.insert("a", 2, 3);
    // 3 + 7 fits exactly. Were the replaced cost of 6 still counted, a would be dropped.
    cache.insert("b", 3, 7);
    EXPECT_EQ(*cache.find("a"), 2);
    EXPECT_EQ(*cache.find("b"), 3);
    EXPECT_EQ(cache.cost(), 10u);
    EXPECT_EQ(cache.size(), 2u);
}

TEST(LruCacheTest, KeepsTheNewestEntryEvenWhenItAloneIsOverTheCapacity) {
    LruCache<std::string, int> cache(10);
    cache.insert("a", 1, 3);
    cache.insert("huge", 2, 25);
    EXPECT_EQ(cache.find("a"), nullptr);
    EXPECT_EQ(*cache.find("huge"), 2);
    EXPECT_EQ(cache.size(), 1u);
}

} // namespace
} // namespace lt

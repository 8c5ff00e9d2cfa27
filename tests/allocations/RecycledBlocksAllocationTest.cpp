#include "platform/core/RecycledBlocks.h"
#include "tests/support/HeapAllocations.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <vector>

namespace {

using lt::RecycledBlocks;

// A crowd growing block by block: the blocks come from chunks that grow with use, so ten
// thousand of them take a handful of allocations, and once given back they take none.
TEST(RecycledBlocksAllocationTest, BlocksAreCutFromFewChunksAndComeBackWithoutAllocating) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the sanitizer build hands every block to the sanitizer";
#endif
    constexpr int count = 10000;
    constexpr std::size_t size = 120;
    std::vector<void*> held;
    held.reserve(count);
    long before = heapAllocations.load();
    for (int i = 0; i < count; ++i)
        held.push_back(RecycledBlocks::take(size));
    EXPECT_LT(heapAllocations.load() - before, 10) << "for " << count << " blocks of " << size << " bytes";
    std::set<std::uintptr_t> distinct;
    for (void* block : held)
        distinct.insert(reinterpret_cast<std::uintptr_t>(block));
    EXPECT_EQ(distinct.size(), held.size());
    for (void* block : held)
        RecycledBlocks::give(block, size);
    before = heapAllocations.load();
    for (void*& block : held)
        block = RecycledBlocks::take(size);
    EXPECT_EQ(heapAllocations.load() - before, 0);
    for (void* block : held)
        RecycledBlocks::give(block, size);
}

} // namespace

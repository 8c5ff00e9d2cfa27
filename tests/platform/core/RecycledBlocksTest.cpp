#include "platform/core/RecycledBlocks.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

namespace {

using lt::RecycledBlocks;

// Blocks held at once never overlap, whatever their sizes, and each is aligned as operator
// new's own.
TEST(RecycledBlocksTest, HeldBlocksAreAlignedAndApart) {
    const std::size_t sizes[] = {0, 1, 24, 64, 65, 200, 2047, 2048, 5000};
    struct Held {
        char* block;
        std::size_t size;
    };
    std::vector<Held> held;
    for (int round = 0; round < 3; ++round)
        for (std::size_t size : sizes) {
            char* block = static_cast<char*>(RecycledBlocks::take(size));
            EXPECT_EQ(reinterpret_cast<std::uintptr_t>(block) % alignof(std::max_align_t), 0u) << size;
            std::memset(block, 0xA5, size);
            held.push_back({block, size});
        }
    for (const Held& a : held)
        for (const Held& b : held) {
            if (a.block == b.block) continue;
            EXPECT_TRUE(a.block + a.size <= b.block || b.block + b.size <= a.block)
                << a.size << " and " << b.size << " overlap";
        }
    for (const Held& h : held)
        RecycledBlocks::give(h.block, h.size);
}

// A block given back serves the next one of its size class on the thread.
TEST(RecycledBlocksTest, AGivenBlockServesTheNextOfItsSize) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the sanitizer build hands every block to the sanitizer";
#endif
    void* first = RecycledBlocks::take(100);
    RecycledBlocks::give(first, 100);
    void* again = RecycledBlocks::take(110); // the same 128-byte class
    EXPECT_EQ(again, first);
    void* other = RecycledBlocks::take(100);
    EXPECT_NE(other, first);
    RecycledBlocks::give(again, 110);
    RecycledBlocks::give(other, 100);
}

} // namespace

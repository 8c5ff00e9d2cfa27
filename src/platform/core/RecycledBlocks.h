#pragma once

#include <cstddef>

namespace lt {

// Memory for what a battle makes and drops by the hundred: routines' coroutine frames,
// tweens, entities and their components. A freed block is kept for the next one of its
// size class on the same thread, so a battle in full swing allocates nothing once it has
// seen its largest crowd, and new blocks are cut from chunks that grow with the thread's
// use, so a crowd growing past its largest seldom allocates either. The chunks stay until
// the program ends.
class RecycledBlocks {
public:
    static void* take(std::size_t size);
    static void give(void* block, std::size_t size) noexcept;
};

// Gives a class (and every class derived from it) recycled memory.
struct Recycled {
    static void* operator new(std::size_t size) { return RecycledBlocks::take(size); }
    static void operator delete(void* block, std::size_t size) noexcept { RecycledBlocks::give(block, size); }
};

// Recycled memory for a standard container's elements, such as an entity's lists.
template <class T> struct RecycledAllocator {
    using value_type = T;
    RecycledAllocator() = default;
    template <class U> RecycledAllocator(const RecycledAllocator<U>&) {}
    T* allocate(std::size_t n) { return static_cast<T*>(RecycledBlocks::take(n * sizeof(T))); }
    void deallocate(T* block, std::size_t n) noexcept { RecycledBlocks::give(block, n * sizeof(T)); }
    template <class U> bool operator==(const RecycledAllocator<U>&) const { return true; }
};

} // namespace lt

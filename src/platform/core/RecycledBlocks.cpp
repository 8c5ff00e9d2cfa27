#include "platform/core/RecycledBlocks.h"

#include <new>
#include <utility>

namespace lt {

namespace {

constexpr std::size_t classBytes = 64;
constexpr std::size_t classCount = 32; // blocks up to 2 KiB are kept; larger ones are rare

struct FreeBlock {
    FreeBlock* next;
};

// Under the address sanitizer every block goes back to it, so it still sees one used after its end.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool keepBlocks = false;
#else
constexpr bool keepBlocks = true;
#endif

thread_local bool listsGone = false; // a scene outliving the thread's lists frees its blocks directly

// One list of free blocks per size class, linked through the blocks themselves.
struct FreeLists {
    FreeBlock* heads[classCount] = {};
    ~FreeLists() {
        listsGone = true;
        for (FreeBlock*& head : heads)
            while (head)
                ::operator delete(std::exchange(head, head->next));
    }
};

thread_local FreeLists freeLists;

std::size_t classOf(std::size_t size) {
    return size == 0 ? 1 : (size + classBytes - 1) / classBytes;
}

} // namespace

void* RecycledBlocks::take(std::size_t size) {
    const std::size_t sizeClass = classOf(size);
    if (keepBlocks && sizeClass < classCount && !listsGone) {
        if (FreeBlock* block = freeLists.heads[sizeClass]) {
            freeLists.heads[sizeClass] = block->next;
            return block;
        }
        size = sizeClass * classBytes;
    }
    return ::operator new(size);
}

void RecycledBlocks::give(void* block, std::size_t size) noexcept {
    const std::size_t sizeClass = classOf(size);
    if (!keepBlocks || sizeClass >= classCount || listsGone) {
        ::operator delete(block);
        return;
    }
    auto* free = static_cast<FreeBlock*>(block);
    free->next = freeLists.heads[sizeClass];
    freeLists.heads[sizeClass] = free;
}

} // namespace lt

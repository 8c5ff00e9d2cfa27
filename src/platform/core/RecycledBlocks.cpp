#include "platform/core/RecycledBlocks.h"

#include <algorithm>
#include <mutex>
#include <new>

namespace lt {

namespace {

constexpr std::size_t classBytes = 64;
constexpr std::size_t classCount = 32; // blocks up to 2 KiB are kept; larger ones are rare
constexpr std::size_t firstChunkBytes = std::size_t{64} << 10;
constexpr std::size_t largestChunkBytes = std::size_t{1} << 20;
constexpr std::size_t chunkHeaderBytes = classBytes; // keeps the blocks after it on cache lines
// Chunks start on a cache line, so every block does: an object's first fields, which the
// crowd's walks read (an entity's parent and position), then share one line instead of two.
constexpr std::align_val_t chunkAlignment{classBytes};

struct FreeBlock {
    FreeBlock* next;
};

// Under the address sanitizer every block goes back to it, so it still sees one used after its end.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool keepBlocks = false;
#else
constexpr bool keepBlocks = true;
#endif

// Every chunk ever taken, linked through its first bytes: they stay for the program's life,
// since a block may outlive the thread that cut it (a scene destroyed after its thread's end).
struct Chunks {
    std::mutex lock;
    void* newest = nullptr;
};

Chunks& chunks() {
    static Chunks all;
    return all;
}

// One list of free blocks per size class, linked through the blocks themselves, and the chunk
// new blocks are cut from. Nothing to destroy, so it serves to the very end of its thread.
struct ThreadBlocks {
    FreeBlock* heads[classCount] = {};
    char* next = nullptr; // where the current chunk's next block starts
    char* end = nullptr;
    std::size_t taken = 0; // bytes of chunks so far
};

thread_local constinit ThreadBlocks blocks;

std::size_t classOf(std::size_t size) {
    return size == 0 ? 1 : (size + classBytes - 1) / classBytes;
}

// Each chunk is as large as all before it, up to a limit: a crowd that grows a little past
// its largest cuts its blocks from a chunk already there. Its pages are only touched as cut.
void takeChunk(ThreadBlocks& mine) {
    const std::size_t bytes = std::clamp(mine.taken, firstChunkBytes, largestChunkBytes);
    char* chunk = static_cast<char*>(::operator new(bytes, chunkAlignment));
    {
        Chunks& all = chunks();
        const std::lock_guard<std::mutex> held(all.lock);
        *reinterpret_cast<void**>(chunk) = all.newest;
        all.newest = chunk;
    }
    mine.taken += bytes;
    mine.next = chunk + chunkHeaderBytes;
    mine.end = chunk + bytes;
}

void* cut(ThreadBlocks& mine, std::size_t bytes) {
    if (static_cast<std::size_t>(mine.end - mine.next) < bytes) takeChunk(mine);
    void* block = mine.next;
    mine.next += bytes;
    return block;
}

} // namespace

void* RecycledBlocks::take(std::size_t size) {
    const std::size_t sizeClass = classOf(size);
    if (!keepBlocks || sizeClass >= classCount) return ::operator new(size);
    ThreadBlocks& mine = blocks;
    if (FreeBlock* block = mine.heads[sizeClass]) {
        mine.heads[sizeClass] = block->next;
        return block;
    }
    return cut(mine, sizeClass * classBytes);
}

void RecycledBlocks::give(void* block, std::size_t size) noexcept {
    const std::size_t sizeClass = classOf(size);
    if (!keepBlocks || sizeClass >= classCount) {
        ::operator delete(block);
        return;
    }
    ThreadBlocks& mine = blocks;
    auto* free = static_cast<FreeBlock*>(block);
    free->next = mine.heads[sizeClass];
    mine.heads[sizeClass] = free;
}

} // namespace lt

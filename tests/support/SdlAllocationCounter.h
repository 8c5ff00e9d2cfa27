#pragma once

#include <SDL.h>

// Counts the blocks SDL allocates while it lives, so a benchmark or a test can show what drawing
// costs inside SDL: it hands SDL counting memory functions over the ones it had and puts those
// back at its end. One at a time.
class SdlAllocationCounter {
public:
    SdlAllocationCounter() {
        SDL_GetMemoryFunctions(&malloc_, &calloc_, &realloc_, &free_);
        count_ = 0;
        SDL_SetMemoryFunctions(countedMalloc, countedCalloc, countedRealloc, free_);
    }
    ~SdlAllocationCounter() { SDL_SetMemoryFunctions(malloc_, calloc_, realloc_, free_); }
    SdlAllocationCounter(const SdlAllocationCounter&) = delete;
    SdlAllocationCounter& operator=(const SdlAllocationCounter&) = delete;

    long count() const { return count_; }

private:
    static void* countedMalloc(size_t size) {
        ++count_;
        return malloc_(size);
    }
    static void* countedCalloc(size_t count, size_t size) {
        ++count_;
        return calloc_(count, size);
    }
    static void* countedRealloc(void* block, size_t size) {
        ++count_;
        return realloc_(block, size);
    }

    static inline long count_ = 0;
    static inline SDL_malloc_func malloc_ = nullptr;
    static inline SDL_calloc_func calloc_ = nullptr;
    static inline SDL_realloc_func realloc_ = nullptr;
    static inline SDL_free_func free_ = nullptr;
};

#pragma once

namespace lt {

// Asks for the memory at address before it is needed: a walk over a crowd's objects, which
// lie all over the heap, hides most of the wait for each by asking a few turns ahead. The
// browser's instruction set has no prefetch, so its compiler drops the builtin; there a load
// of one byte, whose value nothing waits for, starts the same fetch. Null asks for nothing.
inline void prefetch(const void* address) {
#ifdef __EMSCRIPTEN__
    if (address) (void)*static_cast<const volatile char*>(address);
#else
    __builtin_prefetch(address);
#endif
}

} // namespace lt

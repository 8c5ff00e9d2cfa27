#pragma once

#include <atomic>

// How many blocks operator new handed out so far, counted by AllocationCounter.h once a
// program includes it in one of its sources.
inline std::atomic<long> heapAllocations{0};

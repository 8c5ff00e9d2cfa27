#pragma once

// Programmer errors (a wiring fault, a broken invariant) stop the program at once in debug
// and sanitizer builds, naming the file and line; release builds do not evaluate the test.
// Faults from outside (content, saves, ads) are never asserted: they are reported and survived.
#if !defined(NDEBUG) || defined(LT_CHECKED_BUILD)
#define LT_ASSERTS_ENABLED 1
#define LT_ASSERT(condition, message)                                                                        \
    ((condition) ? static_cast<void>(0) : ::lt::assertionFailed(#condition, message, __FILE__, __LINE__))
#else
#define LT_ASSERTS_ENABLED 0
#define LT_ASSERT(condition, message) static_cast<void>(sizeof(condition))
#endif

namespace lt {

// Writes "file:line: assertion failed: condition: message" to stderr and aborts.
[[noreturn]] void assertionFailed(const char* condition, const char* message, const char* file, int line);

} // namespace lt

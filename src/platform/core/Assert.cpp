#include "platform/core/Assert.h"

#include <cstdio>
#include <cstdlib>

namespace lt {

// Straight to stderr: the log may be silenced, and this is the last thing the program says.
void assertionFailed(const char* condition, const char* message, const char* file, int line) {
    std::fprintf(stderr, "%s:%d: assertion failed: %s: %s\n", file, line, condition, message);
    std::fflush(stderr);
    std::abort();
}

} // namespace lt

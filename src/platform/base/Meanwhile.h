#pragma once

#include <future>

namespace lt {

// Work begun now and waited for when its result is first needed: on a thread of its own where
// the build has threads, otherwise done at that first wait (the web build has no threads).
#ifdef __EMSCRIPTEN__
inline constexpr std::launch meanwhile = std::launch::deferred;
#else
inline constexpr std::launch meanwhile = std::launch::async;
#endif

} // namespace lt

#pragma once

// The coroutine library's names in one place: libc++ before version 14 (the web build's) has
// them only under std::experimental, which its clang still accepts for C++20 coroutines.
#if __has_include(<coroutine>)
#include <coroutine>
namespace lt::coro {
using std::coroutine_handle;
using std::suspend_always;
} // namespace lt::coro
#else
#include <experimental/coroutine>
namespace lt::coro {
using std::experimental::coroutine_handle;
using std::experimental::suspend_always;
} // namespace lt::coro
#endif

#pragma once

#include <cstddef>
#include <utility>
#include <vector>

namespace lt {

// Records kept for looking at (requests asked, events logged, addresses opened) hold only their
// newest entries, so a long session does not grow with every one.
constexpr std::size_t recentEntriesKept = 256;

template <class T> void appendRecent(std::vector<T>& entries, T entry) {
    if (entries.size() >= recentEntriesKept)
        entries.erase(entries.begin(),
                      entries.begin() + static_cast<std::ptrdiff_t>(entries.size() - recentEntriesKept + 1));
    entries.push_back(std::move(entry));
}

} // namespace lt

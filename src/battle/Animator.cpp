/*
 * Keeps flags as name and value pairs found by linear search; setting a known name overwrites its
 * pair, so no name is stored twice, and unknown names read false.
 */
#include "battle/Animator.h"

#include <algorithm>

void Animator::SetBool(const std::string& name, bool value) {
    auto it =
        std::find_if(flags_.begin(), flags_.end(), [&name](const auto& flag) { return flag.first == name; });
    if (it != flags_.end())
        it->second = value;
    else
        flags_.emplace_back(name, value);
}

bool Animator::GetBool(const std::string& name) const {
    auto it =
        std::find_if(flags_.begin(), flags_.end(), [&name](const auto& flag) { return flag.first == name; });
    return it != flags_.end() && it->second;
}

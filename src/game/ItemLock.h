#pragma once

#include <cstdint>
#include <string>
#include <vector>

// An attribute set: the items it shows, its first entry naming the set's texts.
struct ItemLock {
    std::vector<std::string> attSet;
    int32_t unlockPrice = 0;
};

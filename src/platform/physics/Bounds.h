#pragma once

#include <algorithm>

namespace lt {

// An axis-aligned rectangle in the plane; edges that touch count as overlapping.
struct Bounds {
    float minX = 0, minY = 0, maxX = 0, maxY = 0;

    // Evaluated without early exits: in a crowded cell the outcome is hard to predict, and
    // four comparisons cost less than a mispredicted branch.
    bool overlaps(const Bounds& o) const {
        return (minX <= o.maxX) & (o.minX <= maxX) & (minY <= o.maxY) & (o.minY <= maxY);
    }
    Bounds merged(const Bounds& o) const {
        return {std::min(minX, o.minX), std::min(minY, o.minY), std::max(maxX, o.maxX),
                std::max(maxY, o.maxY)};
    }
};

} // namespace lt

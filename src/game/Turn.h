#pragma once

#include <string>
#include <vector>

// One turn of a wave: its units in spawn order and the waits around them.
struct Turn {
    std::vector<std::string> listUnitRow; // unit count per enemy kind, as decimal text
    std::vector<std::string> listUnit;    // enemy template names, one per unit, in spawn order
    float minInterval = 0;
    float maxInterval = 0;
    float turnStartDelay = 0;

    bool operator==(const Turn&) const = default;
};

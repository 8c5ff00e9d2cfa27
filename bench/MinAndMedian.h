#pragma once

#include <algorithm>
#include <vector>

// What a bench prints of its repeated measurements: the smallest, which the machine's other work
// disturbs least, and the middle one.
struct MinAndMedian {
    double min = 0, median = 0;
};

inline MinAndMedian minAndMedian(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return {values.front(), n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2};
}

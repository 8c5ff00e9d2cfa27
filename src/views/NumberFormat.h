#pragma once

#include <cstdint>
#include <string>

// How every number is written into a text: an integer in plain decimal digits; a double
// rounded to 15 significant digits and a float to 7, trailing zeros after the point
// dropped (and the point when nothing follows), no digit grouping; exponent form such as
// 1.234568E+07 once the rounded magnitude reaches 10^15 (10^7 for a float) or falls
// below 0.0001. The decimal separator is '.': the platform reports no number culture.
std::string FormatNumber(int32_t value);
std::string FormatNumber(double value);
std::string FormatNumber(float value);

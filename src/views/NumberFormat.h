#pragma once

#include "platform/services/SystemLanguage.h"

#include <cstdint>
#include <string>

// Sets the number culture from the device's system language; '.' until it is set.
void SetNumberCulture(lt::SystemLanguage systemLanguage);

// How every number is written into a text: an integer in plain decimal digits; a double
// rounded to 15 significant digits and a float to 7, trailing zeros after the point
// dropped (and the point when nothing follows), no digit grouping; exponent form such as
// 1.234568E+07 once the rounded magnitude reaches 10^15 (10^7 for a float) or falls
// below 0.0001. The decimal separator is the number culture's, which follows the system
// language (1,5 on a French or German device) whatever language the game's texts are in.
std::string FormatNumber(int32_t value);
std::string FormatNumber(double value);
std::string FormatNumber(float value);

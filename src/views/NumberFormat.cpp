/*
 * Writes numbers as text: formatReal settles the special values, rounds to significant digits,
 * then lays them out in fixed or exponent form. The separator is the only state and is kept per
 * thread, so SetNumberCulture must run on the thread that formats.
 */
#include "views/NumberFormat.h"

#include "platform/services/NumberCulture.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr int doubleDigits = 15;
constexpr int floatDigits = 7;
constexpr int smallestFixedExponent = -4; // 0.0001 still reads in fixed form

// The culture is the device's, one per game; each thread runs one game.
constinit thread_local char decimalSeparator = '.';

// 1250 is held as digits "125" with exponent 3.
struct Rounded {
    std::string digits; // significant digits, no trailing zeros, at least one
    int exponent = 0;   // of the first digit
};

// The magnitude rounded to a number of significant digits, the way printf rounds.
Rounded roundToDigits(double magnitude, int significantDigits) {
    char buffer[64];
    // %e puts one digit before the point, hence the precision is one less than the digits wanted.
    std::snprintf(buffer, sizeof buffer, "%.*e", significantDigits - 1, magnitude);
    std::string text = buffer;
    size_t e = text.find('e');
    Rounded rounded;
    rounded.exponent = std::atoi(text.c_str() + e + 1);
    for (size_t i = 0; i < e; ++i)
        if (text[i] != '.') rounded.digits += text[i];
    while (rounded.digits.size() > 1 && rounded.digits.back() == '0')
        rounded.digits.pop_back();
    return rounded;
}

std::string scientific(const Rounded& r) {
    std::string text(1, r.digits[0]);
    if (r.digits.size() > 1) text.append(1, decimalSeparator).append(r.digits, 1);
    char exponent[16];
    std::snprintf(exponent, sizeof exponent, "E%c%02d", r.exponent < 0 ? '-' : '+', std::abs(r.exponent));
    return text + exponent;
}

std::string fixed(const Rounded& r) {
    if (r.exponent < 0) {
        // Braces make a two-character string; parentheses would read '0' as a repeat count.
        std::string text{'0', decimalSeparator};
        // 0.05 has digits "5" and exponent -2, so one zero is added.
        text.append(static_cast<size_t>(-r.exponent - 1), '0');
        return text += r.digits;
    }
    size_t integerDigits = static_cast<size_t>(r.exponent) + 1;
    // 1200 has digits "12" and exponent 3, so two zeros fill up the four integer digits.
    if (r.digits.size() <= integerDigits) return r.digits + std::string(integerDigits - r.digits.size(), '0');
    std::string text = r.digits.substr(0, integerDigits);
    return text.append(1, decimalSeparator).append(r.digits, integerDigits);
}

std::string formatReal(double value, int significantDigits) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
    if (value == 0) return "0"; // negative zero too
    Rounded r = roundToDigits(std::fabs(value), significantDigits);
    // Judged after rounding: the double 0.00009999999999999999 rounds up to exponent -4 and reads
    // 0.0001.
    bool exponentForm = r.exponent >= significantDigits || r.exponent < smallestFixedExponent;
    std::string text = value < 0 ? "-" : "";
    text += exponentForm ? scientific(r) : fixed(r);
    return text;
}

} // namespace

void SetNumberCulture(lt::SystemLanguage systemLanguage) {
    decimalSeparator = lt::decimalSeparatorOf(systemLanguage);
}

std::string FormatNumber(int32_t value) {
    return std::to_string(value);
}

std::string FormatNumber(double value) {
    return formatReal(value, doubleDigits);
}

std::string FormatNumber(float value) {
    // Seven digits hide the widening: 0.1f would read 0.100000001490116 at fifteen.
    return formatReal(static_cast<double>(value), floatDigits);
}

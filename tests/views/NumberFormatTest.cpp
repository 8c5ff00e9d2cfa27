/*
 * Checks the exact text FormatNumber gives for doubles, floats and 32-bit integers, and the
 * decimal separator SetNumberCulture selects for it. Each parameterised suite pairs a value with
 * its expected text, and a PrintTo beside the case type labels a failing case. The argument's type
 * picks the precision, so a float case has to reach the call as a float. The chosen culture
 * outlives the call that sets it, so the culture fixture restores English after each of its tests.
 */
#include "views/NumberFormat.h"
#include "platform/base/ShortestText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>

namespace {

// The value in the fewest digits that read back as it, then what it must be written as.
template <class Case> void PrintCase(const Case& c, std::ostream* out) {
    *out << lt::shortestText(c.value) << "_as_" << c.expected;
}

struct DoubleCase {
    double value;
    const char* expected;
};

// GoogleTest finds this overload through the type of its argument, so it must stay in the same
// namespace as DoubleCase. Without it a failure would print the struct as raw bytes.
void PrintTo(const DoubleCase& c, std::ostream* out) {
    PrintCase(c, out);
}

class NumberFormatDouble : public ::testing::TestWithParam<DoubleCase> {};

TEST_P(NumberFormatDouble, WritesFifteenSignificantDigits) {
    EXPECT_EQ(FormatNumber(GetParam().value), GetParam().expected);
}

// Many cases sit where the written form changes. 123456789012345 has fifteen digits and stays
// plain, 1e15 needs sixteen and takes an exponent, and 999999999999999.9 rounds up to that same
// 1E+15. At the small end 0.0001 is plain and 0.00001 is not. As a double, 0.1 + 0.2 is
// 0.30000000000000004, which fifteen digits round to 0.3. Negative zero loses its sign.
INSTANTIATE_TEST_SUITE_P(
    Cases, NumberFormatDouble,
    ::testing::Values(DoubleCase{0, "0"}, DoubleCase{-0.0, "0"}, DoubleCase{1, "1"}, DoubleCase{1.5, "1.5"},
                      DoubleCase{-1.5, "-1.5"}, DoubleCase{0.05 * 100, "5"}, DoubleCase{0.125 * 100, "12.5"},
                      DoubleCase{0.1 + 0.2, "0.3"}, DoubleCase{100, "100"}, DoubleCase{12345678, "12345678"},
                      DoubleCase{123456789012345, "123456789012345"}, DoubleCase{1e15, "1E+15"},
                      DoubleCase{999999999999999.9, "1E+15"},
                      DoubleCase{1234567890123456, "1.23456789012346E+15"}, DoubleCase{0.0001, "0.0001"},
                      DoubleCase{0.00012345, "0.00012345"}, DoubleCase{0.00001, "1E-05"},
                      DoubleCase{0.000099, "9.9E-05"}, DoubleCase{-2.5e-7, "-2.5E-07"},
                      DoubleCase{1e100, "1E+100"}, DoubleCase{1.0 / 3, "0.333333333333333"},
                      DoubleCase{2.0 / 3, "0.666666666666667"}, DoubleCase{1e-300, "1E-300"}));

struct FloatCase {
    float value;
    const char* expected;
};

void PrintTo(const FloatCase& c, std::ostream* out) {
    PrintCase(c, out);
}

class NumberFormatFloat : public ::testing::TestWithParam<FloatCase> {};

TEST_P(NumberFormatFloat, WritesSevenSignificantDigits) {
    EXPECT_EQ(FormatNumber(GetParam().value), GetParam().expected);
}

// 12345678 has eight digits, so rounding to seven gives 1.234568 and an exponent, while 9999999
// still fits and stays plain. The exponent has at least two digits, as in 5E-05.
INSTANTIATE_TEST_SUITE_P(Cases, NumberFormatFloat,
                         ::testing::Values(FloatCase{12345678.0f, "1.234568E+07"},
                                           FloatCase{9999999.0f, "9999999"}, FloatCase{10000000.0f, "1E+07"},
                                           FloatCase{0.0001f, "0.0001"}, FloatCase{0.1f, "0.1"},
                                           FloatCase{1.1f, "1.1"}, FloatCase{2.5f, "2.5"},
                                           FloatCase{0.333333343f, "0.3333333"}, FloatCase{120.0f, "120"},
                                           FloatCase{0.00005f, "5E-05"}, FloatCase{-3.25f, "-3.25"},
                                           FloatCase{0.0f, "0"}));

// The limits have ten digits, which seven-digit float formatting could not hold, and the minimum
// has no positive counterpart in 32 bits, so negating it first would overflow.
TEST(NumberFormat, WritesIntegersInPlainDigits) {
    EXPECT_EQ(FormatNumber(0), "0");
    EXPECT_EQ(FormatNumber(-42), "-42");
    EXPECT_EQ(FormatNumber(std::numeric_limits<int32_t>::max()), "2147483647");
    EXPECT_EQ(FormatNumber(std::numeric_limits<int32_t>::min()), "-2147483648");
}

TEST(NumberFormat, NamesValuesThatAreNotNumbers) {
    EXPECT_EQ(FormatNumber(std::nan("")), "NaN");
    EXPECT_EQ(FormatNumber(std::numeric_limits<double>::infinity()), "Infinity");
    EXPECT_EQ(FormatNumber(-std::numeric_limits<float>::infinity()), "-Infinity");
}

struct CultureCase {
    lt::SystemLanguage systemLanguage;
    double value;
    bool single; // written at single precision
    const char* expected;
};

void PrintTo(const CultureCase& c, std::ostream* out) {
    *out << lt::systemLanguageName(c.systemLanguage) << "_" << c.expected;
}

class NumberFormatCulture : public ::testing::TestWithParam<CultureCase> {
protected:
    // The culture belongs to no object, so it would carry over into later tests of the same
    // process, whose expected texts use a point.
    void TearDown() override { SetNumberCulture(lt::SystemLanguage::English); }
};

TEST_P(NumberFormatCulture, WritesTheSystemLanguagesDecimalSeparator) {
    const CultureCase& c = GetParam();
    SetNumberCulture(c.systemLanguage);
    // The cast selects the float overload. 12345678 is below 2^24, so narrowing keeps it exact and
    // the rounding seen is the formatter's.
    EXPECT_EQ(c.single ? FormatNumber(static_cast<float>(c.value)) : FormatNumber(c.value), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cultures, NumberFormatCulture,
    ::testing::Values(CultureCase{lt::SystemLanguage::French, 1.5, false, "1,5"},
                      CultureCase{lt::SystemLanguage::German, 0.125 * 100, false, "12,5"},
                      CultureCase{lt::SystemLanguage::Portuguese, 12345678, true, "1,234568E+07"},
                      CultureCase{lt::SystemLanguage::Spanish, 0.001, false, "0,001"},
                      CultureCase{lt::SystemLanguage::Russian, -3.25, true, "-3,25"},
                      CultureCase{lt::SystemLanguage::Dutch, 5e-05, false, "5E-05"},
                      CultureCase{lt::SystemLanguage::Vietnamese, 120, false, "120"},
                      CultureCase{lt::SystemLanguage::English, 1.5, false, "1.5"},
                      CultureCase{lt::SystemLanguage::Japanese, 0.001, false, "0.001"},
                      CultureCase{lt::SystemLanguage::ChineseTraditional, 2.5, true, "2.5"},
                      CultureCase{lt::SystemLanguage::Korean, 1.234568e7, true, "1.234568E+07"},
                      CultureCase{lt::SystemLanguage::Unknown, 1.5, false, "1.5"}),
    [](const ::testing::TestParamInfo<CultureCase>& info) {
        // Test names must be unique and free of points and commas, so the index is used here
        // instead of the expected text.
        return std::string(lt::systemLanguageName(info.param.systemLanguage)) + "_" +
               std::to_string(info.index);
    });

} // namespace

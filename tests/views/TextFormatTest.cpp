/*
 * Pins how FormatText fills numbered placeholders from an argument list, one table row for each
 * rule.
 */
#include "views/TextFormat.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

struct FormatCase {
    const char* format;
    const char* expected;
};

// GoogleTest finds this overload by argument-dependent lookup and names a failing case by its
// format instead of dumping the struct's bytes.
void PrintTo(const FormatCase& c, std::ostream* out) {
    *out << '"' << c.format << '"';
}

class TextFormatCases : public ::testing::TestWithParam<FormatCase> {};

// With the arguments "4" and "5", {0} gives 4 and {1} gives 5, while {2} lies past the end and
// stays as written.
TEST_P(TextFormatCases, FillsNumberedPlaceholders) {
    EXPECT_EQ(FormatText(GetParam().format, {"4", "5"}), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, TextFormatCases,
                         ::testing::Values(FormatCase{"Revive {0}/{1}", "Revive 4/5"},
                                           FormatCase{"{1} of {0}", "5 of 4"}, FormatCase{"{0}{0}", "44"},
                                           FormatCase{"no placeholder", "no placeholder"},
                                           FormatCase{"{{0}} is literal", "{0} is literal"},
                                           FormatCase{"{2} has no argument", "{2} has no argument"},
                                           FormatCase{"{x} and { 0} stay", "{x} and { 0} stay"},
                                           FormatCase{"open {0", "open {0"}, FormatCase{"}{0}{", "}4{"}));

} // namespace

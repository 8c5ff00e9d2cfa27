/*
 * Checks that EscapeInvalidUtf8 returns well-formed UTF-8 unchanged and turns each byte outside a
 * well-formed sequence into a backslash, an x and two lowercase hex digits.
 */
#include "app/EscapedJson.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct EscapeCase {
    const char* name;
    std::string text;
    std::string escaped;
};

void PrintTo(const EscapeCase& c, std::ostream* out) {
    *out << c.name;
}

class EscapedJsonTest : public testing::TestWithParam<EscapeCase> {};

TEST_P(EscapedJsonTest, KeepsValidUtf8AndWritesEveryOtherByteAsHex) {
    EXPECT_EQ(EscapeInvalidUtf8(GetParam().text), GetParam().escaped);
}

// CutSequence is a three-byte character without its last byte; each remaining byte is escaped on
// its own, so two bytes become eight characters. NulKept passes the length 3 because a string
// built from the bare literal would end at the zero byte.
INSTANTIATE_TEST_SUITE_P(
    Texts, EscapedJsonTest,
    testing::Values(EscapeCase{"Ascii", "Gold", "Gold"},
                    EscapeCase{"TwoThreeAndFourBytes", "\xc3\xa9\xe4\xb8\xad\xf0\x9f\x99\x82",
                               "\xc3\xa9\xe4\xb8\xad\xf0\x9f\x99\x82"},
                    EscapeCase{"LoneByteFF",
                               "a\xff"
                               "b",
                               "a\\xffb"},
                    EscapeCase{"CutSequence", "\xe4\xb8", "\\xe4\\xb8"},
                    EscapeCase{"Overlong", "\xc0\xaf", "\\xc0\\xaf"},
                    EscapeCase{"Surrogate", "\xed\xa0\x80", "\\xed\\xa0\\x80"},
                    EscapeCase{"PastTheLastCodePoint", "\xf4\x90\x80\x80", "\\xf4\\x90\\x80\\x80"},
                    EscapeCase{"NulKept", std::string("a\0b", 3), std::string("a\0b", 3)}),
    [](const testing::TestParamInfo<EscapeCase>& info) { return info.param.name; });

} // namespace

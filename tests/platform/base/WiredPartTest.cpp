/*
 * Checks that WiredPart reports on every look whether a part is there, but logs a missing one just
 * once. The table test replays a series of looks on one WiredPart and compares the whole log; the
 * last test runs two side by side.
 */
#include "platform/base/WiredPart.h"
#include "platform/services/LogCapture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace lt {
namespace {

struct LookCase {
    const char* name;
    std::vector<bool> looks; // whether the part is there at each look
    // The whole log expected after the last look; empty when the part was there each time.
    std::vector<std::string> logged;
};

void PrintTo(const LookCase& c, std::ostream* out) {
    *out << c.name;
}

class WiredPartTest : public testing::TestWithParam<LookCase> {};

TEST_P(WiredPartTest, AnswersEveryLookAndNamesTheMissingPartOnce) {
    LogCapture capture;
    WiredPart part("Holder.effect");
    for (size_t i = 0; i < GetParam().looks.size(); ++i) {
        const bool there = GetParam().looks[i];
        const std::unique_ptr<int> wired = there ? std::make_unique<int>(1) : nullptr;
        // The answer must stay right after the warning has been used up, since only the logging is
        // limited to once.
        EXPECT_EQ(part.present(wired), there) << "look " << i;
    }
    EXPECT_EQ(capture.lines(), GetParam().logged);
}

const std::vector<std::string> namedOnce = {"[warning] not wired at assembly: Holder.effect"};

// In GoneAndBack the part is missing at looks 1 and 3 and present between them, yet one line is
// expected: finding the part again does not rearm the warning.
INSTANTIATE_TEST_SUITE_P(
    Looks, WiredPartTest,
    testing::Values(LookCase{"AlwaysThere", {true, true, true}, {}},
                    LookCase{"MissingOnce", {false}, namedOnce},
                    LookCase{"MissingEveryFrame", {false, false, false, false}, namedOnce},
                    LookCase{"GoneAndBack", {true, false, true, false}, namedOnce}),
    [](const testing::TestParamInfo<LookCase>& info) { return std::string(info.param.name); });

// Six looks at missing parts give two lines, so the record of having warned belongs to each
// WiredPart and is not shared.
TEST(WiredPartsTest, EachMissingPartIsNamedOnItsOwnLine) {
    LogCapture capture;
    WiredPart effect("Holder.effect");
    WiredPart pickup("Holder.pickup");
    for (int frame = 0; frame < 3; ++frame) {
        effect.present(false);
        pickup.present(false);
    }
    EXPECT_EQ(capture.lines(), (std::vector<std::string>{"[warning] not wired at assembly: Holder.effect",
                                                         "[warning] not wired at assembly: Holder.pickup"}));
}

} // namespace
} // namespace lt

/*
 * Checks the geometry behind partly filled images, as pure calculations without a scene or
 * drawing. Linear fills cut a rectangle down to a smaller one, radial fills give the points of a
 * fan around the centre, and the aspect fit places a sprite inside an area. Y grows downwards
 * throughout, so the top edge has the smallest y.
 */
#include "platform/ui/ImageFill.h"

#include <gtest/gtest.h>

namespace lt {
namespace {

struct LinearCase {
    UiImage::Fill fill;
    bool reversed;
    float amount;
    CanvasRect expected;
};

const char* Name(UiImage::Fill fill) {
    switch (fill) {
    case UiImage::Fill::Whole:
        return "whole";
    case UiImage::Fill::Horizontal:
        return "horizontal";
    case UiImage::Fill::Vertical:
        return "vertical";
    case UiImage::Fill::Radial:
        return "radial";
    }
    // Reached only by a value that is none of the enumerators.
    return "?";
}

void PrintTo(const LinearCase& c, std::ostream* out) {
    *out << "{" << Name(c.fill) << (c.reversed ? " reversed" : "") << ", amount " << c.amount << "}";
}

class LinearFillTest : public ::testing::TestWithParam<LinearCase> {};

TEST_P(LinearFillTest, CoversThePartOfTheBarGivenByTheAmount) {
    const LinearCase& c = GetParam();
    UiImage image;
    image.fill = c.fill;
    image.fillReversed = c.reversed;
    image.fillAmount = c.amount;
    EXPECT_EQ(ImageFill::linearPart({100, 200, 400, 40}, image), c.expected);
}

// The bar spans x 100 to 500 and y 200 to 240. Reversed at 0.25 it is 100 wide and ends at the
// right edge, so x is 500 - 100 = 400. A vertical fill grows from the bottom: half of 40 is 20, so
// y is 240 - 20 = 220. Amounts are clamped to 0 to 1, and Whole ignores them.
INSTANTIATE_TEST_SUITE_P(
    Cases, LinearFillTest,
    ::testing::Values(LinearCase{UiImage::Fill::Horizontal, false, 0.25f, {100, 200, 100, 40}},
                      LinearCase{UiImage::Fill::Horizontal, true, 0.25f, {400, 200, 100, 40}},
                      LinearCase{UiImage::Fill::Horizontal, false, 1.5f, {100, 200, 400, 40}},
                      LinearCase{UiImage::Fill::Horizontal, false, -1, {100, 200, 0, 40}},
                      LinearCase{UiImage::Fill::Vertical, false, 0.5f, {100, 220, 400, 20}},
                      LinearCase{UiImage::Fill::Vertical, true, 0.5f, {100, 200, 400, 20}},
                      LinearCase{UiImage::Fill::Whole, false, 0.1f, {100, 200, 400, 40}}));

TEST(RadialFillTest, SweepsClockwiseFromTwelveOClockThroughTheCorners) {
    CanvasRect square{0, 0, 100, 100};
    EXPECT_TRUE(ImageFill::radialFan(square, 0).empty());

    auto quarter = ImageFill::radialFan(square, 0.25f);
    ASSERT_EQ(quarter.size(), 4u); // centre, top middle, top-right corner, right middle
    EXPECT_EQ(quarter[0], (Vec2{50, 50}));
    EXPECT_EQ(quarter[1], (Vec2{50, 0}));
    EXPECT_NEAR(quarter[2].x, 100, 1e-3);
    EXPECT_NEAR(quarter[2].y, 0, 1e-3);
    EXPECT_NEAR(quarter[3].x, 100, 1e-3);
    EXPECT_NEAR(quarter[3].y, 50, 1e-3);

    auto full = ImageFill::radialFan(square, 1);
    ASSERT_EQ(full.size(), 7u); // all four corners and back to the top
    EXPECT_NEAR(full.back().x, 50, 1e-3);
    EXPECT_NEAR(full.back().y, 0, 1e-3);
}

TEST(RadialFillTest, CounterClockwiseMirrorsTheSweep) {
    auto quarter = ImageFill::radialFan({0, 0, 100, 100}, 0.25f, true);
    ASSERT_EQ(quarter.size(), 4u);
    // The clockwise quarter ends at the right middle, x 100; mirrored, it ends at x 0.
    EXPECT_NEAR(quarter[3].x, 0, 1e-3);
    EXPECT_NEAR(quarter[3].y, 50, 1e-3);
}

TEST(FitAspectTest, KeepsTheSpritesProportionsCentredInTheArea) {
    // The smaller scale wins: min(200/50, 100/50) = 2 gives 100 by 100, and the spare width is
    // halved, so x is 50. A sprite without a size has no proportions and gets the whole area.
    EXPECT_EQ(ImageFill::fitAspect({0, 0, 200, 100}, {50, 50}), (CanvasRect{50, 0, 100, 100}));
    EXPECT_EQ(ImageFill::fitAspect({0, 0, 100, 300}, {100, 50}), (CanvasRect{0, 125, 100, 50}));
    EXPECT_EQ(ImageFill::fitAspect({0, 0, 100, 300}, {0, 0}), (CanvasRect{0, 0, 100, 300}));
}

} // namespace
} // namespace lt

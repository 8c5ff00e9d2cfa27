/*
 * Runs the surface operations on tiny hand-written rasters and compares single pixels, sizes and
 * rectangles with the expected ones. surfaceOf turns rows of colours into an ARGB surface, the
 * operation works on it, and at reads pixels back, so input and result are written in the same
 * colour constants. Where one check has several inputs, a case struct, its PrintTo, one TEST_P
 * body and a table of cases belong together, and a new situation is one more row in the table.
 */
#include "platform/sdl/SurfaceTransform.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace lt {
namespace {

// Written as 0xAARRGGBB to match SDL_PIXELFORMAT_ARGB8888: the top byte is the alpha, so clear is
// transparent black.
constexpr Uint32 clear = 0x00000000, red = 0xffff0000, blue = 0xff0000ff, green = 0xff00ff00,
                 white = 0xffffffff;

// An ARGB surface from rows of pixels.
SurfacePtr surfaceOf(const std::vector<std::vector<Uint32>>& rows) {
    // The first row sets the width. There must be at least one row, and none may be shorter than
    // the first.
    const int h = static_cast<int>(rows.size()), w = static_cast<int>(rows.front().size());
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
    // The pitch counts bytes and may include padding, so it is divided by 4 to step in pixels.
    // With a pitch of 12, pixel (1, 1) is element 12 / 4 + 1 = 4.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            static_cast<Uint32*>(surface->pixels)[y * surface->pitch / 4 + x] = rows[y][x];
    return surface;
}

// Holds for 32-bit surfaces only, and x and y must lie inside the surface, as nothing checks them.
Uint32 at(const SDL_Surface& surface, int x, int y) {
    return static_cast<const Uint32*>(surface.pixels)[y * surface.pitch / 4 + x];
}

struct MirrorCase {
    const char* name;
    bool x, y;
    std::vector<std::vector<Uint32>> expected;
};

// GoogleTest finds this overload by the argument's type and prints the name on a failure instead
// of the struct's bytes.
void PrintTo(const MirrorCase& c, std::ostream* out) {
    *out << c.name;
}

class MirrorTest : public ::testing::TestWithParam<MirrorCase> {};

TEST_P(MirrorTest, MovesEveryPixelToItsMirroredPlace) {
    // Three columns put the middle one on the axis: sideways, red at x 0 goes to x 2 while green
    // at x 1 stays. Red fills two opposite corners, so after both mirrors only the other pixels
    // show the move.
    SurfacePtr surface = surfaceOf({{red, green, blue}, {white, clear, red}});
    SurfaceTransform::mirror(*surface, GetParam().x, GetParam().y);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x)
            EXPECT_EQ(at(*surface, x, y), GetParam().expected[y][x]) << x << "," << y;
}

// The lambda puts the case name into the test's name, so names must be unique in the table and
// hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Mirrors, MirrorTest,
    ::testing::Values(MirrorCase{"sideways", true, false, {{blue, green, red}, {red, clear, white}}},
                      MirrorCase{"upsideDown", false, true, {{white, clear, red}, {red, green, blue}}},
                      MirrorCase{"both", true, true, {{red, clear, white}, {blue, green, red}}}),
    [](const auto& info) { return std::string(info.param.name); });

struct TurnCase {
    float degrees; // clockwise on the screen
    int width, height;
    // Where the turned surface's top left corner lies, measured from the pivot. Unturned, the
    // pivot (2, 1) puts the corner at (-2, -1); a quarter turn makes it (-1, -2).
    SDL_Point origin;
    SDL_Point redAt, blueAt; // pixels of the turned surface
};

void PrintTo(const TurnCase& c, std::ostream* out) {
    *out << c.degrees << " degrees, " << c.width << "x" << c.height;
}

class TurnTest : public ::testing::TestWithParam<TurnCase> {};

// Four pixels wide and two high, red on the left and blue on the right, turned about its centre.
TEST_P(TurnTest, TurnsAboutThePivotIntoTheSmallestSurfaceThatHoldsIt) {
    // Size and origin are the same at 90 and 270 degrees, so the colours tell the direction: red
    // ends at the top for 90 and at the bottom for 270.
    SurfacePtr raster = surfaceOf({{red, red, blue, blue}, {red, red, blue, blue}});
    // turn writes its result here. No case expects (0, 0), so an origin left untouched fails.
    SDL_Point origin{};
    SurfacePtr turned = SurfaceTransform::turn(*raster, {2, 1}, GetParam().degrees, origin);
    ASSERT_TRUE(turned);
    EXPECT_EQ(turned->w, GetParam().width);
    EXPECT_EQ(turned->h, GetParam().height);
    EXPECT_EQ(origin.x, GetParam().origin.x);
    EXPECT_EQ(origin.y, GetParam().origin.y);
    EXPECT_EQ(at(*turned, GetParam().redAt.x, GetParam().redAt.y), red);
    EXPECT_EQ(at(*turned, GetParam().blueAt.x, GetParam().blueAt.y), blue);
}

INSTANTIATE_TEST_SUITE_P(Turns, TurnTest,
                         ::testing::Values(TurnCase{0, 4, 2, {-2, -1}, {0, 0}, {3, 1}},
                                           TurnCase{90, 2, 4, {-1, -2}, {0, 0}, {1, 3}},
                                           TurnCase{180, 4, 2, {-2, -1}, {3, 1}, {0, 0}},
                                           TurnCase{270, 2, 4, {-1, -2}, {1, 3}, {0, 0}}),
                         [](const auto& info) {
                             return std::to_string(static_cast<int>(info.param.degrees));
                         });

// A shape's edge, turned, fades out in its own colour: the transparent black round it
// must not darken it.
TEST(SurfaceTransformTest, ATurnedEdgeKeepsItsColour) {
    // One opaque pixel in a clear ring: at 30 degrees its edges run across pixels and cover them
    // partly.
    SurfacePtr raster = surfaceOf({{clear, clear, clear}, {clear, red, clear}, {clear, clear, clear}});
    SDL_Point origin{};
    SurfacePtr turned = SurfaceTransform::turn(*raster, {1.5f, 1.5f}, 30, origin);
    int partlyCovered = 0;
    for (int y = 0; y < turned->h; ++y)
        for (int x = 0; x < turned->w; ++x) {
            const Uint32 pixel = at(*turned, x, y);
            const Uint32 alpha = pixel >> 24;
            if (alpha == 0 || alpha == 255) continue;
            ++partlyCovered;
            // The colour must not be scaled by the alpha: half covered red is 0x80ff0000, while
            // mixing in the clear black would give about 0x80800000.
            EXPECT_EQ(pixel & 0x00ffffff, 0x00ff0000u) << "at " << x << "," << y << " alpha " << alpha;
        }
    // Without this the test would pass on a turn with no blended pixels, having compared nothing.
    EXPECT_GT(partlyCovered, 0);
}

// A 6-pixel raster with 2-pixel corners of their own colours, composed at 10x8.
TEST(SurfaceTransformTest, ComposedPartsKeepTheirCornersAndMeetWithoutGaps) {
    const Uint32 a = red, b = blue, c = green, d = white, m = 0xff808080;
    std::vector<std::vector<Uint32>> rows(6, std::vector<Uint32>(6, m));
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 2; ++x) {
            rows[y][x] = a;
            rows[y][4 + x] = b;
            rows[4 + y][x] = c;
            rows[4 + y][4 + x] = d;
        }
    SurfacePtr raster = surfaceOf(rows);
    SurfacePtr whole = SurfaceTransform::compose(*raster, {2, 2}, {10, 8}, 2);
    ASSERT_TRUE(whole);
    // The corners keep their size of 2 while the middle takes the rest: at 10x8 the right ones
    // start at x 8 and the lower ones at y 6.
    EXPECT_EQ(at(*whole, 0, 0), a);
    EXPECT_EQ(at(*whole, 1, 1), a);
    EXPECT_EQ(at(*whole, 9, 0), b);
    EXPECT_EQ(at(*whole, 8, 1), b);
    EXPECT_EQ(at(*whole, 0, 7), c);
    EXPECT_EQ(at(*whole, 9, 7), d);
    EXPECT_EQ(at(*whole, 5, 4), m);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 10; ++x)
            EXPECT_EQ(at(*whole, x, y) >> 24, 0xffu) << "a gap at " << x << "," << y;
}

struct OpaqueCase {
    const char* name;
    std::vector<std::vector<Uint32>> rows;
    bool opaque;
};

void PrintTo(const OpaqueCase& c, std::ostream* out) {
    *out << c.name;
}

class OpaqueTest : public ::testing::TestWithParam<OpaqueCase> {};

TEST_P(OpaqueTest, IsOpaqueOnlyWhenEveryPixelIs) {
    EXPECT_EQ(SurfaceTransform::opaque(*surfaceOf(GetParam().rows)), GetParam().opaque);
}

// Alpha alone decides, so a white with alpha 0 fails. In a 2x2 raster even an edge pixel at 0xfe
// is refused; the allowance for outermost pixels is checked below on 16-pixel squares.
INSTANTIATE_TEST_SUITE_P(
    Rasters, OpaqueTest,
    ::testing::Values(OpaqueCase{"AllOpaque", {{red, green}, {blue, white}}, true},
                      OpaqueCase{"TheLastPixelClear", {{red, green}, {blue, clear}}, false},
                      OpaqueCase{"OnePixelNearlyOpaque", {{red, 0xfe00ff00}, {blue, white}}, false},
                      OpaqueCase{"ATransparentWhite", {{0x00ffffff}}, false}),
    [](const auto& info) { return std::string(info.param.name); });

// A 16-pixel square whose one pixel has the given alpha.
SurfacePtr squareWith(int x, int y, Uint32 alpha) {
    std::vector<std::vector<Uint32>> rows(16, std::vector<Uint32>(16, red));
    rows[y][x] = (alpha << 24) | (red & 0x00ffffff);
    return surfaceOf(rows);
}

struct RimCase {
    const char* name;
    int x, y;
    Uint32 alpha;
    bool opaque;
};

void PrintTo(const RimCase& c, std::ostream* out) {
    *out << c.name;
}

class RimTest : public ::testing::TestWithParam<RimCase> {};

TEST_P(RimTest, ARasterMayBePartlyCoveredAtItsOutermostPixelsOnly) {
    const RimCase& c = GetParam();
    EXPECT_EQ(SurfaceTransform::opaque(*squareWith(c.x, c.y, c.alpha)), c.opaque);
}

// Outermost means that x or y is 0 or 15. There an alpha as low as 0x01 is accepted but a fully
// clear pixel is not; at (1, 14), one step inside, even 0xfe is refused.
INSTANTIATE_TEST_SUITE_P(Pixels, RimTest,
                         ::testing::Values(RimCase{"PartlyCoveredLastRow", 7, 15, 0x60, true},
                                           RimCase{"PartlyCoveredFirstColumn", 0, 9, 0x01, true},
                                           RimCase{"PartlyCoveredCorner", 15, 15, 0x80, true},
                                           RimCase{"ClearOnTheRim", 15, 3, 0x00, false},
                                           RimCase{"PartlyCoveredInside", 1, 14, 0xfe, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SurfaceTransformTest, ARasterWithoutAnAlphaChannelIsOpaque) {
    SurfacePtr rgb(SDL_CreateRGBSurfaceWithFormat(0, 3, 2, 24, SDL_PIXELFORMAT_RGB24));
    ASSERT_TRUE(rgb);
    EXPECT_TRUE(SurfaceTransform::opaque(*rgb));
}

struct BoundsCase {
    const char* name;
    std::vector<std::vector<Uint32>> rows;
    // Pixels to add on each side of the box, as far as the raster reaches.
    int rim;
    SDL_Rect bounds;
};

void PrintTo(const BoundsCase& c, std::ostream* out) {
    *out << c.name;
}

class BoundsTest : public ::testing::TestWithParam<BoundsCase> {};

TEST_P(BoundsTest, HoldsEveryPixelNotFullyClearAndTheRimAskedFor) {
    const SDL_Rect found = SurfaceTransform::visibleBounds(*surfaceOf(GetParam().rows), GetParam().rim);
    const SDL_Rect& expected = GetParam().bounds;
    EXPECT_EQ(found.x, expected.x);
    EXPECT_EQ(found.y, expected.y);
    EXPECT_EQ(found.w, expected.w);
    EXPECT_EQ(found.h, expected.h);
}

constexpr Uint32 faint = 0x01ff0000;

// Red is at (3, 2) in a 5x4 raster. A rim of 1 gives a 3x3 box from (2, 1), which just fits, so
// nothing is cut.
const std::vector<std::vector<Uint32>> loneRedPixel = {{clear, clear, clear, clear, clear},
                                                       {clear, clear, clear, clear, clear},
                                                       {clear, clear, clear, red, clear},
                                                       {clear, clear, clear, clear, clear}};

// With nothing visible the box is empty even if a rim is asked for. Where the rim is cut, pixels
// at (0, 0) and (2, 2) would need -1 to 3 each way, and the raster allows 0 to 2.
INSTANTIATE_TEST_SUITE_P(
    Rasters, BoundsTest,
    ::testing::Values(
        BoundsCase{"AllClear", {{clear, clear}, {clear, clear}}, 1, {0, 0, 0, 0}},
        BoundsCase{"AllOpaque", {{red, green}, {blue, white}}, 1, {0, 0, 2, 2}},
        BoundsCase{"OnePixelInside", loneRedPixel, 0, {3, 2, 1, 1}},
        BoundsCase{"OnePixelWithItsRim", loneRedPixel, 1, {2, 1, 3, 3}},
        BoundsCase{"TheRimCutAtTheEdges",
                   {{faint, clear, clear}, {clear, clear, clear}, {clear, clear, blue}},
                   1,
                   {0, 0, 3, 3}},
        BoundsCase{"AFaintPixelCounts", {{clear, clear, clear}, {clear, clear, faint}}, 0, {2, 1, 1, 1}},
        BoundsCase{"PixelsApart",
                   {{clear, red, clear, clear}, {clear, clear, clear, clear}, {clear, clear, clear, green}},
                   0,
                   {1, 0, 3, 3}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SurfaceTransformTest, ARasterWithoutAnAlphaChannelIsVisibleWhole) {
    SurfacePtr rgb(SDL_CreateRGBSurfaceWithFormat(0, 3, 2, 24, SDL_PIXELFORMAT_RGB24));
    ASSERT_TRUE(rgb);
    const SDL_Rect bounds = SurfaceTransform::visibleBounds(*rgb, 1);
    EXPECT_EQ(bounds.w, 3);
    EXPECT_EQ(bounds.h, 2);
}

struct TilesCase {
    const char* name;
    std::vector<std::vector<Uint32>> rows;
    // The area to cut into squares. They start at its own top left corner, and the expected tiles
    // are relative to that corner.
    SDL_Rect part;
    // tile is the side of a square; rim is how far outside the square a visible pixel still keeps
    // it.
    int tile, rim;
    std::vector<SDL_Rect> tiles;
};

void PrintTo(const TilesCase& c, std::ostream* out) {
    *out << c.name;
}

class TilesTest : public ::testing::TestWithParam<TilesCase> {};

TEST_P(TilesTest, KeepTheSquaresWithAPixelNotFullyClearNearThemJoinedInRows) {
    const TilesCase& c = GetParam();
    const std::vector<SDL_Rect> found =
        SurfaceTransform::visibleTiles(*surfaceOf(c.rows), c.part, c.tile, c.rim);
    ASSERT_EQ(found.size(), c.tiles.size());
    for (size_t i = 0; i < found.size(); ++i) {
        EXPECT_EQ(found[i].x, c.tiles[i].x) << i;
        EXPECT_EQ(found[i].y, c.tiles[i].y) << i;
        EXPECT_EQ(found[i].w, c.tiles[i].w) << i;
        EXPECT_EQ(found[i].h, c.tiles[i].h) << i;
    }
}

const std::vector<Uint32> clearRow(6, clear);

// Squares at the far edges are cut short: 5x3 in twos gives widths 2, 2 and 1, joined to 5, and
// heights 2 and 1, which stay separate. With a rim of 1, red at x 2 also keeps the square over x 0
// and 1, and red at x 5, outside the part, keeps the one at x 4. Green at (4, 4) is (3, 3) within
// a part from (1, 1), hence the square at (2, 2).
INSTANTIATE_TEST_SUITE_P(
    Rasters, TilesTest,
    ::testing::Values(
        TilesCase{"OpaqueRowsJoined",
                  {{red, red, red, red, red}, {red, red, red, red, red}, {red, red, red, red, red}},
                  {0, 0, 5, 3},
                  2,
                  0,
                  {{0, 0, 5, 2}, {0, 2, 5, 1}}},
        TilesCase{"OppositeCorners",
                  {{red, clear, clear, clear, clear, clear},
                   clearRow,
                   clearRow,
                   clearRow,
                   clearRow,
                   {clear, clear, clear, clear, clear, blue}},
                  {0, 0, 6, 6},
                  2,
                  0,
                  {{0, 0, 2, 2}, {4, 4, 2, 2}}},
        TilesCase{"TheRimReachesTheNeighbour",
                  {{clear, clear, red, clear, clear, clear}, clearRow},
                  {0, 0, 6, 2},
                  2,
                  1,
                  {{0, 0, 4, 2}}},
        TilesCase{"WithoutARimTheNeighbourIsLeftOut",
                  {{clear, clear, red, clear, clear, clear}, clearRow},
                  {0, 0, 6, 2},
                  2,
                  0,
                  {{2, 0, 2, 2}}},
        TilesCase{"TheRimLooksPastThePart",
                  {{clear, clear, clear, clear, clear, red}, clearRow},
                  {0, 0, 5, 2},
                  2,
                  1,
                  {{4, 0, 1, 2}}},
        TilesCase{
            "RelativeToThePart",
            {clearRow, clearRow, clearRow, clearRow, {clear, clear, clear, clear, green, clear}, clearRow},
            {1, 1, 4, 4},
            2,
            0,
            {{2, 2, 2, 2}}},
        TilesCase{"AllClear", {clearRow, clearRow}, {0, 0, 6, 2}, 2, 1, {}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace lt

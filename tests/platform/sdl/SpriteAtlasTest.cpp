/*
 * Checks how an atlas packs sprite surfaces into shared page textures and how it makes room again.
 * Placing a surface yields a Region that holds its place until it is destroyed or overwritten, and
 * an empty Region means the surface was refused. Tests fill an atlas limited to one or two pages,
 * then give regions back or move the frame on with frameShown() and used(), which decide whether a
 * page may be emptied. Regions of an emptied page turn stale but can still be given back later.
 */
#include "platform/sdl/SpriteAtlas.h"

#include "platform/sdl/OffscreenWindow.h"

#include <gtest/gtest.h>

#include <vector>

namespace lt {
namespace {

class SpriteAtlasTest : public OffscreenWindow {
protected:
    SDL_Renderer* sdl() const { return window->renderer(); }
    // The first texture format the renderer lists. Atlas and surfaces must agree on it, since a
    // surface in another format is refused.
    Uint32 format() const {
        SDL_RendererInfo info{};
        SDL_GetRendererInfo(sdl(), &info);
        return info.texture_formats[0];
    }
    // A pixel format of 0, which is SDL's unknown format, stands for the atlas's own.
    SurfacePtr surface(int w, int h, Uint32 pixelFormat = 0) const {
        return SurfacePtr(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, pixelFormat ? pixelFormat : format()));
    }
};

struct Placement {
    const char* name;
    int width, height;
    bool placed;
};

// GoogleTest calls this to show a parameter in its messages; without it the struct would be
// printed as raw bytes.
void PrintTo(const Placement& c, std::ostream* out) {
    *out << c.name;
}

// The fixture is already a test class, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class SpriteAtlasPlacementTest : public SpriteAtlasTest, public ::testing::WithParamInterface<Placement> {};

TEST_P(SpriteAtlasPlacementTest, PlacesOnlySpritesSmallEnough) {
    SpriteAtlas atlas(sdl(), format(), 1);
    SurfacePtr pixels = surface(GetParam().width, GetParam().height);
    ASSERT_TRUE(pixels);
    const SpriteAtlas::Region region = atlas.place(*pixels);
    EXPECT_EQ(bool(region), GetParam().placed);
    // Counted while the region is still in scope, as leaving it would give the place back.
    EXPECT_EQ(atlas.liveRegions(), GetParam().placed ? 1 : 0);
    if (region) {
        EXPECT_EQ(region.rect().w, GetParam().width);
        EXPECT_EQ(region.rect().h, GetParam().height);
    }
}

// The limit is tried on each side by itself: exactly largestSide fits, one pixel more in either
// width or height does not. The names become part of the test names, so they must be unique and
// hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Sizes, SpriteAtlasPlacementTest,
    ::testing::Values(Placement{"onePixel", 1, 1, true}, Placement{"small", 37, 20, true},
                      Placement{"largest", SpriteAtlas::largestSide, SpriteAtlas::largestSide, true},
                      Placement{"tooWide", SpriteAtlas::largestSide + 1, 10, false},
                      Placement{"tooTall", 10, SpriteAtlas::largestSide + 1, false},
                      Placement{"largerThanAPage", SpriteAtlas::pageSide + 10, SpriteAtlas::pageSide + 10,
                                false}),
    [](const ::testing::TestParamInfo<Placement>& info) { return std::string(info.param.name); });

// True also for rectangles that don't touch but lie closer than the gap. With a at x 0 and 10
// wide, b to its right is clear of it only from x 10 + gap on.
bool overlap(const SDL_Rect& a, const SDL_Rect& b) {
    return a.x < b.x + b.w + SpriteAtlas::gap && b.x < a.x + a.w + SpriteAtlas::gap &&
           a.y < b.y + b.h + SpriteAtlas::gap && b.y < a.y + a.h + SpriteAtlas::gap;
}

TEST_F(SpriteAtlasTest, RegionsOfAPageKeepApartAndInsideIt) {
    SpriteAtlas atlas(sdl(), format(), 2);
    std::vector<SpriteAtlas::Region> regions;
    // Widths run from 8 to 127 and heights from 8 to 97 in a scattered but repeatable order: 8 by
    // 8, then 45 by 61. Surfaces that no longer fit are passed over, while smaller ones after them
    // may still find room.
    for (int i = 0; i < 1500; ++i) {
        SurfacePtr pixels = surface(8 + (i * 37) % 120, 8 + (i * 53) % 90);
        if (SpriteAtlas::Region region = atlas.place(*pixels)) regions.push_back(std::move(region));
    }
    EXPECT_EQ(atlas.pageCount(), 2);
    ASSERT_GT(regions.size(), 100u);
    int side = 0;
    // The page's width serves as the bound in both directions, since pages are square.
    SDL_QueryTexture(regions.front().texture(), nullptr, nullptr, &side, nullptr);
    for (size_t i = 0; i < regions.size(); ++i) {
        const SDL_Rect& a = regions[i].rect();
        EXPECT_TRUE(a.x >= 0 && a.y >= 0 && a.x + a.w <= side && a.y + a.h <= side) << i;
        for (size_t j = i + 1; j < regions.size(); ++j) {
            // Regions on different pages may have the same coordinates, so only pairs on one
            // texture can collide.
            const bool samePage = regions[i].texture() == regions[j].texture();
            EXPECT_FALSE(samePage && overlap(a, regions[j].rect())) << i << " and " << j;
        }
    }
}

TEST_F(SpriteAtlasTest, AFullPageIsFilledAgainOnceEveryRegionIsGivenBack) {
    SpriteAtlas atlas(sdl(), format(), 1);
    SurfacePtr pixels = surface(SpriteAtlas::largestSide, SpriteAtlas::largestSide);
    std::vector<SpriteAtlas::Region> regions;
    // Moving the region into the vector keeps its place taken; otherwise it would be given back at
    // the end of each turn. The loop ends at the first refusal.
    while (SpriteAtlas::Region region = atlas.place(*pixels))
        regions.push_back(std::move(region));
    ASSERT_GT(regions.size(), 1u);
    SDL_Texture* page = regions.front().texture();
    regions.pop_back();
    EXPECT_FALSE(atlas.place(*pixels)) << "room is made only when the whole page is free";
    regions.clear();
    EXPECT_EQ(atlas.liveRegions(), 0);
    const SpriteAtlas::Region again = atlas.place(*pixels);
    ASSERT_TRUE(again);
    // The emptied page is used again from its top left corner, with no second texture made.
    EXPECT_EQ(again.texture(), page);
    EXPECT_EQ(again.rect().x, 0);
    EXPECT_EQ(again.rect().y, 0);
    EXPECT_EQ(atlas.pageCount(), 1);
}

// A full atlas makes room in the page used longest ago, once no copy of the frame being drawn
// comes from it: its sprites go stale, and giving them back later leaves the new ones be.
TEST_F(SpriteAtlasTest, AFullAtlasEmptiesThePageUsedLongestAgoForTheNextFrame) {
    SpriteAtlas atlas(sdl(), format(), 2);
    SurfacePtr pixels = surface(SpriteAtlas::largestSide, SpriteAtlas::largestSide);
    std::vector<SpriteAtlas::Region> regions;
    while (SpriteAtlas::Region region = atlas.place(*pixels))
        regions.push_back(std::move(region));
    ASSERT_EQ(atlas.pageCount(), 2) << "both pages are in the frame being drawn, and neither is emptied";
    SDL_Texture* oldest = regions.front().texture();
    // Starts a new frame in which only the last region's page is marked as used, so the first page
    // is the one that may be emptied.
    atlas.frameShown();
    atlas.used(regions.back());
    const SpriteAtlas::Region fresh = atlas.place(*pixels);
    ASSERT_TRUE(fresh);
    EXPECT_EQ(fresh.texture(), oldest);
    EXPECT_FALSE(fresh.stale());
    for (const SpriteAtlas::Region& region : regions)
        EXPECT_EQ(region.stale(), region.texture() == oldest);
    // The stale regions go here together with those of the other page. Only the fresh one may
    // remain counted, though it lies on the page the stale ones came from.
    regions.clear();
    EXPECT_EQ(atlas.liveRegions(), 1);
    EXPECT_FALSE(fresh.stale());
}

// Pages the frame being drawn uses are emptied too, but only once in a while.
TEST_F(SpriteAtlasTest, AFullAtlasInUseEmptiesAPageOnlyOnceInAWhile) {
    SpriteAtlas atlas(sdl(), format(), 1);
    SurfacePtr pixels = surface(SpriteAtlas::largestSide, SpriteAtlas::largestSide);
    std::vector<SpriteAtlas::Region> regions;
    while (SpriteAtlas::Region region = atlas.place(*pixels))
        regions.push_back(std::move(region));
    for (long frame = 1; frame < SpriteAtlas::settleFrames; ++frame) {
        atlas.frameShown();
        // Marking the page in every frame keeps it in use; left unmarked, it could be emptied at
        // once, as in the test before.
        atlas.used(regions.front());
        ASSERT_FALSE(atlas.place(*pixels)) << "frame " << frame;
    }
    // This is frame number settleFrames, the first in which a page in use may be emptied.
    atlas.frameShown();
    atlas.used(regions.front());
    const SpriteAtlas::Region fresh = atlas.place(*pixels);
    ASSERT_TRUE(fresh);
    EXPECT_TRUE(regions.front().stale());
    std::vector<SpriteAtlas::Region> again;
    // Fills the page up again, so that the refusal below comes from the wait starting over and not
    // from leftover room.
    while (SpriteAtlas::Region region = atlas.place(*pixels))
        again.push_back(std::move(region));
    atlas.frameShown();
    atlas.used(fresh);
    EXPECT_FALSE(atlas.place(*pixels)) << "emptied a frame ago";
    EXPECT_FALSE(fresh.stale());
}

TEST_F(SpriteAtlasTest, AMovedRegionIsGivenBackOnce) {
    SpriteAtlas atlas(sdl(), format(), 1);
    SurfacePtr pixels = surface(10, 10);
    SpriteAtlas::Region kept = atlas.place(*pixels);
    {
        SpriteAtlas::Region moved = atlas.place(*pixels);
        SpriteAtlas::Region into = std::move(moved);
        // Moving empties the source, so when both leave the scope only one place is given back and
        // the count falls from 2 to 1.
        EXPECT_FALSE(moved);
        EXPECT_EQ(atlas.liveRegions(), 2);
    }
    EXPECT_EQ(atlas.liveRegions(), 1);
    // Assigning over a region gives back the place it held.
    kept = SpriteAtlas::Region{};
    EXPECT_EQ(atlas.liveRegions(), 0);
}

TEST_F(SpriteAtlasTest, ASurfaceInAnotherFormatIsNotPlaced) {
    SpriteAtlas atlas(sdl(), format(), 1);
    // Picks whichever of the two formats the renderer doesn't use, so the mismatch is there on any
    // renderer.
    const Uint32 other =
        format() == SDL_PIXELFORMAT_ABGR8888 ? SDL_PIXELFORMAT_ARGB8888 : SDL_PIXELFORMAT_ABGR8888;
    SurfacePtr pixels = surface(10, 10, other);
    EXPECT_FALSE(atlas.place(*pixels));
    // The refusal comes before any page is made.
    EXPECT_EQ(atlas.pageCount(), 0);
}

} // namespace
} // namespace lt

#include "platform/core/Scene.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleEffect.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/sdl/OffscreenWindow.h"
#include "platform/sdl/SdlCanvas.h"
#include "platform/sdl/SdlSprites.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

namespace lt {
namespace {

// World sprites packed into shared pages draw exactly what textures of their own draw.
class SpritePackingTest : public OffscreenWindow {
protected:
    void SetUp() override {
        OffscreenWindow::SetUp();
        // Soft edges and see-through parts, so that blending and tinting show in every pixel.
        addSvg("halves",
               "<rect width=\"25\" height=\"50\" fill=\"#ff0000\"/>"
               "<rect x=\"25\" width=\"25\" height=\"50\" fill=\"#0000ff\" fill-opacity=\"0.6\"/>",
               50, 50);
        addSvg("ring",
               "<circle cx=\"20\" cy=\"15\" r=\"12\" fill=\"#38c\" stroke=\"#fc2\" stroke-width=\"5\"/>", 40,
               30);
        renderer = std::make_unique<SdlRenderer>(window->renderer(), manifest);
        renderer->background = {0.1f, 0.2f, 0.3f, 1};
    }
    SpriteRenderer& sprite(const std::string& name, Vec3 at, Vec2 size) {
        auto& s = scene.createEntity(name).addComponent<SpriteRenderer>();
        s.sprite = name;
        s.size = size;
        s.entity().setPosition(at);
        return s;
    }
    // A crowd of every pose: kinds, sizes, mirrors by flag and by scale, turns, tints, fades,
    // one sprite too large to pack, and particles of a sprite.
    void crowd() {
        const char* kinds[] = {"halves", "ring", "red", "blue"};
        for (int i = 0; i < 48; ++i) {
            SpriteRenderer& s =
                sprite(kinds[i % 4], {-2.4f + 0.8f * float(i % 7), -4.2f + 0.75f * float(i / 4)},
                       {0.4f + 0.1f * float(i % 3), 0.5f + 0.05f * float(i % 5)});
            s.flipX = i % 3 == 1;
            s.flipY = i % 7 == 2;
            if (i % 5 == 3) s.entity().setLocalScale({-1.2f, 0.9f, 1});
            if (i % 5 == 1) s.entity().setRotation(float(i) * 17.5f);
            if (i % 6 == 4) s.color = {0.5f, 0.8f, 1, 1};
            if (i % 7 == 5) s.color = {1, 1, 1, 0.45f};
            s.sortingOrder = i % 3;
        }
        sprite("halves", {0.5f, 1}, {2.6f, 2.4f}).sortingOrder = 1; // over 256 pixels a side
        auto& fx = scene.createEntity("fx").addComponent<ParticleEffect>();
        fx.sprite = "ring";
        fx.count = 12;
        fx.startSize = 0.3f;
        fx.endSize = 0.1f;
        fx.entity().setPosition({-1.2f, 2.6f});
        fx.sortingOrder = 3;
        fx.startColor = {1, 1, 0.5f, 1};
        fx.endColor = {0.5f, 1, 1, 0.2f};
        fx.play();
    }
    std::vector<Uint32> pixels() const {
        std::vector<Uint32> all;
        for (int y = 0; y < shot->h; ++y) {
            const auto* row =
                reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(shot->pixels) + y * shot->pitch);
            all.insert(all.end(), row, row + shot->w);
        }
        return all;
    }

    // Draws the scene from textures of their own, then packed, and fails where the two frames
    // differ in any pixel; returns the packed frame's copies.
    std::vector<SdlCanvas::Copy> packedCopiesDrawingAsOwn(const std::string& name) {
        renderer->sprites().setPacking(false);
        const bool shotOwn = shoot(scene, name + "-own.png");
        const std::vector<Uint32> own = shotOwn ? pixels() : std::vector<Uint32>{};
        renderer->sprites().setPacking(true);
        std::vector<SdlCanvas::Copy> copies;
        renderer->canvas().recordCopies(&copies);
        const bool shotPacked = shoot(scene, name + "-packed.png");
        renderer->canvas().recordCopies(nullptr);
        EXPECT_TRUE(shotOwn && shotPacked);
        EXPECT_TRUE(shotOwn && shotPacked && pixels() == own)
            << "compare " << name << "-own.png and " << name << "-packed.png";
        return copies;
    }

    Scene scene{Services{}};
    Camera& camera = scene.createEntity("camera").addComponent<Camera>();
};

TEST_F(SpritePackingTest, ACrowdDrawsThePixelsOfTexturesOfItsOwn) {
    crowd();
    const std::vector<SdlCanvas::Copy> copies = packedCopiesDrawingAsOwn("crowd");
    ASSERT_TRUE(renderer->sprites().packing());
    std::set<SDL_Texture*> textures;
    for (const SdlCanvas::Copy& copy : copies)
        textures.insert(copy.texture);
    EXPECT_GT(copies.size(), 60u);
    EXPECT_LE(textures.size(), 3u) << "a page, the large sprite's texture and the background's";
    EXPECT_TRUE(std::all_of(copies.begin(), copies.end(), [](const auto& c) { return c.plain; }));
}

TEST_F(SpritePackingTest, ASpriteLargerThanAPageKeepsATextureOfItsOwn) {
    renderer->sprites().setPacking(true);
    const float side = float(SpriteAtlas::pageSide + 76) / 128; // world units at 128 pixels each
    sprite("red", {0, 0}, {side, side});
    std::vector<SdlCanvas::Copy> copies;
    renderer->canvas().recordCopies(&copies);
    ASSERT_TRUE(shoot(scene, "large.png"));
    renderer->canvas().recordCopies(nullptr);
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(copies[0].source.w, SpriteAtlas::pageSide + 76);
    EXPECT_EQ(renderer->sprites().atlas()->liveRegions(), 0);
    EXPECT_EQ(pixel(360, 640).r, 255);
    EXPECT_EQ(pixel(360, 640).b, 0);
}

// SDL sends a copy on to the renderer later, with others; a region given back and filled with
// another sprite before then must not change what the copy shows.
TEST_F(SpritePackingTest, ARegionFilledAgainWhileItsCopyWaitsShowsWhatWasCopied) {
    SdlCanvas canvas(window->renderer());
    SdlSprites sprites(window->renderer(), manifest, 2 * 40 * 40);
    sprites.setPacking(true);
    canvas.beginFrame({0, 0, 0, 1});
    const SpriteImage red = sprites.image("red", 40, 40);
    ASSERT_TRUE(red);
    canvas.image(red, {100, 100, 40, 40}, {});
    // Large enough to drop the red sprite from the cache, and kept out of the pages: the page
    // is then empty, and the next sprite goes where the red one was.
    ASSERT_TRUE(sprites.image("white", SpriteAtlas::largestSide + 1, 100));
    const SpriteImage blue = sprites.image("blue", 40, 40);
    ASSERT_EQ(blue.texture, red.texture);
    ASSERT_EQ(blue.source.x, red.source.x);
    ASSERT_EQ(blue.source.y, red.source.y);
    canvas.image(blue, {300, 100, 40, 40}, {});
    canvas.endFrame();
    ASSERT_TRUE(capture("pending.png"));
    EXPECT_EQ(pixel(120, 120).r, 255);
    EXPECT_EQ(pixel(120, 120).b, 0);
    EXPECT_EQ(pixel(320, 120).r, 0);
    EXPECT_EQ(pixel(320, 120).b, 255);
}

// A sprite whose page was emptied for others, with the pixels written over, is made again.
TEST_F(SpritePackingTest, ASpriteWhosePageWasEmptiedIsMadeAgain) {
    const size_t pagePixels = size_t{SpriteAtlas::pageSide} * SpriteAtlas::pageSide;
    SdlSprites sprites(window->renderer(), manifest, 2 * pagePixels);
    sprites.setPacking(true);
    const SpriteImage first = sprites.image("ring", 200, 150);
    ASSERT_TRUE(first);
    sprites.frameShown();
    for (int i = 0; i < 300; ++i) { // more than a page of sprites of their own size
        ASSERT_TRUE(sprites.image("blue", 160 + i % 40, 100 + i / 40 * 10));
        sprites.frameShown();
    }
    ASSERT_EQ(sprites.atlas()->pageCount(), 1);
    const SpriteImage again = sprites.image("ring", 200, 150);
    ASSERT_TRUE(again);
    EXPECT_TRUE(again.source.x != first.source.x || again.source.y != first.source.y)
        << "the blue sprites took the first place";
    SdlCanvas canvas(window->renderer());
    canvas.beginFrame({0, 0, 0, 1});
    canvas.image(again, {100, 100, 200, 150}, {});
    canvas.endFrame();
    ASSERT_TRUE(capture("again.png"));
    EXPECT_EQ(pixel(200, 175).b, 0xcc) << "the ring's middle";
    EXPECT_EQ(pixel(200, 175).r, 0x33);
}

// A packed sprite keeps only the part inside its clear rim, with a clear pixel round it, and
// is drawn where the whole would be: the ring's 40 by 30 pixels are clear left of 5 and right
// of 34.
TEST_F(SpritePackingTest, APackedSpriteKeepsOnlyWhatIsInsideItsClearRim) {
    SdlSprites sprites(window->renderer(), manifest);
    sprites.setPacking(true);
    const SpriteImage ring = sprites.image("ring", 40, 30);
    ASSERT_TRUE(ring);
    EXPECT_EQ(ring.size.x, 40);
    EXPECT_EQ(ring.size.y, 30);
    EXPECT_EQ(ring.offset.x, 4);
    EXPECT_EQ(ring.offset.y, 0);
    EXPECT_EQ(ring.source.w, 32);
    EXPECT_EQ(ring.source.h, 30);
    EXPECT_TRUE(ring.trimmed());
    const SpriteImage red = sprites.image("red", 40, 30);
    EXPECT_FALSE(red.trimmed()) << "nothing of it is clear";
}

// In a window of fewer pixels than the canvas, where copies are cut at corners between output
// pixels: the ring partly off the left edge and at places between pixels draws the same pixels
// from its page, trimmed, as from a texture of its own.
class ScaledSpritePackingTest : public SpritePackingTest {
protected:
    SdlWindow::Options windowOptions() const override { return {"test", 585, 1039, false}; }
};

TEST_F(ScaledSpritePackingTest, ATrimmedSpriteLandsWhereTheWholeWould) {
    for (int i = 0; i < 24; ++i)
        sprite("ring", {-2.9f + 0.2467f * float(i), -4.1f + 0.3571f * float(i)},
               {0.43f + 0.0173f * float(i % 5), 0.31f + 0.0117f * float(i % 3)});
    const std::vector<SdlCanvas::Copy> copies = packedCopiesDrawingAsOwn("ring");
    ASSERT_FALSE(copies.empty());
    EXPECT_TRUE(std::all_of(copies.begin(), copies.end(), [](const auto& c) { return c.plain; }));
    // The whole ring is 44 pixels wide or more here, its clear sides left out.
    EXPECT_TRUE(std::all_of(copies.begin(), copies.end(), [](const auto& c) { return c.source.w < 42; }));
}

// A large ring round a clear middle, copied from a texture of its own, and a long thin shape
// turned, copied from a page: each is copied as the squares that hold some of it, and draws
// the same pixels as when copied whole.
TEST_F(ScaledSpritePackingTest, ASpriteWithClearSquaresIsCopiedAsTheOthers) {
    addSvg("hoop",
           "<circle cx=\"200\" cy=\"200\" r=\"190\" fill=\"none\" stroke=\"#e33\" stroke-width=\"8\"/>", 400,
           400);
    addSvg("stick", "<rect width=\"100\" height=\"8\" fill=\"#3c6\" fill-opacity=\"0.8\"/>", 100, 8);
    renderer = std::make_unique<SdlRenderer>(window->renderer(), manifest);
    renderer->background = {0.1f, 0.2f, 0.3f, 1};
    sprite("hoop", {0.13f, 0.71f, 0}, {3.37f, 3.37f});
    sprite("stick", {-1.1f, -2.3f, 0}, {1.43f, 0.12f}).entity().setRotation(41);
    sprite("stick", {1.3f, -2.9f, 0}, {1.21f, 0.1f}).entity().setRotation(-67);
    const std::vector<SdlCanvas::Copy> copies = packedCopiesDrawingAsOwn("tiles");
    // The hoop is 350 pixels a side here, in 11 rows of squares, most with a run at either side.
    EXPECT_GT(copies.size(), 20u) << "the hoop is copied as the runs of squares that hold its rim";
    long copied = 0;
    for (const SdlCanvas::Copy& copy : copies)
        copied += long{copy.source.w} * copy.source.h;
    EXPECT_LT(copied, 350L * 350 * 3 / 4) << "a quarter of the hoop's square or more is left out";
}

} // namespace
} // namespace lt

/*
 * Draws small scenes into an offscreen window and checks the colours of single pixels in the
 * resulting shot. Each test fills the scene through the sprite and widget helpers, calls shoot to
 * draw and capture a frame, then reads it with pixel or litPixels; window, renderer, manifest and
 * shot come from the OffscreenWindow base. In the default window the shot is the 720x1280 canvas
 * itself. World positions go through the camera: the origin lands at (360, 640), a unit is 128
 * pixels and y points up, whereas widgets are placed in canvas pixels from the top left.
 */
#include "platform/sdl/SdlRenderer.h"

#include "platform/core/Scene.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleEffect.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/WorldDrawList.h"
#include "platform/sdl/OffscreenWindow.h"
#include "platform/ui/FadeGroup.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiRect.h"
#include "platform/ui/UiText.h"
#include "platform/ui/VerticalList.h"

#include "support/CaseName.h"

#include <gtest/gtest.h>

#include <optional>

namespace lt {
namespace {

::testing::AssertionResult near(SDL_Color actual, SDL_Color expected, int tolerance = 6) {
    // Compares as int, as the difference of two Uint8 values can be negative. Alpha is left out of
    // the comparison.
    auto off = [&](Uint8 a, Uint8 b) { return std::abs(int(a) - int(b)) > tolerance; };
    if (off(actual.r, expected.r) || off(actual.g, expected.g) || off(actual.b, expected.b))
        return ::testing::AssertionFailure() << "got rgb(" << int(actual.r) << "," << int(actual.g) << ","
                                             << int(actual.b) << "), expected rgb(" << int(expected.r) << ","
                                             << int(expected.g) << "," << int(expected.b) << ")";
    return ::testing::AssertionSuccess();
}

constexpr SDL_Color red{255, 0, 0, 255}, blue{0, 0, 255, 255}, black{0, 0, 0, 255}, white{255, 255, 255, 255};

class SdlRendererTest : public OffscreenWindow {
protected:
    // The name serves both as the entity's name and as the sprite to draw. An empty size leaves
    // the renderer to take the sprite's natural one.
    SpriteRenderer& sprite(const std::string& name, Vec3 at, Vec2 size, int order = 0) {
        auto& s = scene.createEntity(name).addComponent<SpriteRenderer>();
        s.sprite = name;
        s.size = size;
        s.sortingOrder = order;
        s.entity().setPosition(at);
        return s;
    }
    // The area is relative to the parent, or to the canvas without one. The widget draws nothing
    // until a test adds an image or a text to it.
    Entity& widget(const std::string& name, CanvasRect area, Entity* parent = nullptr) {
        Entity& e = scene.createEntity(name, parent);
        e.addComponent<UiRect>(UiRect::fixed({0, 0}, {area.x, area.y}, {area.w, area.h}));
        return e;
    }
    Scene scene{Services{}};
    // Declared after the scene because it is created in it.
    Camera& camera = scene.createEntity("camera").addComponent<Camera>();
};

TEST_F(SdlRendererTest, ASpriteLandsWhereTheCameraPutsIt) {
    sprite("red", {1, 1}, {1, 1}); // 128 px square centred at canvas (488, 512)
    ASSERT_TRUE(shoot(scene, "sprite.png"));
    EXPECT_GT(std::filesystem::file_size(folder / "sprite.png"), 0u);
    EXPECT_EQ(shot->w, 720);
    EXPECT_EQ(shot->h, 1280);
    EXPECT_TRUE(near(pixel(488, 512), red));
    // The square covers x 424 to 552 and y 448 to 576. This pixel is just inside its top left
    // corner, and the next one just outside its left edge.
    EXPECT_TRUE(near(pixel(430, 454), red));
    EXPECT_TRUE(near(pixel(420, 512), black));
    EXPECT_TRUE(near(pixel(360, 640), black));
}

TEST_F(SdlRendererTest, ASpriteWithoutASizeTakesItsManifestPixelsOverPixelsPerWorldUnit) {
    sprite("red", {0, 0}, {}); // 50 px at 100 a unit: half a unit, 64 canvas pixels
    ASSERT_TRUE(shoot(scene, "natural.png"));
    // Half of 64 is 32 pixels, so 30 from the centre is still red and 34 is not.
    EXPECT_TRUE(near(pixel(360 + 30, 640), red));
    EXPECT_TRUE(near(pixel(360 + 34, 640), black));
}

TEST_F(SdlRendererTest, HigherSortingOrderDrawsInFrontWhateverTheCreationOrder) {
    sprite("red", {0, 0}, {1, 1}, 2);
    SpriteRenderer& back = sprite("blue", {0, 0}, {2, 2}, 1);
    ASSERT_TRUE(shoot(scene, "order.png"));
    EXPECT_TRUE(near(pixel(360, 640), red));
    // Red reaches 64 pixels from the centre and blue 128, so at 100 only blue can show.
    EXPECT_TRUE(near(pixel(360 + 100, 640), blue));

    // The order is taken afresh for each frame, so raising it on a living sprite brings blue to
    // the front.
    back.sortingOrder = 3;
    ASSERT_TRUE(shoot(scene, "order2.png"));
    EXPECT_TRUE(near(pixel(360, 640), blue));
}

TEST_F(SdlRendererTest, WidgetsDrawOverTheWorldFadedByTheirGroup) {
    // 5.625 x 10 units at 128 pixels is 720 x 1280, the whole canvas.
    sprite("red", {0, 0}, {5.625f, 10});
    Entity& view = widget("view", {0, 0, 720, 1280});
    view.addComponent<FadeGroup>().alpha = 0.5f;
    Entity& panel = widget("panel", {0, 0, 360, 1280}, &view);
    panel.addComponent<UiImage>().sprite = "blue";
    Entity& solid = widget("solid", {600, 0, 120, 100});
    solid.addComponent<UiImage>().color = {0, 1, 0, 1}; // no sprite: a plain colour
    ASSERT_TRUE(shoot(scene, "fade.png"));
    // Half blue over red gives 127.5 of each. The group's alpha reaches the panel as its child,
    // while the solid widget stands outside the group and keeps its full colour.
    EXPECT_TRUE(near(pixel(100, 640), SDL_Color{128, 0, 128, 255}, 8));
    EXPECT_TRUE(near(pixel(500, 640), red));
    EXPECT_TRUE(near(pixel(650, 50), SDL_Color{0, 255, 0, 255}));
}

// The background lies under whatever does not hide the whole canvas; an opaque sprite over all
// of it leaves none to see.
struct BackgroundCase {
    const char* name;
    const char* sprite; // none: nothing drawn
    // The covering cases use 5.7 x 10.1, about 730 x 1293 pixels, so that no edge of the canvas is
    // left partly covered.
    Vec2 size;          // world units: 5.625 x 10 cover the canvas
    float alpha;
    SDL_Color centre, corner;
};

void PrintTo(const BackgroundCase& c, std::ostream* out) {
    *out << c.name;
}

class BackgroundTest : public SdlRendererTest, public ::testing::WithParamInterface<BackgroundCase> {};

TEST_P(BackgroundTest, ShowsWhereNothingOpaqueCoversIt) {
    const BackgroundCase& c = GetParam();
    renderer->background = {0, 0.5f, 0, 1};
    // The alpha goes into the sprite's tint; with a null sprite the scene holds only the camera.
    if (c.sprite) sprite(c.sprite, {0, 0}, c.size).color = {1, 1, 1, c.alpha};
    ASSERT_TRUE(shoot(scene, std::string(c.name) + ".png"));
    EXPECT_TRUE(near(pixel(360, 640), c.centre));
    // Two opposite corners are read, so a cover or a background that stops short on either side is
    // noticed.
    EXPECT_TRUE(near(pixel(2, 2), c.corner));
    EXPECT_TRUE(near(pixel(717, 1277), c.corner));
}

// 0.5 of 255 is 127.5, rounded up.
constexpr SDL_Color halfGreen{0, 128, 0, 255};

INSTANTIATE_TEST_SUITE_P(
    Frames, BackgroundTest,
    ::testing::Values(
        BackgroundCase{"NothingDrawn", nullptr, {}, 1, halfGreen, halfGreen},
        BackgroundCase{"AnOpaqueSpriteOverAll", "red", {5.7f, 10.1f}, 1, red, red},
        BackgroundCase{
            "TheSameSpriteHalfSeeThrough", "red", {5.7f, 10.1f}, 0.5f, {128, 64, 0, 255}, {128, 64, 0, 255}},
        BackgroundCase{"ASpriteOverPart", "red", {1, 1}, 1, red, halfGreen}),
    [](const auto& info) { return std::string(info.param.name); });

// A list clips its rows; the background under the first of them still covers the whole canvas.
TEST_F(SdlRendererTest, TheBackgroundUnderAClippedFirstDrawCoversTheWholeCanvas) {
    renderer->background = {0, 0.5f, 0, 1};
    Entity& list = widget("list", {100, 100, 200, 100});
    list.addComponent<VerticalList>();
    widget("row", {0, 0, 200, 300}, &list).addComponent<UiImage>().sprite = "red";
    ASSERT_TRUE(shoot(scene, "clipped.png"));
    EXPECT_TRUE(near(pixel(150, 150), red));
    // The row is 300 tall but the list ends at y 200. This pixel would be red without the clip,
    // and the one after it lies far from the list, where a background filled under that clip would
    // be absent.
    EXPECT_TRUE(near(pixel(150, 260), halfGreen));
    EXPECT_TRUE(near(pixel(600, 1200), halfGreen));
}

// An effect that answers a touch on a screen covering the world must still be seen.
TEST_F(SdlRendererTest, WorldItemsFromTheOverInterfaceOrderOnDrawOverWidgets) {
    widget("screen", {0, 0, 720, 1280}).addComponent<UiImage>().sprite = "blue";
    // One step below the threshold the sprite stays hidden under the full-screen widget; at the
    // threshold it shows. They stand 128 pixels left and right of the centre.
    sprite("red", {-1, 0}, {1, 1}, WorldDrawList::overInterfaceOrder - 1);
    sprite("red", {1, 0}, {1, 1}, WorldDrawList::overInterfaceOrder);
    ASSERT_TRUE(shoot(scene, "over.png"));
    EXPECT_TRUE(near(pixel(360 - 128, 640), blue));
    EXPECT_TRUE(near(pixel(360 + 128, 640), red));
}

TEST_F(SdlRendererTest, BarsShowTheirFillAmount) {
    Entity& bar = widget("bar", {100, 100, 400, 40});
    auto& image = bar.addComponent<UiImage>();
    image.sprite = "white";
    image.fill = UiImage::Fill::Horizontal;
    image.fillAmount = 0.25f;
    Entity& timer = widget("timer", {100, 300, 200, 200});
    auto& countdown = timer.addComponent<UiImage>();
    countdown.fill = UiImage::Fill::Radial;
    countdown.fillAmount = 0.25f;
    ASSERT_TRUE(shoot(scene, "fill.png"));
    // A quarter of 400 is 100 pixels, so the bar is lit from x 100 to 200.
    EXPECT_TRUE(near(pixel(150, 120), white));
    EXPECT_TRUE(near(pixel(250, 120), black));
    // The dial's centre is (200, 400) and the fill runs clockwise from twelve o'clock, so a
    // quarter reaches three o'clock and leaves the other three parts empty.
    EXPECT_TRUE(near(pixel(250, 350), white)); // the top-right quarter of the countdown
    EXPECT_TRUE(near(pixel(150, 350), black));
    EXPECT_TRUE(near(pixel(250, 450), black));
}

// A radial fill blends however the last copy of its texture was drawn: a full-alpha copy of an
// opaque sprite is drawn without blending, and the half-faded dial after it must not be. Swept
// past nine o'clock, its fan reaches the left edge, where the texture coordinates must hold.
TEST_F(SdlRendererTest, ARadialFillBlendsAfterAnUnblendedCopyOfItsTexture) {
    // Same sprite and same size as the dial, and created first, so that the dial follows an
    // unblended copy of the same texture.
    widget("solid", {100, 100, 200, 200}).addComponent<UiImage>().sprite = "red";
    auto& dial = widget("dial", {100, 400, 200, 200}).addComponent<UiImage>();
    dial.sprite = "red";
    dial.color = {1, 1, 1, 0.5f};
    dial.fill = UiImage::Fill::Radial;
    dial.fillAmount = 0.75f;
    ASSERT_TRUE(shoot(scene, "dial.png"));
    EXPECT_TRUE(near(pixel(200, 200), red));
    const SDL_Color halfRed{128, 0, 0, 255};
    EXPECT_TRUE(near(pixel(250, 450), halfRed));
    EXPECT_TRUE(near(pixel(150, 550), halfRed)); // the quarter that reaches the left edge
    // Three quarters run clockwise from the top to nine o'clock round the centre (200, 500), which
    // leaves only the top left quarter empty.
    EXPECT_TRUE(near(pixel(150, 450), black));
}

TEST_F(SdlRendererTest, SlicedSpritesKeepTheirBorderWhenStretched) {
    widget("wide", {100, 100, 300, 100}).addComponent<UiImage>().sprite = "frame";
    Entity& bar = widget("bar", {100, 300, 300, 100});
    auto& fill = bar.addComponent<UiImage>();
    fill.sprite = "frame";
    fill.fill = UiImage::Fill::Horizontal;
    // The fill cuts the bar at x 100 + 150 = 250. The right-hand border lies beyond the cut and is
    // not squeezed in front of it.
    fill.fillAmount = 0.5f;
    ASSERT_TRUE(shoot(scene, "sliced.png"));
    EXPECT_TRUE(near(pixel(105, 150), red));
    EXPECT_TRUE(near(pixel(115, 150), white)); // stretched whole, the border would be 75 px wide
    EXPECT_TRUE(near(pixel(395, 150), red));
    EXPECT_TRUE(near(pixel(250, 105), red));
    EXPECT_TRUE(near(pixel(240, 350), white)); // a half-filled bar is the whole shape cut off at the fill
    EXPECT_TRUE(near(pixel(260, 350), black));
    EXPECT_TRUE(near(pixel(105, 350), red));
}

// Mirrors and turns are held in textures of their own: each pose shows the right way round,
// and every sprite, widget and text of the frame is a copy of a texture at its own size.
struct Pose {
    const char* name;
    bool flipX;
    float rotation; // degrees, anticlockwise in the world
    // Canvas y points down. An anticlockwise quarter turn takes the left half to the bottom, (0,
    // 40); mirrored first, red starts on the right and ends at the top, (0, -40).
    int redX, redY; // where the red half lands, from the sprite's centre in canvas pixels
};

void PrintTo(const Pose& c, std::ostream* out) {
    *out << c.name;
}

class SpritePoseTest : public SdlRendererTest, public ::testing::WithParamInterface<Pose> {};

TEST_P(SpritePoseTest, ShowsThePoseFromACopyOfItsOwnTexture) {
    addSvg("halves",
           "<rect width=\"25\" height=\"50\" fill=\"#ff0000\"/>"
           "<rect x=\"25\" width=\"25\" height=\"50\" fill=\"#0000ff\"/>",
           50, 50);
    // The renderer is built anew after the sprite has joined the manifest. The background belongs
    // to the renderer, so it has to be set again.
    renderer = std::make_unique<SdlRenderer>(window->renderer(), manifest);
    renderer->background = {0, 0, 0, 1};
    SpriteRenderer& halves = sprite("halves", {0, 0}, {1, 1});
    halves.flipX = GetParam().flipX;
    halves.entity().setRotation(GetParam().rotation);
    // Fractional sizes and a mirroring, uneven scale: about 61.6 by 54.7 pixels, so the copy has
    // to be right for sizes that are not whole as well.
    sprite("red", {-1.5f, 3}, {0.37f, 0.61f}).entity().setLocalScale({-1.3f, 0.7f, 1});
    widget("wide", {100, 100, 301, 97}).addComponent<UiImage>().sprite = "frame";
    widget("label", {100, 900, 300, 80}).addComponent<UiText>().text = "Attack";
    std::vector<SdlCanvas::Copy> copies;
    renderer->canvas().recordCopies(&copies);
    ASSERT_TRUE(shoot(scene, std::string(GetParam().name) + ".png"));
    // The canvas holds a pointer to the local vector, so recording is switched off before the
    // vector goes out of scope.
    renderer->canvas().recordCopies(nullptr);
    EXPECT_TRUE(near(pixel(360 + GetParam().redX, 640 + GetParam().redY), red));
    // Blue is the other half, so it lies at the same distance on the opposite side of the centre.
    EXPECT_TRUE(near(pixel(360 - GetParam().redX, 640 - GetParam().redY), blue));
    // Two sprites, the bordered image and the text make one copy each. The nine parts of the
    // bordered image do not reach the window as separate copies.
    ASSERT_EQ(copies.size(), 4u);
    for (const SdlCanvas::Copy& copy : copies)
        EXPECT_TRUE(copy.plain) << copy.source.w << "x" << copy.source.h << " drawn at " << copy.output.w
                                << "x" << copy.output.h;
}

// The slight turn of 0.2 degrees moves the sprite's edge, 64 pixels from the centre, by only about
// 0.2 of a pixel, so red still lies to the left.
INSTANTIATE_TEST_SUITE_P(
    Poses, SpritePoseTest,
    ::testing::Values(Pose{"upright", false, 0, -40, 0}, Pose{"mirrored", true, 0, 40, 0},
                      Pose{"quarterTurn", false, 90, 0, 40}, Pose{"halfTurn", false, 180, 40, 0},
                      Pose{"mirroredQuarterTurn", true, 90, 0, -40}, Pose{"slightTurn", false, 0.2f, -40, 0}),
    [](const ::testing::TestParamInfo<Pose>& info) { return std::string(info.param.name); });

TEST_F(SdlRendererTest, ListsClipTheirRows) {
    Entity& list = widget("list", {0, 100, 720, 150});
    list.addComponent<VerticalList>();
    for (const char* name : {"a", "b"})
        widget(name, {0, 0, 0, 100}, &list).addComponent<UiImage>().sprite = "white";
    ASSERT_TRUE(shoot(scene, "clip.png"));
    EXPECT_TRUE(near(pixel(360, 240), white));
    // The second row spans y 200 to 300 and the list ends at 250: 240 shows it, 260 does not.
    EXPECT_TRUE(near(pixel(360, 260), black)); // the second row runs on under the list's edge
}

TEST_F(SdlRendererTest, ParticlesDrawAsSquaresWithoutASprite) {
    auto& fx = scene.createEntity("fx").addComponent<ParticleEffect>();
    // A single particle without speed stays at the origin, and equal start and end values make its
    // look independent of its age.
    fx.speed = 0;
    fx.count = 1;
    fx.startSize = fx.endSize = 1;
    fx.startColor = fx.endColor = {0, 0, 1, 1};
    fx.play();
    ASSERT_TRUE(shoot(scene, "particles.png"));
    EXPECT_TRUE(near(pixel(360, 640), blue));
    // One unit is 128 pixels, so the square ends 64 from the centre.
    EXPECT_TRUE(near(pixel(360 + 70, 640), black));
}

TEST_F(SdlRendererTest, SpritesAreRasterisedAtTheSizeTheyAreDrawn) {
    sprite("red", {0, 0}, {1, 1});
    renderer->draw(scene);
    int w = 0, h = 0;
    // One world unit is 128 canvas pixels, and this window shows the canvas at its own size, so
    // the raster asked for is 128 square.
    SDL_QueryTexture(renderer->sprites().texture("red", 128, 128), nullptr, nullptr, &w, &h);
    EXPECT_EQ(w, 128);
    EXPECT_EQ(h, 128);
}

// What the window shows, pixel by pixel.
std::vector<Uint32> pixelsOf(const SDL_Surface& shot) {
    std::vector<Uint32> pixels;
    for (int y = 0; y < shot.h; ++y) {
        const auto* row =
            reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(shot.pixels) + y * shot.pitch);
        pixels.insert(pixels.end(), row, row + shot.w);
    }
    return pixels;
}

TEST_F(SdlRendererTest, AKeptRasterDrawsTheSameOnTheNextStartWithoutRasterising) {
    addSvg("rings", "<circle cx=\"25\" cy=\"25\" r=\"20\" fill=\"#38c\" stroke=\"#fc2\" stroke-width=\"4\"/>",
           50, 50);
    const std::filesystem::path kept = folder / "kept";
    // Stands for a new start of the program: the new renderer has no textures and its counts begin
    // at zero, while the kept folder on disk stays as the last start left it.
    auto start = [&] {
        renderer = std::make_unique<SdlRenderer>(window->renderer(), manifest);
        renderer->background = {0, 0, 0, 1};
        renderer->sprites().keepRastersIn(kept);
    };
    sprite("rings", {0, 0}, {1, 1}); // 128 px: large enough to keep
    start();
    ASSERT_TRUE(shoot(scene, "rasterised.png"));
    // Copied out of the shot, because the next call to shoot replaces it.
    const std::vector<Uint32> rasterised = pixelsOf(*shot);
    EXPECT_EQ(renderer->sprites().rasterisations(), 1);
    std::vector<std::filesystem::path> rasters;
    // The file is found by its extension, so the test does not depend on how rasters are named.
    for (const auto& entry : std::filesystem::directory_iterator(kept))
        if (entry.path().extension() == ".raster") rasters.push_back(entry.path());
    ASSERT_EQ(rasters.size(), 1u);
    const std::filesystem::path file = rasters.front();

    start();
    ASSERT_TRUE(shoot(scene, "read.png"));
    // The picture came from the kept file, with nothing drawn from the SVG again.
    EXPECT_EQ(renderer->sprites().rasterisations(), 0);
    EXPECT_EQ(renderer->sprites().rasters().foundAhead(), 1) << "read ahead, as the first frame used it";
    EXPECT_EQ(pixelsOf(*shot), rasterised);

    // Cutting the file in half leaves it present but incomplete, so it has to be rejected on
    // reading rather than for being absent.
    std::filesystem::resize_file(file, std::filesystem::file_size(file) / 2);
    start();
    ASSERT_TRUE(shoot(scene, "again.png"));
    EXPECT_EQ(renderer->sprites().rasterisations(), 1) << "a damaged file is rasterised again";
    EXPECT_EQ(renderer->sprites().rasters().foundAhead(), 0);
    EXPECT_EQ(pixelsOf(*shot), rasterised);
}

TEST_F(SdlRendererTest, AMissingSpriteIsSkippedAndTheRestIsDrawn) {
    sprite("nowhere", {0, 0}, {1, 1});
    sprite("red", {1, 1}, {1, 1});
    // The frame still counts as drawn; a sprite that is not known does not make it fail.
    ASSERT_TRUE(shoot(scene, "missing.png"));
    EXPECT_TRUE(near(pixel(488, 512), red));
    EXPECT_TRUE(near(pixel(360, 640), black));
}

// A line a little too long shrinks into its box; one far too long shrinks no further than
// SdlText::smallestShare and shows over the box's edge, where a layout check finds it.
TEST_F(SdlRendererTest, ASingleLineTooLongForItsBoxShrinksIntoItButOnlySoFar) {
    Entity& caption = widget("caption", {300, 600, 120, 60});
    auto& text = caption.addComponent<UiText>();
    text.text = "Caption";
    text.fontSize = 40;
    text.color = {1, 1, 1, 1};
    // Measures the line at its full font size, so that the box can be made a chosen share of it
    // whatever the font's metrics are.
    const int natural = renderer->text().render({text.text, "en", 40, 0}).width;
    // The line has to shrink to 0.9 of its width here and to 0.5 further down. The test therefore
    // needs SdlText::smallestShare to be above 0.5 and not above 0.9.
    caption.getComponent<UiRect>()->sizeDelta.x = natural * 0.9f;
    ASSERT_TRUE(shoot(scene, "shrunk.png"));
    EXPECT_GT(litPixels(300, 600, 120, 60), 0);
    EXPECT_EQ(litPixels(0, 600, 300, 60), 0);
    // Starts one pixel past the box's right edge, which falls between pixels because the width is
    // a fraction.
    EXPECT_EQ(litPixels(300 + static_cast<int>(natural * 0.9f) + 1, 600, 100, 60), 0);

    caption.getComponent<UiRect>()->sizeDelta.x = natural * 0.5f;
    ASSERT_TRUE(shoot(scene, "overflowing.png"));
    EXPECT_GT(litPixels(300 + static_cast<int>(natural * 0.5f) + 2, 600, 100, 60), 0);
}

struct RelayCase {
    const char* name;
    CanvasRect row;                    // on the canvas
    CanvasRect label;                  // in the row
    std::optional<CanvasRect> sibling; // in the row
    const char* text;
    // The label was broken onto lines of its own; the painter should then list one relaid text.
    bool relaid;
    // The text fits neither way; the painter should then list one overflow.
    bool overflows;
    bool beyondBox; // the lines stand in the row beyond the label's own box
};

void PrintTo(const RelayCase& c, std::ostream* out) {
    *out << c.name;
}

class RelayTest : public SdlRendererTest, public ::testing::WithParamInterface<RelayCase> {};

// A one-line label that does not fit its box even at the smallest size breaks between its
// words onto lines of its own, in the height its row leaves it; where the row has no such
// height, or a word alone is too wide, it overflows and a layout check finds it.
TEST_P(RelayTest, ALabelTooLongForItsLineTakesLinesOfItsOwnInItsRow) {
    const RelayCase& c = GetParam();
    Entity& row = widget("row", c.row);
    Entity& label = widget("label", c.label, &row);
    auto& text = label.addComponent<UiText>();
    text.text = c.text;
    text.fontSize = 36;
    text.color = {1, 1, 1, 1};
    // The sibling has a rectangle but nothing to draw. It only takes up room, so lit pixels can
    // come from the label alone.
    if (c.sibling) widget("sibling", *c.sibling, &row);
    ASSERT_TRUE(shoot(scene, std::string("relay-") + c.name + ".png"));
    const SdlUiPainter& painter = renderer->interface();
    EXPECT_EQ(painter.relaid().size(), c.relaid ? 1u : 0u);
    EXPECT_EQ(painter.overflows().size(), c.overflows ? 1u : 0u);
    const int x = static_cast<int>(c.row.x + c.label.x), w = static_cast<int>(c.label.w);
    const int labelTop = static_cast<int>(c.row.y + c.label.y);
    const int labelBottom = labelTop + static_cast<int>(c.label.h);
    // Counts the lit pixels in the two strips of the row above and below the label's box. When the
    // label is as tall as its row both strips have no height and the sum is 0.
    const int aboveAndBelow =
        litPixels(x, static_cast<int>(c.row.y), w, labelTop - static_cast<int>(c.row.y)) +
        litPixels(x, labelBottom, w, static_cast<int>(c.row.bottom()) - labelBottom);
    if (c.beyondBox)
        EXPECT_GT(aboveAndBelow, 0) << "the lines stand in the row beyond the label's own box";
    else
        EXPECT_EQ(aboveAndBelow, 0);
    EXPECT_EQ(litPixels(x, static_cast<int>(c.row.bottom()) + 1, w, 200), 0) << "nothing below the row";
}

INSTANTIATE_TEST_SUITE_P(Rows, RelayTest,
                         ::testing::Values(RelayCase{"ShortLabelStaysOnItsLine",
                                                     {100, 400, 300, 150},
                                                     {0, 50, 300, 50},
                                                     {},
                                                     "Unlock",
                                                     false,
                                                     false,
                                                     false},
                                           RelayCase{"LongLabelTakesTwoLines",
                                                     {100, 400, 300, 150},
                                                     {0, 50, 300, 50},
                                                     {},
                                                     "Unlock every turret now",
                                                     true,
                                                     false,
                                                     true},
                                           RelayCase{"LongLabelAboveItsValueTakesTheRoomOverIt",
                                                     {100, 400, 300, 200},
                                                     {0, 90, 300, 50},
                                                     CanvasRect{0, 140, 300, 60},
                                                     "Unlock every turret now",
                                                     true,
                                                     false,
                                                     true},
                                           RelayCase{"AValueRightBelowLeavesNoRoom",
                                                     {100, 400, 300, 110},
                                                     {0, 0, 300, 50},
                                                     CanvasRect{0, 50, 300, 60},
                                                     "Unlock every turret now",
                                                     false,
                                                     true,
                                                     false},
                                           RelayCase{"OneWordTooWideCannotBreak",
                                                     {100, 400, 300, 150},
                                                     {0, 50, 300, 50},
                                                     {},
                                                     "Schadebestendigheidsverhoging",
                                                     false,
                                                     true,
                                                     false},
                                           RelayCase{"ALabelAsTallAsItsRowBreaksInItsOwnBox",
                                                     {100, 400, 300, 110},
                                                     {0, 0, 300, 110},
                                                     {},
                                                     "Unlock every turret now",
                                                     true,
                                                     false,
                                                     false}),
                         CaseName());

struct WindowSize {
    int width, height;
};

void PrintTo(const WindowSize& c, std::ostream* out) {
    *out << c.width << "x" << c.height;
}

// Under a fractional scale each part of a nine-part image lands between pixels; the parts must
// still meet without a gap that lets the background through, whatever size the window has
// (letterboxed or not).
class FractionalScaleTest : public SdlRendererTest, public ::testing::WithParamInterface<WindowSize> {
protected:
    // The base asks for these options when it opens the window, so each parameter gets a window of
    // its own size.
    SdlWindow::Options windowOptions() const override {
        return {"test", GetParam().width, GetParam().height, false};
    }
};

TEST_P(FractionalScaleTest, SlicedPartsMeetWithoutSeamsAtAnyWindowSize) {
    // Odd and fractional positions and sizes, so that the inner edges fall between pixels at
    // different places in each panel.
    const CanvasRect panels[] = {{101, 103, 301, 333}, {37.5f, 611.3f, 645, 97}, {250.7f, 900, 119, 219}};
    for (const CanvasRect& area : panels)
        widget("panel", area).addComponent<UiImage>().sprite = "frame";
    ASSERT_TRUE(shoot(scene, "seams.png"));
    // The canvas is fitted whole and centred, so the smaller ratio counts. At 393x852 that is 393
    // / 720 = 0.546, which leaves bars of about 76.7 pixels above and below.
    const float scale = std::min(shot->w / 720.0f, shot->h / 1280.0f);
    const float offsetX = (shot->w - 720 * scale) / 2, offsetY = (shot->h - 1280 * scale) / 2;
    for (const CanvasRect& area : panels) {
        // Goes one whole pixel inside the panel, as its outer edge may cover a pixel only in part.
        // At 450x800 the first panel starts at 101 * 0.625 = 63.1, so left is 64 + 1 = 65.
        const int left = static_cast<int>(std::ceil(offsetX + area.x * scale)) + 1;
        const int right = static_cast<int>(std::floor(offsetX + area.right() * scale)) - 1;
        const int top = static_cast<int>(std::ceil(offsetY + area.y * scale)) + 1;
        const int bottom = static_cast<int>(std::floor(offsetY + area.bottom() * scale)) - 1;
        for (int y = top; y < bottom; ++y)
            EXPECT_EQ(litPixels(left, y, right - left, 1), right - left) << "row " << y << " of " << area.y;
        for (int x = left; x < right; ++x)
            EXPECT_EQ(litPixels(x, top, 1, bottom - top), bottom - top) << "column " << x << " of " << area.x;
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, FractionalScaleTest,
                         ::testing::Values(WindowSize{450, 800}, WindowSize{393, 852}, WindowSize{607, 1080}),
                         [](const ::testing::TestParamInfo<WindowSize>& info) {
                             // The name is made of digits and a letter, as a test name may hold no
                             // other signs than letters, digits and underscores.
                             return std::to_string(info.param.width) + "x" +
                                    std::to_string(info.param.height);
                         });

// Uses a window one and a half times the canvas in both directions, so there are no bars and each
// canvas pixel covers 1.5 output pixels.
class HighDensityTest : public SdlRendererTest {
protected:
    SdlWindow::Options windowOptions() const override { return {"test", 1080, 1920, false}; }
};

TEST_F(HighDensityTest, RasterisesAtTheOutputsPixelDensity) {
    EXPECT_FLOAT_EQ(window->pixelDensity(), 1.5f);
    sprite("red", {0, 0}, {1, 1});
    ASSERT_TRUE(shoot(scene, "dense.png"));
    EXPECT_EQ(shot->w, 1080);
    // The shot is in output pixels, so the canvas centre (360, 640) is read at (540, 960).
    EXPECT_TRUE(near(pixel(540, 960), red));
    int w = 0;
    // One unit is 128 canvas pixels, or 192 in the output. A raster made at any other size would
    // have left a second entry in the cache after this request.
    SDL_QueryTexture(renderer->sprites().texture("red", 192, 192), nullptr, nullptr, &w, nullptr);
    EXPECT_EQ(w, 192);
    EXPECT_EQ(renderer->sprites().cachedCount(), 1u); // the frame asked for that very raster
}

} // namespace
} // namespace lt

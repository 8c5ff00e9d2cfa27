#pragma once

#include "platform/render/SpriteManifest.h"
#include "platform/sdl/HeadlessDrivers.h"
#include "platform/sdl/SdlLibraries.h"
#include "platform/sdl/SdlRenderer.h"
#include "platform/sdl/SdlWindow.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

namespace lt {

// SDL on the offscreen driver with a window, a renderer and a folder of flat-coloured SVG
// sprites written for the test, for drawing scenes and reading back their pixels.
class OffscreenWindow : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        useHeadlessDrivers();
        libraries = SdlLibraries::start(error);
        // The fatal form of the check is needed, since the steps below use what this one made.
        ASSERT_TRUE(libraries) << error;
        window = SdlWindow::open(windowOptions(), error);
        ASSERT_TRUE(window) << error;
        // The seed and the test's name go into the folder's name, so different tests running at
        // the same time do not share files.
        folder = std::filesystem::temp_directory_path() /
                 ("lt-sdl-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(folder);
        addSprite("red", "#ff0000", 50, 50);
        addSprite("blue", "#0000ff", 50, 50);
        addSprite("white", "#ffffff", 40, 20);
        // A 40 px frame: a 10 px red border round a white middle, sliced at the border.
        addSvg("frame",
               "<rect width=\"40\" height=\"40\" fill=\"#ff0000\"/><rect x=\"10\" y=\"10\" width=\"20\" "
               "height=\"20\" fill=\"#ffffff\"/>",
               40, 40, 10);
        renderer = std::make_unique<SdlRenderer>(window->renderer(), manifest);
        renderer->background = {0, 0, 0, 1};
    }
    void TearDown() override {
        // The renderer goes before the window whose SDL renderer it was given, and the window
        // before the libraries it runs on.
        renderer.reset();
        window.reset();
        libraries.reset();
        std::filesystem::remove_all(folder);
    }
    // SetUp asks for these options when it opens the window, so a derived fixture can override
    // this to get another one.
    virtual SdlWindow::Options windowOptions() const { return {"test", 720, 1280, false}; }

    void addSprite(const std::string& name, const std::string& colour, int w, int h) {
        std::ostringstream shape;
        shape << "<rect width=\"" << w << "\" height=\"" << h << "\" fill=\"" << colour << "\"/>";
        addSvg(name, shape.str(), w, h);
    }
    void addSvg(const std::string& name, const std::string& shapes, int w, int h, float slice = 0) {
        // The stream is a temporary that closes at the end of this statement, so the file is
        // complete before the manifest names it.
        std::ofstream(folder / (name + ".svg")) << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << w
                                                << "\" height=\"" << h << "\">" << shapes << "</svg>";
        SpriteManifest::Sprite sprite;
        sprite.file = folder / (name + ".svg");
        sprite.size = {float(w), float(h)};
        // The border width in pixels, as in the frame sprite's 10; 0 is for sprites without one.
        sprite.slice = slice;
        manifest.add(name, sprite);
    }

    // Draws the scene, writes it as a PNG and reads the PNG back.
    SDL_Surface* shoot(const Scene& scene, const std::string& fileName) {
        renderer->draw(scene);
        return capture(fileName);
    }
    // Writes what the window shows as a PNG and reads the PNG back.
    SDL_Surface* capture(const std::string& fileName) {
        std::string error;
        std::filesystem::path path = folder / fileName;
        EXPECT_TRUE(window->capturePng(path, error)) << error;
        if (const char* keep = std::getenv("LT_KEEP_SCREENSHOTS"))
            std::filesystem::copy_file(path, std::filesystem::path(keep) / fileName,
                                       std::filesystem::copy_options::overwrite_existing);
        shot.reset(IMG_Load(path.string().c_str()));
        if (shot) shot.reset(SDL_ConvertSurfaceFormat(shot.get(), SDL_PIXELFORMAT_ARGB8888, 0));
        return shot.get();
    }
    SDL_Color pixel(int x, int y) const {
        const auto* row = static_cast<const Uint8*>(shot->pixels) + y * shot->pitch;
        Uint32 value = reinterpret_cast<const Uint32*>(row)[x];
        return {Uint8(value >> 16), Uint8(value >> 8), Uint8(value), Uint8(value >> 24)};
    }
    // Pixels in the area brighter than the black background.
    int litPixels(int x, int y, int w, int h) const {
        int lit = 0;
        for (int j = y; j < y + h; ++j)
            for (int i = x; i < x + w; ++i) {
                SDL_Color c = pixel(i, j);
                lit += c.r + c.g + c.b > 96;
            }
        return lit;
    }

    std::unique_ptr<SdlLibraries> libraries;
    std::unique_ptr<SdlWindow> window;
    std::unique_ptr<SdlRenderer> renderer;
    std::filesystem::path folder;
    SpriteManifest manifest;
    // Each shoot() replaces this surface, so a pointer returned by an earlier one is no longer
    // valid.
    SurfacePtr shot;
};

} // namespace lt

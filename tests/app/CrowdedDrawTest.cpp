#include "app/OffscreenCamera.h"
#include "platform/base/Log.h"
#include "platform/sdl/SdlRenderer.h"
#include "support/CrowdedRun.h"
#include "support/SdlAllocationCounter.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <vector>

namespace {

// A run of the fifth world with a crowd on the screen, drawn by the shipped renderer on SDL's
// software renderer, frame after frame while the game plays on: the sprites, widgets and
// texts are copied from textures of their drawn size, with nothing scaled, flipped or turned
// on the way, and SDL allocates next to nothing to draw them. Only a floating number that
// shrinks away at the end of its life is drawn scaled.
TEST(CrowdedDrawTest, ACrowdedRunIsDrawnFromTexturesOfItsOwnSize) {
    lt::Log::setLevel(lt::Log::Level::Error);
    CrowdedRun run(4, 150);
    std::string error;
    auto camera = OffscreenCamera::open(LT_ASSETS_DIR, error);
    ASSERT_TRUE(camera) << error;
    lt::SdlRenderer& renderer = camera->renderer();
    SDL_Renderer* sdl = renderer.canvas().renderer();
    for (int frame = 0; frame < 60; ++frame) { // the crowd's rasters are made once
        run.step(1);
        renderer.draw(run.scene());
        SDL_RenderFlush(sdl);
    }
    constexpr int frames = 60;
    std::vector<lt::SdlCanvas::Copy> copies;
    long sdlAllocations = 0;
    {
        const SdlAllocationCounter counter;
        renderer.canvas().recordCopies(&copies);
        for (int frame = 0; frame < frames; ++frame) {
            run.step(1);
            renderer.draw(run.scene());
            SDL_RenderFlush(sdl);
        }
        renderer.canvas().recordCopies(nullptr);
        sdlAllocations = counter.count();
    }
    const auto scaled = std::count_if(copies.begin(), copies.end(), [](const auto& c) { return !c.plain; });
    EXPECT_GT(copies.size(), size_t{150 * frames});
    EXPECT_LE(scaled, static_cast<long>(copies.size() / 100)) << scaled << " of " << copies.size();
    // A few remain: SDL maps a texture's blit anew when its copies change between tinted and
    // untinted, as a hit enemy flashes.
    EXPECT_LT(sdlAllocations, 20 * frames) << sdlAllocations << " over " << frames << " frames";
}

} // namespace

#include "app/OffscreenCamera.h"
#include "platform/base/Log.h"
#include "platform/sdl/SdlRenderer.h"
#include "support/CrowdedRun.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <vector>

namespace {

long sdlAllocations = 0;

void* countedMalloc(size_t size) {
    ++sdlAllocations;
    return std::malloc(size);
}
void* countedCalloc(size_t count, size_t size) {
    ++sdlAllocations;
    return std::calloc(count, size);
}
void* countedRealloc(void* block, size_t size) {
    ++sdlAllocations;
    return std::realloc(block, size);
}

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
    SDL_malloc_func oldMalloc;
    SDL_calloc_func oldCalloc;
    SDL_realloc_func oldRealloc;
    SDL_free_func oldFree;
    SDL_GetMemoryFunctions(&oldMalloc, &oldCalloc, &oldRealloc, &oldFree);
    SDL_SetMemoryFunctions(countedMalloc, countedCalloc, countedRealloc, oldFree);
    constexpr int frames = 60;
    std::vector<lt::SdlCanvas::Copy> copies;
    renderer.canvas().recordCopies(&copies);
    for (int frame = 0; frame < frames; ++frame) {
        run.step(1);
        renderer.draw(run.scene());
        SDL_RenderFlush(sdl);
    }
    renderer.canvas().recordCopies(nullptr);
    SDL_SetMemoryFunctions(oldMalloc, oldCalloc, oldRealloc, oldFree);
    const auto scaled = std::count_if(copies.begin(), copies.end(), [](const auto& c) { return !c.plain; });
    EXPECT_GT(copies.size(), size_t{150 * frames});
    EXPECT_LE(scaled, static_cast<long>(copies.size() / 100)) << scaled << " of " << copies.size();
    // A few remain: SDL maps a texture's blit anew when its copies change between tinted and
    // untinted, as a hit enemy flashes.
    EXPECT_LT(sdlAllocations, 20 * frames) << sdlAllocations << " over " << frames << " frames";
}

} // namespace

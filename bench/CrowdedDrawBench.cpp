#include "app/OffscreenCamera.h"
#include "bench/MinAndMedian.h"
#include "platform/base/Log.h"
#include "platform/sdl/SdlRenderer.h"
#include "tests/support/AllocationCounter.h"
#include "tests/support/CrowdedRun.h"
#include "tests/support/SdlAllocationCounter.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

// A crowded run of the fifth world as the shipped game draws it on SDL's software renderer
// in the offscreen window (450x800), against the floor of the same frame: the same textures
// copied at their own size, neither scaled nor flipped. The game plays on between frames, and
// only the drawing is timed. Each of 10 repetitions draws a number of frames; it prints the
// minimum and median per frame of both and their ratio, and the heap allocations per frame
// made inside SDL and by the game's own drawing code, and the runs of copies from one texture a
// frame: a GPU renderer sends each run as one draw. --packed packs the world's sprites into
// shared pages, as a GPU renderer does.
//
//   CrowdedDrawBench [--enemies N] [--packed] [--screenshot FILE]
namespace {

using Clock = std::chrono::steady_clock;

constexpr int world = 4; // the fifth
constexpr int repetitions = 10;
constexpr int framesPerRepetition = 20;

double millisSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// The floor: the recorded copies at the textures' own size, in output pixels.
void drawPlainCopies(SDL_Renderer* renderer, const std::vector<lt::SdlCanvas::Copy>& copies) {
    int logicalW = 0, logicalH = 0;
    SDL_RenderGetLogicalSize(renderer, &logicalW, &logicalH);
    SDL_RenderSetLogicalSize(renderer, 0, 0);
    SDL_RenderSetScale(renderer, 1, 1);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    for (const lt::SdlCanvas::Copy& copy : copies) {
        const SDL_Rect area{copy.output.x, copy.output.y, copy.source.w, copy.source.h};
        SDL_SetTextureColorMod(copy.texture, copy.color.r, copy.color.g, copy.color.b);
        SDL_SetTextureAlphaMod(copy.texture, copy.color.a);
        SDL_RenderCopy(renderer, copy.texture, &copy.source, &area);
    }
    SDL_RenderFlush(renderer);
    SDL_RenderSetLogicalSize(renderer, logicalW, logicalH);
}

// Copies in a row from one texture count as one run.
size_t runsOf(const std::vector<lt::SdlCanvas::Copy>& copies) {
    size_t runs = 0;
    for (size_t i = 0; i < copies.size(); ++i)
        runs += i == 0 || copies[i].texture != copies[i - 1].texture;
    return runs;
}

struct Arguments {
    int enemies = 850;
    bool packed = false;
    std::string screenshot;
};

Arguments parse(int argc, char** argv) {
    Arguments arguments;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--packed") == 0) arguments.packed = true;
        if (i + 1 == argc) break;
        if (std::strcmp(argv[i], "--enemies") == 0) arguments.enemies = std::atoi(argv[i + 1]);
        if (std::strcmp(argv[i], "--screenshot") == 0) arguments.screenshot = argv[i + 1];
    }
    return arguments;
}

} // namespace

int main(int argc, char** argv) {
    const Arguments arguments = parse(argc, argv);
    const SdlAllocationCounter sdlAllocations;
    lt::Log::setLevel(lt::Log::Level::Error);
    CrowdedRun run(world, arguments.enemies);
    std::string error;
    auto camera = OffscreenCamera::open(LT_ASSETS_DIR, error);
    if (!camera) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    lt::SdlRenderer& renderer = camera->renderer();
    SDL_Renderer* sdl = renderer.canvas().renderer();
    renderer.sprites().setPacking(arguments.packed);
    std::vector<lt::SdlCanvas::Copy> copies;
    for (int frame = 0; frame < 60; ++frame) { // warm-up: the crowd's rasters and the caches
        run.step(1);
        renderer.draw(run.scene());
        SDL_RenderFlush(sdl);
    }
    const long loadsBefore = renderer.sprites().loads();
    std::vector<double> scene, floor;
    long sdlDuring = 0, ownDuring = 0, drawn = 0;
    size_t plain = 0;
    for (int repetition = 0; repetition < repetitions; ++repetition) {
        double sceneMillis = 0;
        for (int frame = 0; frame < framesPerRepetition; ++frame) {
            run.step(1);
            copies.clear();
            renderer.canvas().recordCopies(&copies);
            const long sdlBefore = sdlAllocations.count(), ownBefore = heapAllocations.load();
            const auto start = Clock::now();
            renderer.draw(run.scene());
            SDL_RenderFlush(sdl);
            sceneMillis += millisSince(start);
            sdlDuring += sdlAllocations.count() - sdlBefore;
            ownDuring += heapAllocations.load() - ownBefore;
            renderer.canvas().recordCopies(nullptr);
            ++drawn;
        }
        scene.push_back(sceneMillis / framesPerRepetition);
        plain =
            static_cast<size_t>(std::count_if(copies.begin(), copies.end(), [](auto& c) { return c.plain; }));
        const auto start = Clock::now();
        for (int frame = 0; frame < framesPerRepetition; ++frame)
            drawPlainCopies(sdl, copies);
        floor.push_back(millisSince(start) / framesPerRepetition);
    }
    if (!arguments.screenshot.empty() && !camera->capture(run.scene(), arguments.screenshot, error))
        std::fprintf(stderr, "%s\n", error.c_str());
    const MinAndMedian s = minAndMedian(scene), f = minAndMedian(floor);
    std::printf("world 5, %d enemies, %zu copies a frame (%zu plain) in %zu runs of one texture, 450x800, "
                "software renderer%s\n",
                run.alive(), copies.size(), plain, runsOf(copies),
                arguments.packed ? ", sprites packed" : "");
    std::printf("%-28s %10s %10s\n", "ms a frame", "min", "median");
    std::printf("%-28s %10.2f %10.2f\n", "crowded frame", s.min, s.median);
    std::printf("%-28s %10.2f %10.2f\n", "unscaled copies (floor)", f.min, f.median);
    std::printf("%-28s %10.2f %10.2f\n", "frame / floor", s.min / f.min, s.median / f.median);
    std::printf("heap allocations a frame: %.1f inside SDL, %.1f by the game's drawing\n",
                double(sdlDuring) / double(drawn), double(ownDuring) / double(drawn));
    std::printf("sprite textures made while measured: %ld (%zu kept)\n",
                renderer.sprites().loads() - loadsBefore, renderer.sprites().cachedCount());
    std::printf("goal: <= 16.7 ms a frame and <= 1.3x the floor\n");
    return 0;
}

#pragma once

#include "platform/sdl/SdlHandles.h"

#include <cstdint>
#include <filesystem>
#include <string_view>

namespace lt {

// Large SVG rasters kept on disk from one start to the next: the map under the first frame
// takes tens of milliseconds to rasterise and well under one to read back. A file is named by a
// hash of the SVG's bytes, the raster's size and pixel format and SDL_image's version, and holds
// a checksum of its pixels: a file that does not match what is asked, or was cut short, is not
// used and is written again. The folder keeps at most its budget of bytes, the files read longest
// ago going first. Without a folder nothing is kept.
class RasterCache {
public:
    static constexpr int smallestKept = 100 * 100; // pixels: smaller ones rasterise in well under 1 ms
    static constexpr uintmax_t defaultBudget = uintmax_t{64} << 20; // bytes of files in the folder

    RasterCache() = default;
    explicit RasterCache(std::filesystem::path folder, uintmax_t budget = defaultBudget)
        : folder_(std::move(folder)), budget_(budget) {}

    // Identifies a raster of the SVG source at the size and four-byte pixel format.
    static uint64_t keyOf(std::string_view svg, int width, int height, uint32_t format);
    // The kept raster, or null when there is none that matches.
    SurfacePtr find(uint64_t key, int width, int height, uint32_t format) const;
    // Keeps the raster when it is large enough to be worth it; a failure only leaves it out.
    void keep(uint64_t key, const SDL_Surface& raster) const;

private:
    std::filesystem::path fileOf(uint64_t key) const;
    void trim() const;

    std::filesystem::path folder_;
    uintmax_t budget_ = defaultBudget;
};

} // namespace lt

#pragma once

#include "platform/sdl/SdlHandles.h"

#include <cstdint>
#include <filesystem>
#include <future>
#include <string_view>
#include <utility>
#include <vector>

namespace lt {

// Large SVG rasters kept on disk from one start to the next: the map under the first frame
// takes tens of milliseconds to rasterise and well under one to read back. A file is named by a
// hash of the SVG's bytes, the raster's size and pixel format and SDL_image's version, and holds
// a checksum of its pixels: a file that does not match what is asked, or was cut short, is not
// used and is written again. The folder keeps at most its budget of bytes, the files read longest
// ago going first. The rasters the first frame used are listed when it has been shown, and the
// next start reads them ahead on a thread of its own while it builds its scene. Without a folder
// nothing is kept.
class RasterCache {
public:
    static constexpr int smallestKept = 100 * 100; // pixels: smaller ones rasterise in well under 1 ms
    static constexpr uintmax_t defaultBudget = uintmax_t{64} << 20; // bytes of files in the folder

    RasterCache() = default;
    explicit RasterCache(std::filesystem::path folder, uintmax_t budget = defaultBudget)
        : folder_(std::move(folder)), budget_(budget) {}

    // Whether a raster of that size is kept (and found).
    bool keeps(int width, int height) const { return !folder_.empty() && width * height >= smallestKept; }
    // Identifies a raster of the SVG source at the size and four-byte pixel format.
    static uint64_t keyOf(std::string_view svg, int width, int height, uint32_t format);
    // The kept raster, or null when there is none that matches.
    SurfacePtr find(uint64_t key, int width, int height, uint32_t format);
    // Keeps the raster when it is large enough to be worth it; a failure only leaves it out.
    void keep(uint64_t key, const SDL_Surface& raster);
    // Begins reading the rasters the last start's first frame used.
    void readAhead();
    // Called after every frame shown; after the first, lists the rasters it used.
    void frameShown();
    // How many rasters were found read ahead.
    long foundAhead() const { return foundAhead_; }

private:
    struct Asked {
        uint64_t key;
        int32_t width, height;
        uint32_t format, unused;
    };
    using Read = std::vector<std::pair<Asked, SurfacePtr>>;
    static constexpr size_t mostListed = 64;

    static SurfacePtr read(const std::filesystem::path& file, const Asked& asked);
    SurfacePtr takeAhead(const Asked& asked);
    std::filesystem::path fileOf(uint64_t key) const;
    std::filesystem::path listFile() const { return folder_ / "first-frame"; }
    void trim() const;

    std::filesystem::path folder_;
    uintmax_t budget_ = defaultBudget;
    bool firstFrameShown_ = false;
    std::vector<Asked> used_; // by the first frame
    std::future<Read> reading_;
    Read ahead_;
    long foundAhead_ = 0;
};

} // namespace lt

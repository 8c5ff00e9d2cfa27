/*
 * Stores rasterised images as raw pixel files and gives one back only when its header and checksum
 * agree with the request. find() looks first among the rasters read ahead and then on disk, while
 * keep() writes a file and trims the folder. Until the first frameShown(), both note their rasters
 * in used_; that call writes them out as a list, from which readAhead() loads files in the
 * background at the next start.
 */
#include "platform/sdl/RasterCache.h"

#include "platform/base/Meanwhile.h"

#include <SDL_image.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <system_error>
#include <vector>

namespace lt {

namespace {

constexpr uint64_t fnvOffset = 0xcbf29ce484222325ULL;
constexpr uint64_t fnvPrime = 0x100000001b3ULL;
constexpr char magic[8] = {'L', 'T', 'R', 'A', 'S', 'T', 'E', 'R'};
constexpr const char* extension = ".raster";

// Written to disk as raw bytes, so the order and width of the fields are the file format. The
// fields add up to 40 bytes with no padding between them.
struct Header {
    char magic[8];
    uint64_t key;
    int32_t width, height;
    uint32_t format, unused;
    uint64_t checksum; // of the pixels, row after row
};

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using FilePtr = std::unique_ptr<std::FILE, FileCloser>;

// Continues from the given hash, so calls can be chained. The split into calls matters: 12 bytes
// in one call are a word and four single bytes, but in two calls of 6 they are twelve single
// bytes, which gives another result. Writer and reader must therefore hash the same pieces in the
// same order.
uint64_t mix(uint64_t hash, const void* data, size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    size_t i = 0;
    for (; i + 8 <= size; i += 8) { // a word at a time: the checksum reads a megabyte at a start
        uint64_t word;
        std::memcpy(&word, bytes + i, 8);
        hash = (hash ^ word) * fnvPrime;
    }
    for (; i < size; ++i)
        hash = (hash ^ bytes[i]) * fnvPrime;
    return hash;
}

size_t rowBytes(const SDL_Surface& surface) {
    return static_cast<size_t>(surface.w) * 4;
}

// Steps by the pitch, which may be larger than rowBytes(): padding at the end of a row is neither
// hashed nor stored.
Uint8* row(const SDL_Surface& surface, int y) {
    return static_cast<Uint8*>(surface.pixels) + static_cast<ptrdiff_t>(y) * surface.pitch;
}

uint64_t checksumOf(const SDL_Surface& surface) {
    uint64_t hash = fnvOffset;
    for (int y = 0; y < surface.h; ++y)
        hash = mix(hash, row(surface, y), rowBytes(surface));
    return hash;
}

} // namespace

// SDL_image's version is part of the key, so after a change of library the old files are no longer
// asked for and fall to trim() in time.
uint64_t RasterCache::keyOf(std::string_view svg, int width, int height, uint32_t format) {
    const SDL_version* reader = IMG_Linked_Version();
    const int32_t sizes[] = {width, height, reader->major, reader->minor, reader->patch};
    uint64_t hash = mix(fnvOffset, svg.data(), svg.size());
    hash = mix(hash, sizes, sizeof sizes);
    return mix(hash, &format, sizeof format);
}

// Sixteen hex digits, the extension and the final zero take 24 characters, within the 32 of the
// buffer.
std::filesystem::path RasterCache::fileOf(uint64_t key) const {
    char name[32];
    std::snprintf(name, sizeof name, "%016llx%s", static_cast<unsigned long long>(key), extension);
    return folder_ / name;
}

SurfacePtr RasterCache::find(uint64_t key, int width, int height, uint32_t format) {
    if (folder_.empty() || width * height < smallestKept) return nullptr;
    const Asked asked{key, width, height, format, 0};
    SurfacePtr found = takeAhead(asked);
    if (found)
        ++foundAhead_;
    else
        found = read(fileOf(key), asked);
    // A hit read from disk is noted too, so the list describes the whole first frame and not just
    // what was read ahead.
    if (found && !firstFrameShown_) used_.push_back(asked);
    return found;
}

SurfacePtr RasterCache::takeAhead(const Asked& asked) {
    // get() waits for the background read to end and leaves the future invalid, so the results are
    // collected once and later calls go straight to the search.
    if (reading_.valid()) ahead_ = reading_.get();
    for (auto& [read, raster] : ahead_)
        if (read.key == asked.key && read.width == asked.width && read.height == asked.height &&
            read.format == asked.format)
            return std::move(raster);
    return nullptr;
}

// Returns null unless everything matches, from the magic to the checksum. It is static and touches
// no member, so the background read can run it while the cache is in use.
SurfacePtr RasterCache::read(const std::filesystem::path& path, const Asked& asked) {
    FilePtr file(std::fopen(path.c_str(), "rb"));
    Header header{};
    if (!file || std::fread(&header, sizeof header, 1, file.get()) != 1 ||
        std::memcmp(header.magic, magic, sizeof magic) != 0 || header.key != asked.key ||
        header.width != asked.width || header.height != asked.height || header.format != asked.format)
        return nullptr;
    SurfacePtr raster(SDL_CreateRGBSurfaceWithFormat(0, asked.width, asked.height, 32, asked.format));
    if (!raster) return nullptr;
    for (int y = 0; y < asked.height; ++y)
        if (std::fread(row(*raster, y), rowBytes(*raster), 1, file.get()) != 1) return nullptr;
    if (checksumOf(*raster) != header.checksum) return nullptr;
    // Read now: the files read longest ago are the first to go when the folder is full.
    std::error_code ignored;
    std::filesystem::last_write_time(path, std::filesystem::file_time_type::clock::now(), ignored);
    return raster;
}

void RasterCache::readAhead() {
    std::vector<Asked> listed(mostListed);
    FilePtr file(folder_.empty() ? nullptr : std::fopen(listFile().c_str(), "rb"));
    // fread counts whole records, so a cut-off last one is dropped, and a missing file leaves the
    // list empty.
    listed.resize(file ? std::fread(listed.data(), sizeof(Asked), listed.size(), file.get()) : 0);
    if (listed.empty()) return;
    std::vector<std::filesystem::path> files;
    for (const Asked& asked : listed)
        files.push_back(fileOf(asked.key));
    // The task works on its own copies of the list and the paths, and its result comes back
    // through the future, so it shares no member with this object.
    reading_ = std::async(meanwhile, [listed, files] {
        Read read;
        for (size_t i = 0; i < listed.size(); ++i)
            read.emplace_back(listed[i], RasterCache::read(files[i], listed[i]));
        return read;
    });
}

void RasterCache::frameShown() {
    if (firstFrameShown_) return;
    firstFrameShown_ = true;
    ahead_.clear();
    // With nothing noted, the list of an earlier start stays as it was.
    if (folder_.empty() || used_.empty()) return;
    // Keeps the first 64 noted, in the order they were asked for; readAhead() reads no more than
    // that.
    used_.resize(std::min(used_.size(), mostListed));
    if (FilePtr file{std::fopen(listFile().c_str(), "wb")})
        std::fwrite(used_.data(), sizeof(Asked), used_.size(), file.get());
    used_.clear();
}

void RasterCache::keep(uint64_t key, const SDL_Surface& raster) {
    // 100 by 100 pixels is just enough, while 99 by 100 makes 9900 and is left out. Four bytes per
    // pixel are required because rowBytes() counts on them.
    if (folder_.empty() || raster.w * raster.h < smallestKept || raster.format->BytesPerPixel != 4) return;
    if (!firstFrameShown_) used_.push_back({key, raster.w, raster.h, raster.format->format, 0});
    std::error_code error;
    std::filesystem::create_directories(folder_, error);
    const std::filesystem::path path = fileOf(key);
    // Written whole under a name of its own, then renamed: a reader never sees half a file.
    char suffix[32];
    std::snprintf(suffix, sizeof suffix, ".%d.part", static_cast<int>(getpid()));
    std::filesystem::path part = path;
    part += suffix;
    Header header{};
    std::memcpy(header.magic, magic, sizeof magic);
    header.key = key;
    header.width = raster.w;
    header.height = raster.h;
    header.format = raster.format->format;
    header.checksum = checksumOf(raster);
    bool written = false;
    if (FilePtr file{std::fopen(part.c_str(), "wb")}) {
        written = std::fwrite(&header, sizeof header, 1, file.get()) == 1;
        for (int y = 0; written && y < raster.h; ++y)
            written = std::fwrite(row(raster, y), rowBytes(raster), 1, file.get()) == 1;
        // The file is closed by hand because buffered bytes may fail to reach the disk only at
        // this point. fclose stands first so that it runs even after a failed write, and release()
        // keeps FilePtr from closing the file a second time.
        written = std::fclose(file.release()) == 0 && written;
    }
    if (written) std::filesystem::rename(part, path, error);
    if (!written || error) std::filesystem::remove(part, error);
    trim();
}

void RasterCache::trim() const {
    struct Kept {
        std::filesystem::path path;
        std::filesystem::file_time_type read;
        uintmax_t bytes;
    };
    std::vector<Kept> files;
    uintmax_t total = 0;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder_, error)) {
        // Passes over the list of the first frame, which has no extension, and the unfinished
        // files ending in .part.
        if (entry.path().extension() != extension) continue;
        Kept kept{entry.path(), entry.last_write_time(error), entry.file_size(error)};
        if (error) continue;
        total += kept.bytes;
        files.push_back(std::move(kept));
    }
    std::sort(files.begin(), files.end(), [](const Kept& a, const Kept& b) { return a.read < b.read; });
    // Removes the files read longest ago until the total fits. With a budget of 64 MB and files of
    // 30, 30 and 20, oldest first, the total of 80 drops to 50 after one removal. The last file is
    // spared even when it alone is over the budget.
    for (size_t i = 0; total > budget_ && i + 1 < files.size(); ++i) {
        std::filesystem::remove(files[i].path, error);
        total -= files[i].bytes;
    }
}

} // namespace lt

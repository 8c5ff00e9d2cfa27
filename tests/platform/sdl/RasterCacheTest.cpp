/*
 * Checks the cache that keeps rendered rasters as files in a folder. Tests keep a patterned raster
 * under a key, then look it up by key, size and format, often through a second cache on the same
 * folder, as a later start of the program would. They also cover damaged files, rasters too small
 * to keep, reading ahead what the first frame needed, and the size limit of the folder. Each test
 * works in its own temporary folder, named after the test.
 */
#include "platform/sdl/RasterCache.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

namespace lt {
namespace {

constexpr uint32_t format = SDL_PIXELFORMAT_ARGB8888;

// A raster whose every pixel differs from its neighbours, so a lost or moved pixel shows.
SurfacePtr patterned(int width, int height, uint32_t seed = 1) {
    // The pitch is in bytes, so it is divided by 4 to index 32-bit pixels. Multiplying by an odd
    // number keeps different inputs different, and the seed gives unlike rasters of one size.
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, format));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            static_cast<Uint32*>(surface->pixels)[y * surface->pitch / 4 + x] =
                (static_cast<uint32_t>(x * 7919 + y * 104729) ^ seed) * 2654435761u;
    return surface;
}

bool samePixels(const SDL_Surface& a, const SDL_Surface& b) {
    if (a.w != b.w || a.h != b.h || a.format->format != b.format->format) return false;
    // Compared row by row over the visible width only, since the two surfaces may have different
    // pitches and the bytes after a row mean nothing.
    for (int y = 0; y < a.h; ++y)
        if (std::memcmp(static_cast<const Uint8*>(a.pixels) + y * a.pitch,
                        static_cast<const Uint8*>(b.pixels) + y * b.pitch, static_cast<size_t>(a.w) * 4) != 0)
            return false;
    return true;
}

class RasterCacheTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder =
            std::filesystem::temp_directory_path() /
            ("lt-rasters-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // Clears what an interrupted run may have left. The folder is not created here, so the
        // cache has to do that itself.
        std::filesystem::remove_all(folder);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    std::vector<std::filesystem::path> files() const {
        std::vector<std::filesystem::path> found;
        // With an error code, a folder that does not exist gives an empty list instead of an
        // exception.
        std::error_code ignored;
        for (const auto& entry : std::filesystem::directory_iterator(folder, ignored))
            found.push_back(entry.path());
        return found;
    }

    std::filesystem::path folder;
};

TEST_F(RasterCacheTest, AKeptRasterReadsBackPixelForPixel) {
    RasterCache cache(folder);
    const uint64_t key = RasterCache::keyOf("<svg/>", 120, 90, format);
    const SurfacePtr raster = patterned(120, 90);
    cache.keep(key, *raster);
    ASSERT_EQ(files().size(), 1u);
    // A fresh cache has nothing in memory, so the raster can only come from the file.
    const SurfacePtr read = RasterCache(folder).find(key, 120, 90, format);
    ASSERT_TRUE(read);
    EXPECT_TRUE(samePixels(*read, *raster));
}

TEST_F(RasterCacheTest, TheKeyTellsApartEverythingTheRasterDependsOn) {
    const uint64_t key = RasterCache::keyOf("<svg/>", 120, 90, format);
    EXPECT_EQ(key, RasterCache::keyOf("<svg/>", 120, 90, format));
    EXPECT_NE(key, RasterCache::keyOf("<svg />", 120, 90, format));
    EXPECT_NE(key, RasterCache::keyOf("<svg/>", 121, 90, format));
    EXPECT_NE(key, RasterCache::keyOf("<svg/>", 120, 91, format));
    EXPECT_NE(key, RasterCache::keyOf("<svg/>", 120, 90, SDL_PIXELFORMAT_ABGR8888));
    // Width and height swapped: the key must depend on which is which, not just on their sum or
    // product.
    EXPECT_NE(key, RasterCache::keyOf("<svg/>", 90, 120, format));
}

// One lookup that differs from the kept raster in a single respect. Apart from the first row the
// key is the right one, so find() has to compare size and format as well.
struct Asked {
    const char* name;
    bool otherKey;
    int width, height;
    uint32_t format;
};

void PrintTo(const Asked& c, std::ostream* out) {
    *out << c.name;
}

class RasterCacheMissTest : public RasterCacheTest, public ::testing::WithParamInterface<Asked> {};

TEST_P(RasterCacheMissTest, FindsNothingForWhatWasNotKept) {
    RasterCache cache(folder);
    const uint64_t key = RasterCache::keyOf("<svg/>", 120, 90, format);
    cache.keep(key, *patterned(120, 90));
    const Asked& asked = GetParam();
    const uint64_t askedKey = asked.otherKey ? key + 1 : key;
    EXPECT_FALSE(cache.find(askedKey, asked.width, asked.height, asked.format));
}

INSTANTIATE_TEST_SUITE_P(Differences, RasterCacheMissTest,
                         ::testing::Values(Asked{"otherKey", true, 120, 90, format},
                                           Asked{"width", false, 121, 90, format},
                                           Asked{"height", false, 120, 89, format},
                                           Asked{"format", false, 120, 90, SDL_PIXELFORMAT_ABGR8888}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RasterCacheTest, ADamagedOrShortFileIsNotUsed) {
    RasterCache cache(folder);
    const uint64_t key = RasterCache::keyOf("<svg/>", 120, 90, format);
    cache.keep(key, *patterned(120, 90));
    const std::filesystem::path file = files().at(0);
    const uintmax_t size = std::filesystem::file_size(file);
    {
        // The block closes the stream, so the changed byte is in the file before the cache reads
        // it. Half way through, the file holds pixel data.
        std::fstream f(file, std::ios::in | std::ios::out | std::ios::binary);
        f.seekp(static_cast<std::streamoff>(size / 2));
        f.put('\x5a');
    }
    EXPECT_FALSE(cache.find(key, 120, 90, format)) << "a changed pixel";
    cache.keep(key, *patterned(120, 90));
    ASSERT_TRUE(cache.find(key, 120, 90, format)) << "written again whole";
    // Four bytes are a single pixel; even that much missing must be noticed.
    std::filesystem::resize_file(file, size - 4);
    EXPECT_FALSE(cache.find(key, 120, 90, format)) << "cut short";
}

TEST_F(RasterCacheTest, SmallRastersAndNoFolderKeepNothing) {
    // 9900 pixels are too few to be kept, while the 10800 of the other tests are enough.
    RasterCache(folder).keep(1, *patterned(99, 100));
    EXPECT_TRUE(files().empty());
    // Without a folder, keeping does nothing and finding gives nothing, even for a raster that is
    // large enough.
    RasterCache none;
    none.keep(2, *patterned(120, 90));
    EXPECT_FALSE(none.find(2, 120, 90, format));
}

TEST_F(RasterCacheTest, TheNextStartReadsAheadWhatTheFirstFrameUsedAndOnlyThat) {
    const SurfacePtr first = patterned(120, 90, 1), later = patterned(120, 90, 2);
    {
        RasterCache start(folder);
        start.keep(1, *first);
        // The first call marks the end of the first frame: raster 1 was used before it and is read
        // ahead next time, while raster 2 comes after it and is not. The second call must not add
        // raster 2.
        start.frameShown();
        start.keep(2, *later);
        start.frameShown();
    }
    RasterCache next(folder);
    next.readAhead();
    const SurfacePtr read = next.find(1, 120, 90, format);
    ASSERT_TRUE(read);
    EXPECT_TRUE(samePixels(*read, *first));
    EXPECT_EQ(next.foundAhead(), 1);
    const SurfacePtr readLater = next.find(2, 120, 90, format);
    ASSERT_TRUE(readLater);
    EXPECT_TRUE(samePixels(*readLater, *later));
    EXPECT_EQ(next.foundAhead(), 1) << "used after the first frame: read when asked";
}

TEST_F(RasterCacheTest, AFullFolderLetsGoOfTheRasterReadLongestAgo) {
    // The pixels take 43200 bytes, and 64 more are allowed for the rest of the file. The limit of
    // two and a half files then holds two, and a third goes over it.
    const uintmax_t oneFile = 120 * 90 * 4 + 64;
    RasterCache cache(folder, oneFile * 2 + oneFile / 2);
    const SurfacePtr raster = patterned(120, 90);
    cache.keep(1, *raster);
    cache.keep(2, *raster);
    // The first kept is the older by an hour.
    const auto now = std::filesystem::file_time_type::clock::now();
    // The times are set by hand because files written moments apart may carry the same one. The
    // file name is the key padded to 16 digits, which tells the two apart.
    for (const auto& file : files())
        std::filesystem::last_write_time(file, file.filename() == "0000000000000001.raster"
                                                   ? now - std::chrono::hours(2)
                                                   : now - std::chrono::hours(1));
    // Finding it must also renew its time. Otherwise raster 1 would still be the oldest and would
    // go in place of raster 2 when the third is kept.
    ASSERT_TRUE(cache.find(1, 120, 90, format)); // the older of the two, read now
    cache.keep(3, *raster);
    EXPECT_EQ(files().size(), 2u);
    EXPECT_TRUE(cache.find(1, 120, 90, format));
    EXPECT_FALSE(cache.find(2, 120, 90, format));
    EXPECT_TRUE(cache.find(3, 120, 90, format));
}

} // namespace
} // namespace lt

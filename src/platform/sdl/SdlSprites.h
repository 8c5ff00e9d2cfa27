#pragma once

#include "platform/render/SpriteManifest.h"
#include "platform/render/SpriteName.h"
#include "platform/sdl/LruCache.h"
#include "platform/sdl/RasterCache.h"
#include "platform/sdl/SdlHandles.h"
#include "platform/sdl/SpriteAtlas.h"
#include "platform/sdl/SpriteImage.h"

#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace lt {

// Sprite textures by name, rasterised from SVG at exactly the output pixels they are drawn at
// and kept within a budget of pixels, the least recently used going first; other image files
// load once at their own size. A mirrored, turned or nine-part sprite gets a texture of its
// own that holds the mirror, the turn or the parts, and every texture is in the renderer's own
// pixel format: a software renderer then copies each sprite pixel for pixel, with nothing to
// scale, flip, turn or convert on the way, and allocates nothing to draw it. On a GPU renderer
// the small sprites of the world are packed into shared pages (SpriteAtlas), so that a crowd's
// copies share a texture and go out in a few draws; a software renderer's copies cost the same
// from any texture, and there each keeps its own.
class SdlSprites {
public:
    static constexpr size_t defaultCapacity = size_t{16} << 20; // texture pixels
    // Turns are kept in steps of a 256th of a full turn: at the tip of a sprite 100 pixels
    // long that is a pixel at most.
    static constexpr int turnSteps = 256;
    static constexpr size_t uprightCapacity = size_t{1} << 20; // pixels

    SdlSprites(SDL_Renderer* renderer, SpriteManifest manifest, size_t capacity = defaultCapacity);
    // Large rasters are kept in the folder from now on and read back instead of rasterised;
    // those the last start's first frame used are read ahead at once.
    void keepRastersIn(std::filesystem::path folder) {
        rasters_ = RasterCache(std::move(folder));
        rasters_.readAhead();
    }
    // After every frame drawn.
    void frameShown() {
        rasters_.frameShown();
        if (atlas_) atlas_->frameShown();
    }
    const RasterCache& rasters() const { return rasters_; }

    const SpriteManifest::Sprite* find(const std::string& name) const { return manifest_.find(name); }
    // The same, looked up by the name's handle rather than its text.
    const SpriteManifest::Sprite* spriteOf(const SpriteName& name);
    // Whether world sprites are packed into shared pages: by default on any renderer but a
    // software one. Changing it drops the textures made so far.
    void setPacking(bool packed);
    bool packing() const { return atlas_ != nullptr; }
    const SpriteAtlas* atlas() const { return atlas_.get(); }
    float pixelsPerWorldUnit() const { return manifest_.pixelsPerWorldUnit(); }
    struct Mirror {
        bool x, y;
        bool operator==(const Mirror&) const = default;
    };
    // The sprite for drawing at the given size in output pixels, mirrored as asked; null when
    // it cannot be loaded, which is logged once per sprite.
    SDL_Texture* texture(const std::string& name, int pixelWidth, int pixelHeight,
                         Mirror mirror = {false, false});
    // The same for a sprite of the world, which may share its texture with others.
    SpriteImage image(const SpriteName& name, int pixelWidth, int pixelHeight,
                      Mirror mirror = {false, false}) {
        return image(spriteOf(name), name, pixelWidth, pixelHeight, mirror);
    }
    // The same for a sprite already looked up by its name (spriteOf).
    SpriteImage image(const SpriteManifest::Sprite* sprite, const SpriteName& name, int pixelWidth,
                      int pixelHeight, Mirror mirror);
    // The sprite of that size and mirror, looked up by its name, turned clockwise about its
    // pivot; origin is where the image's top-left corner lies from the pivot, in output pixels.
    struct Turned {
        SpriteImage image;
        SDL_Point origin;
    };
    Turned turned(const SpriteManifest::Sprite* sprite, const SpriteName& name, int pixelWidth,
                  int pixelHeight, Mirror mirror, float degrees);
    // A nine-part sprite composed at the given output pixels: its corners (border pixels a side)
    // copied from the sprite rasterised at `raster` pixels, its edges stretched one way and its
    // middle both. One texture then draws the whole widget, with no seam between its parts.
    SDL_Texture* sliced(const std::string& name, SDL_Point size, SDL_Point raster, int border);
    size_t cachedCount() const { return cache_.size(); }
    // How many textures were made so far: each a rasterisation of an SVG or a read of a file.
    long loads() const { return loads_; }
    // How many of those rasterised an SVG rather than reading back a kept raster.
    long rasterisations() const { return rasterisations_; }

private:
    struct Slice {
        int border, rasterWidth, rasterHeight; // all 0 for a sprite drawn whole
        bool operator==(const Slice&) const = default;
    };
    struct Key {
        const SpriteManifest::Sprite* sprite;
        int width, height; // 0 for an image kept at its own size
        Mirror mirror;
        Slice slice;
        int turn;    // in turnSteps
        bool packed; // may share a page with others
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        size_t operator()(const Key& key) const;
    };
    struct Entry {
        TexturePtr texture; // null when packed
        SpriteAtlas::Region region;
        SpriteImage image;
        SDL_Point origin;
        std::vector<SDL_Rect> tiles; // those the image is copied as
    };
    const Entry* entry(const std::string& name, Key key);
    const Entry* entry(const SpriteManifest::Sprite* sprite, const std::string& name, Key key);
    Entry make(const std::string& name, const Key& key);
    SpriteAtlas::Region pack(const SDL_Surface& surface, const Key& key, SDL_Rect& kept);
    static std::vector<SDL_Rect> tilesOf(const SDL_Surface& surface, const SDL_Rect& kept, const Key& key);
    static void describe(SDL_Texture* texture, const SDL_Surface& surface, const Key& key);
    SurfacePtr upright(const Key& key);
    const SDL_Surface* uprightToTurn(const Key& key);
    SurfacePtr load(const SpriteManifest::Sprite& sprite, int width, int height);
    SurfacePtr rasterise(const SpriteManifest::Sprite& sprite, int width, int height);
    // The surface in the renderer's own format, converted where it is not.
    SurfacePtr inRendererFormat(SurfacePtr surface) const;
    SurfacePtr compose(const Key& key);
    void reportOnce(const std::string& name, const std::string& problem);

    SDL_Renderer* renderer_;
    Uint32 format_; // the renderer's first texture format, when it has an alpha channel
    SpriteManifest manifest_;
    std::unordered_map<SpriteName, const SpriteManifest::Sprite*, SpriteName::Hash> byName_;
    size_t capacity_;
    // Before the cache, whose packed entries give their regions back to it.
    std::unique_ptr<SpriteAtlas> atlas_;
    LruCache<Key, Entry, KeyHash> cache_;
    // The upright rasters of turned sprites, so that each further turn of one is not another
    // rasterisation. Entries cost their pixels, as in the cache of textures.
    LruCache<Key, SurfacePtr, KeyHash> uprights_;
    RasterCache rasters_;
    std::unordered_set<std::string> reported_;
    long loads_ = 0;
    long rasterisations_ = 0;
};

} // namespace lt

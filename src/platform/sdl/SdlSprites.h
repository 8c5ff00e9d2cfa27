#pragma once

#include "platform/render/SpriteManifest.h"
#include "platform/sdl/LruCache.h"
#include "platform/sdl/SdlHandles.h"

#include <string>
#include <unordered_set>

namespace lt {

// Sprite textures by name, rasterised from SVG at the pixel size they are drawn at (rounded
// up to a few sizes so a shrinking sprite does not rasterise every frame) and kept, the
// least recently used going first. Other image files load once at their own size.
class SdlSprites {
public:
    static constexpr size_t defaultCapacity = 512;

    SdlSprites(SDL_Renderer* renderer, SpriteManifest manifest, size_t capacity = defaultCapacity);

    const SpriteManifest::Sprite* find(const std::string& name) const { return manifest_.find(name); }
    float pixelsPerWorldUnit() const { return manifest_.pixelsPerWorldUnit(); }
    // The sprite for drawing at about the given size in output pixels; null when it
    // cannot be loaded, which is logged once per sprite.
    SDL_Texture* texture(const std::string& name, float pixelWidth, float pixelHeight);
    size_t cachedCount() const { return cache_.size(); }

    // The raster size for a drawn size: whole pixels, at most an eighth larger.
    static int rasterSize(float pixels);

private:
    struct Key {
        std::string name;
        int width, height;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        size_t operator()(const Key& key) const;
    };
    SurfacePtr load(const SpriteManifest::Sprite& sprite, const Key& key) const;
    void reportOnce(const std::string& name, const std::string& problem);

    SDL_Renderer* renderer_;
    SpriteManifest manifest_;
    LruCache<Key, TexturePtr, KeyHash> cache_;
    std::unordered_set<std::string> reported_;
};

} // namespace lt

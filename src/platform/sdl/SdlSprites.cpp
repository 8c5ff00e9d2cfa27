/*
 * Turns a sprite name and a drawn size into a texture. The manifest gives the file, the rounded
 * size completes the cache key, and only a cache miss reads the file and uploads it. Failures to
 * load are cached too, as null textures.
 */
#include "platform/sdl/SdlSprites.h"

#include "platform/base/Log.h"

#include <SDL_image.h>

#include <algorithm>
#include <bit>
#include <cmath>

namespace lt {

SdlSprites::SdlSprites(SDL_Renderer* renderer, SpriteManifest manifest, size_t capacity)
    : renderer_(renderer), manifest_(std::move(manifest)), cache_(capacity) {}

size_t SdlSprites::KeyHash::operator()(const Key& key) const {
    size_t h = std::hash<std::string>{}(key.name);
    return h ^ (std::hash<int>{}(key.width * 8191 + key.height) + 0x9e3779b9 + (h << 6) + (h >> 2));
}

// 100 pixels give a step of 64 / 8 = 8 and a size of 104; 11 pixels give the minimum step of 4 and
// a size of 12. The result is never 0, which the key keeps for files that are not SVG.
int SdlSprites::rasterSize(float pixels) {
    int wanted = std::clamp(static_cast<int>(std::ceil(pixels)), 1, 4096);
    // Steps of an eighth of the next lower power of two, at least 4 pixels.
    int step = std::max(4, static_cast<int>(std::bit_floor(static_cast<unsigned>(wanted))) / 8);
    return (wanted + step - 1) / step * step;
}

SDL_Texture* SdlSprites::texture(const std::string& name, float pixelWidth, float pixelHeight) {
    const SpriteManifest::Sprite* sprite = manifest_.find(name);
    if (!sprite) {
        reportOnce(name, "is not in the sprite manifest");
        return nullptr;
    }
    bool vector = sprite->file.native().ends_with(".svg");
    Key key{name, vector ? rasterSize(pixelWidth) : 0, vector ? rasterSize(pixelHeight) : 0};
    // A hit may hold null: the sprite failed before at this size.
    if (TexturePtr* cached = cache_.find(key)) return cached->get();
    SurfacePtr surface = load(*sprite, key);
    TexturePtr texture(surface ? SDL_CreateTextureFromSurface(renderer_, surface.get()) : nullptr);
    // A sprite that fails is remembered as failed, so it is not read again every frame.
    if (!texture)
        reportOnce(name, sprite->file.string() + ": " + SDL_GetError());
    else
        SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    // The cache owns the texture and callers only borrow the pointer, which dies when the entry is
    // dropped.
    return cache_.insert(key, std::move(texture)).get();
}

SurfacePtr SdlSprites::load(const SpriteManifest::Sprite& sprite, const Key& key) const {
    std::string path = sprite.file.string();
    if (key.width == 0) return SurfacePtr(IMG_Load(path.c_str()));
    SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
    if (!file) return nullptr;
    SurfacePtr surface(IMG_LoadSizedSVG_RW(file, key.width, key.height));
    // The SVG loader leaves the stream open, so it is closed here whether or not loading worked.
    SDL_RWclose(file);
    return surface;
}

void SdlSprites::reportOnce(const std::string& name, const std::string& problem) {
    if (reported_.insert(name).second) Log::warning("sprite \"" + name + "\" " + problem + "; not drawn");
}

} // namespace lt

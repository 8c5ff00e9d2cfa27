#pragma once

#include "platform/render/TextAlign.h"
#include "platform/render/TextScript.h"
#include "platform/sdl/LruCache.h"
#include "platform/sdl/SdlFonts.h"

#include <string>

namespace lt {

// Rendered text as white glyphs on transparent textures, cached by (string, font, pixel
// size, wrap width, alignment) with the least recently used dropped first. The colour is
// applied when drawing, so a label that changes colour or fades reuses its texture.
class SdlText {
public:
    static constexpr size_t defaultCapacity = 512;

    struct Image {
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0; // output pixels
    };
    struct Request {
        std::string text;
        std::string language;
        int pixelSize = 32;
        int wrapWidth = 0; // output pixels; 0 breaks only at line feeds
        TextAlign alignment = TextAlign::Left;
    };

    SdlText(SDL_Renderer* renderer, size_t capacity = defaultCapacity,
            SdlFonts::Source fonts = platformFontSource());

    // The text's image; an empty image when there is nothing to draw or no font for it.
    Image render(const Request& request);
    SdlFonts& fonts() { return fonts_; }
    size_t cachedCount() const { return cache_.size(); }

private:
    struct Key {
        std::string text;
        TextScript script;
        int pixelSize, wrapWidth;
        TextAlign alignment;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        size_t operator()(const Key& key) const;
    };
    struct Entry {
        TexturePtr texture;
        int width = 0, height = 0;
    };
    Entry rasterise(const Key& key);

    SDL_Renderer* renderer_;
    SdlFonts fonts_;
    LruCache<Key, Entry, KeyHash> cache_;
};

} // namespace lt

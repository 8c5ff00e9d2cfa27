#pragma once

#include "platform/render/TextAlign.h"
#include "platform/render/TextScript.h"
#include "platform/sdl/LruCache.h"
#include "platform/sdl/SdlFonts.h"

#include <string>
#include <string_view>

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
    // The strings are only read while the request is served.
    struct Request {
        std::string_view text;
        std::string_view language;
        int pixelSize = 32;
        int wrapWidth = 0; // output pixels; 0 breaks only at line feeds
        TextAlign alignment = TextAlign::Left;
    };

    SdlText(SDL_Renderer* renderer, size_t capacity = defaultCapacity, SdlFonts fonts = SdlFonts());

    // A text too big for its box shrinks, to no less than this share of its size; what still
    // does not fit is drawn over the box's edge (and is a fault of the layout).
    static constexpr float smallestShare = 0.85f;
    struct Fitted {
        Image image;
        int pixelSize = 0;
        bool fits = true; // within the box at pixelSize
    };

    // The text's image; an empty image when there is nothing to draw or no font for it.
    Image render(const Request& request);
    // The largest size, from the request's down to smallestShare of it, at which the text fits
    // a box of the given output pixels: one line across the width, or wrapped lines (the
    // request's wrap width) within its height as well.
    Fitted fit(Request request, int boxWidth, int boxHeight);
    SdlFonts& fonts() { return fonts_; }
    size_t cachedCount() const { return cache_.size(); }

private:
    struct Key {
        std::string text;
        TextScript script;
        int pixelSize, wrapWidth;
        TextAlign alignment;
        std::string language; // where lines may break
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
    Key probe_{}; // each lookup's key, whose strings keep their storage from one to the next
};

} // namespace lt

#pragma once

#include <SDL.h>

#include <span>

namespace lt {

// A sprite ready to copy: the texture that holds it and the part of that texture it takes,
// in texture pixels. A sprite with a texture of its own takes the whole of it. A packed sprite
// keeps only the part of its image inside its clear rim: `source` holds that part, which lies
// `offset` pixels into the whole image of `size` pixels, and a copy covers only that share of
// the area it is drawn in. A large one with clear tiles inside that part is copied as the
// tiles that are not.
struct SpriteImage {
    SDL_Texture* texture = nullptr;
    SDL_Rect source{};
    SDL_Point size{};                // the whole image's pixels
    SDL_Point offset{};              // where `source` lies in it
    std::span<const SDL_Rect> tiles; // within `source`; none: the whole of it

    explicit operator bool() const { return texture != nullptr; }
    bool trimmed() const {
        return offset.x != 0 || offset.y != 0 || size.x != source.w || size.y != source.h;
    }
};

} // namespace lt

#pragma once

#include <SDL.h>

namespace lt {

// A sprite ready to copy: the texture that holds it and the part of that texture it takes,
// in texture pixels. A sprite with a texture of its own takes the whole of it.
struct SpriteImage {
    SDL_Texture* texture = nullptr;
    SDL_Rect source{};

    explicit operator bool() const { return texture != nullptr; }
};

} // namespace lt

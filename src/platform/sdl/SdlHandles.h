/*
 * Gives each SDL object a single owner: one stateless deleter serves all the aliases, its overload
 * chosen by pointer type, and unique_ptr never calls it for null.
 */
#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <memory>

namespace lt {

// Owning handles for SDL objects, freed with the matching SDL call.
struct SdlDeleter {
    void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
    void operator()(TTF_Font* font) const { TTF_CloseFont(font); }
    // Frees the renderer's remaining textures too, so a TexturePtr has to go before the
    // RendererPtr it was made with.
    void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
    void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
};

using TexturePtr = std::unique_ptr<SDL_Texture, SdlDeleter>;
using SurfacePtr = std::unique_ptr<SDL_Surface, SdlDeleter>;
using FontPtr = std::unique_ptr<TTF_Font, SdlDeleter>;
using RendererPtr = std::unique_ptr<SDL_Renderer, SdlDeleter>;
using WindowPtr = std::unique_ptr<SDL_Window, SdlDeleter>;

} // namespace lt

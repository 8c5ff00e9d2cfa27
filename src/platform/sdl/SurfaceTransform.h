#pragma once

#include "platform/base/Vec2.h"
#include "platform/sdl/SdlHandles.h"

#include <vector>

namespace lt {

// Pixel work on sprite rasters of four-byte pixels, done once when a texture is made, so that
// no copy of the texture has to scale, flip or turn it.
class SurfaceTransform {
public:
    // Mirrors the surface in place.
    static void mirror(SDL_Surface& surface, bool x, bool y);
    // A nine-part image of `size` pixels from a raster: the raster's corners (`rasterCorner`
    // pixels wide and high) become corners of `corner` pixels, its edges stretch one way and
    // its middle both. Each part is stretched within its own rectangle, so none bleeds into
    // its neighbour, and they meet without a seam.
    static SurfacePtr compose(SDL_Surface& raster, SDL_Point rasterCorner, SDL_Point size, int corner);
    // The raster turned clockwise on the screen about the pivot (raster pixels from its top-left
    // corner), in the smallest surface that holds it; origin is where that surface's top-left
    // corner lies from the pivot.
    static SurfacePtr turn(const SDL_Surface& raster, Vec2 pivot, float degrees, SDL_Point& origin);
    // Whether the surface is opaque, so that a copy of it needs no blending: every pixel fully so,
    // but for the outermost ones of a raster of 16 pixels a side or more, which need only be
    // partly covered.
    static bool opaque(const SDL_Surface& surface);
    // The smallest rectangle holding every pixel of the surface that is not fully clear, grown
    // by `rim` clear pixels a side where the surface has them; empty when all are clear.
    static SDL_Rect visibleBounds(const SDL_Surface& surface, int rim);
    // The squares of `tile` pixels a side over a part of the surface, cut at its edges, that
    // hold a pixel not fully clear or have one within `rim` pixels; neighbours in a row are
    // joined. Relative to the part.
    static std::vector<SDL_Rect> visibleTiles(const SDL_Surface& surface, const SDL_Rect& part, int tile,
                                              int rim);
};

} // namespace lt

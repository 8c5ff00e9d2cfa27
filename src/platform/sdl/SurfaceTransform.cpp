#include "platform/sdl/SurfaceTransform.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace lt {

namespace {

constexpr float radiansPerDegree = 3.14159265f / 180;
constexpr int smallestRimmed = 16; // pixels a side of a raster whose outermost pixels may be partly covered

Uint32* row(const SDL_Surface& surface, int y) {
    return reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface.pixels) + y * surface.pitch);
}

// The three spans of one side of a nine-part image: the two corners and what lies between.
struct Spans {
    int start[3], length[3];
};

Spans spans(int whole, int corner) {
    return {{0, corner, whole - corner}, {corner, whole - 2 * corner, corner}};
}

// Bilinear samples weighted by their alpha, so that the transparent pixels round a shape lend
// it none of their colour; outside the raster all is transparent.
class Sampler {
public:
    explicit Sampler(const SDL_Surface& raster)
        : raster_(raster), alpha_(SDL_BYTEORDER == SDL_LIL_ENDIAN ? raster.format->Ashift / 8
                                                                  : 3 - raster.format->Ashift / 8) {}

    Uint32 at(float x, float y) const {
        const int left = static_cast<int>(std::floor(x)), top = static_cast<int>(std::floor(y));
        const float fx = x - static_cast<float>(left), fy = y - static_cast<float>(top);
        float sum[4] = {0, 0, 0, 0};
        float weights[4] = {(1 - fx) * (1 - fy), fx * (1 - fy), (1 - fx) * fy, fx * fy};
        for (int k = 0; k < 4; ++k)
            add(left + (k & 1), top + (k >> 1), weights[k], sum);
        Uint32 pixel = 0;
        auto* bytes = reinterpret_cast<Uint8*>(&pixel);
        const float alpha = sum[alpha_];
        if (alpha <= 0) return 0;
        for (int b = 0; b < 4; ++b) {
            const float value = b == alpha_ ? alpha : sum[b] / alpha;
            bytes[b] = static_cast<Uint8>(std::clamp(value, 0.0f, 255.0f) + 0.5f);
        }
        return pixel;
    }

private:
    void add(int x, int y, float weight, float (&sum)[4]) const {
        if (x < 0 || y < 0 || x >= raster_.w || y >= raster_.h || weight <= 0) return;
        const auto* bytes = reinterpret_cast<const Uint8*>(row(raster_, y) + x);
        const float alpha = bytes[alpha_];
        for (int b = 0; b < 4; ++b)
            sum[b] += b == alpha_ ? weight * alpha : weight * alpha * bytes[b];
    }

    const SDL_Surface& raster_;
    int alpha_; // the byte of a pixel that holds its alpha
};

} // namespace

void SurfaceTransform::mirror(SDL_Surface& surface, bool x, bool y) {
    if (x)
        for (int r = 0; r < surface.h; ++r)
            std::reverse(row(surface, r), row(surface, r) + surface.w);
    if (y)
        for (int r = 0; r < surface.h / 2; ++r)
            std::swap_ranges(row(surface, r), row(surface, r) + surface.w, row(surface, surface.h - 1 - r));
}

SurfacePtr SurfaceTransform::compose(SDL_Surface& raster, SDL_Point rasterCorner, SDL_Point size,
                                     int corner) {
    SurfacePtr whole(SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 32, raster.format->format));
    if (!whole) return nullptr;
    const Spans fromX = spans(raster.w, rasterCorner.x), fromY = spans(raster.h, rasterCorner.y);
    const Spans toX = spans(size.x, corner), toY = spans(size.y, corner);
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) {
            SDL_Rect from{fromX.start[c], fromY.start[r], fromX.length[c], fromY.length[r]};
            SDL_Rect to{toX.start[c], toY.start[r], toX.length[c], toY.length[r]};
            if (from.w > 0 && from.h > 0 && to.w > 0 && to.h > 0)
                SDL_SoftStretchLinear(&raster, &from, whole.get(), &to);
        }
    return whole;
}

SurfacePtr SurfaceTransform::turn(const SDL_Surface& raster, Vec2 pivot, float degrees, SDL_Point& origin) {
    const float c = std::cos(degrees * radiansPerDegree), s = std::sin(degrees * radiansPerDegree);
    constexpr float far = std::numeric_limits<float>::max();
    float minX = far, minY = far, maxX = -far, maxY = -far;
    for (int corner = 0; corner < 4; ++corner) {
        const float dx = static_cast<float>((corner & 1) * raster.w) - pivot.x;
        const float dy = static_cast<float>((corner >> 1) * raster.h) - pivot.y;
        const float x = c * dx - s * dy, y = s * dx + c * dy;
        minX = std::min(minX, x);
        maxX = std::max(maxX, x);
        minY = std::min(minY, y);
        maxY = std::max(maxY, y);
    }
    // A corner a rounding error past a pixel's edge does not add a row of nothing.
    constexpr float slack = 1e-3f;
    origin = {static_cast<int>(std::floor(minX + slack)), static_cast<int>(std::floor(minY + slack))};
    const int w = std::max(1, static_cast<int>(std::ceil(maxX - slack)) - origin.x);
    const int h = std::max(1, static_cast<int>(std::ceil(maxY - slack)) - origin.y);
    SurfacePtr turned(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, raster.format->format));
    if (!turned) return nullptr;
    const Sampler sampler(raster);
    for (int y = 0; y < h; ++y) {
        Uint32* out = row(*turned, y);
        const float dy = static_cast<float>(origin.y + y) + 0.5f;
        for (int x = 0; x < w; ++x) {
            const float dx = static_cast<float>(origin.x + x) + 0.5f;
            // Back from the turned picture into the raster, to the centre of the pixel read.
            out[x] = sampler.at(pivot.x + c * dx + s * dy - 0.5f, pivot.y - s * dx + c * dy - 0.5f);
        }
    }
    return turned;
}

// A shape over the whole raster whose edge falls between pixels (a picture rasterised at a size
// a fraction of a pixel off its proportions) leaves the outermost rows and columns partly
// covered; those count as opaque, but a clear pixel anywhere does not, nor less than full
// alpha inside the rim or in a raster too small to have one.
bool SurfaceTransform::opaque(const SDL_Surface& surface) {
    const Uint32 alpha = surface.format->Amask;
    if (alpha == 0) return true;
    if (surface.format->BytesPerPixel != 4) return false;
    const bool rimmed = surface.w >= smallestRimmed && surface.h >= smallestRimmed;
    for (int y = 0; y < surface.h; ++y) {
        const Uint32* pixels = row(surface, y);
        const bool rimRow = rimmed && (y == 0 || y == surface.h - 1);
        for (int x = 0; x < surface.w; ++x) {
            const Uint32 a = pixels[x] & alpha;
            const bool rim = rimRow || (rimmed && (x == 0 || x == surface.w - 1));
            if (rim ? a == 0 : a != alpha) return false;
        }
    }
    return true;
}

SDL_Rect SurfaceTransform::visibleBounds(const SDL_Surface& surface, int rim) {
    const Uint32 alpha = surface.format->Amask;
    if (alpha == 0 || surface.format->BytesPerPixel != 4) return {0, 0, surface.w, surface.h};
    int left = surface.w, right = -1, top = surface.h, bottom = -1;
    for (int y = 0; y < surface.h; ++y) {
        const Uint32* pixels = row(surface, y);
        for (int x = 0; x < surface.w; ++x)
            if ((pixels[x] & alpha) != 0) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = y;
            }
    }
    if (right < 0) return {0, 0, 0, 0};
    left = std::max(0, left - rim);
    top = std::max(0, top - rim);
    right = std::min(surface.w - 1, right + rim);
    bottom = std::min(surface.h - 1, bottom + rim);
    return {left, top, right - left + 1, bottom - top + 1};
}

namespace {

bool anyVisible(const SDL_Surface& surface, const SDL_Rect& area) {
    const Uint32 alpha = surface.format->Amask;
    for (int y = area.y; y < area.y + area.h; ++y) {
        const Uint32* pixels = row(surface, y);
        for (int x = area.x; x < area.x + area.w; ++x)
            if ((pixels[x] & alpha) != 0) return true;
    }
    return false;
}

} // namespace

std::vector<SDL_Rect> SurfaceTransform::visibleTiles(const SDL_Surface& surface, const SDL_Rect& part,
                                                     int tile, int rim) {
    std::vector<SDL_Rect> tiles;
    if (surface.format->Amask == 0 || surface.format->BytesPerPixel != 4) {
        tiles.push_back({0, 0, part.w, part.h});
        return tiles;
    }
    for (int y = 0; y < part.h; y += tile) {
        const int h = std::min(tile, part.h - y);
        for (int x = 0; x < part.w; x += tile) {
            const int w = std::min(tile, part.w - x);
            const int left = std::max(0, part.x + x - rim), top = std::max(0, part.y + y - rim);
            const SDL_Rect around{left, top, std::min(surface.w, part.x + x + w + rim) - left,
                                  std::min(surface.h, part.y + y + h + rim) - top};
            if (!anyVisible(surface, around)) continue;
            if (!tiles.empty() && tiles.back().y == y && tiles.back().x + tiles.back().w == x)
                tiles.back().w += w;
            else
                tiles.push_back({x, y, w, h});
        }
    }
    return tiles;
}

} // namespace lt

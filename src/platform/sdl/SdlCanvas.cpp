/*
 * Draws in canvas pixels through one SDL renderer. beginFrame() must come first in a frame: it
 * measures the density, lifts the clip, paints the background and leaves blending on for what
 * follows. Plain images go out as rectangle copies tinted through the texture, while sliced() and
 * fan() build triangles in the shared vertices_ and indices_, which they refill on each call. The
 * clip is remembered between calls so that an unchanged one costs nothing.
 */
#include "platform/sdl/SdlCanvas.h"

#include "platform/render/Camera.h"

#include <algorithm>
#include <cmath>

namespace lt {

namespace {

Uint8 channel(float value) {
    // Adding 0.5 rounds to nearest where the cast alone would cut off: 0.5 becomes 127.5, then
    // 128.
    return static_cast<Uint8>(std::clamp(value, 0.0f, 1.0f) * 255.0f + 0.5f);
}

SDL_FRect toSdl(const CanvasRect& r) {
    return {r.x, r.y, r.w, r.h};
}

// The tint is state kept by the texture, so image() and imagePart() set it before each copy;
// otherwise the last user's colour would show.
void tint(SDL_Texture* texture, Color color) {
    SDL_SetTextureColorMod(texture, channel(color.r), channel(color.g), channel(color.b));
    SDL_SetTextureAlphaMod(texture, channel(color.a));
}

} // namespace

SDL_Color SdlCanvas::toSdl(Color color) {
    return {channel(color.r), channel(color.g), channel(color.b), channel(color.a)};
}

void SdlCanvas::beginFrame(Color background) {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    // The smaller ratio is the one that fits the whole canvas into the output. The floor keeps the
    // density above zero when the output has no size.
    density_ = std::max(0.01f, std::min(w / Camera::canvasWidth, h / Camera::canvasHeight));
    SDL_RenderSetClipRect(renderer_, nullptr);
    // Must follow the lifted clip, or setClip() would skip a clip equal to last frame's.
    clipped_ = false;
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    // The background replaces what is there: no blending over a whole screen of pixels.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    fill({0, 0, Camera::canvasWidth, Camera::canvasHeight}, background);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

void SdlCanvas::setClip(const CanvasRect& clip) {
    bool whole = clip.x <= 0 && clip.y <= 0 && clip.right() >= Camera::canvasWidth &&
                 clip.bottom() >= Camera::canvasHeight;
    // Nothing to do when the whole canvas is asked for and no clip is set, or when the same clip
    // is already in force. clip_ counts only while clipped_ is true.
    if (whole ? !clipped_ : clipped_ && clip == clip_) return;
    clipped_ = !whole;
    clip_ = clip;
    if (whole) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    SDL_Rect r{static_cast<int>(std::floor(clip.x)), static_cast<int>(std::floor(clip.y)),
               static_cast<int>(std::ceil(clip.w)), static_cast<int>(std::ceil(clip.h))};
    SDL_RenderSetClipRect(renderer_, &r);
}

void SdlCanvas::fill(const CanvasRect& area, Color color) {
    SDL_Color c = toSdl(color);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    // Qualified because the member toSdl(Color) hides the rectangle overload inside the class.
    SDL_FRect r = lt::toSdl(area);
    SDL_RenderFillRectF(renderer_, &r);
}

void SdlCanvas::image(SDL_Texture* texture, const CanvasRect& area, Color color, const Placement& placement) {
    tint(texture, color);
    SDL_FRect dst = lt::toSdl(area);
    // SDL takes the centre of rotation relative to the target's top-left corner, as the pivot is
    // given.
    SDL_FPoint centre{placement.pivot.x, placement.pivot.y};
    int flip = (placement.flipX ? SDL_FLIP_HORIZONTAL : 0) | (placement.flipY ? SDL_FLIP_VERTICAL : 0);
    if (placement.angle == 0 && flip == 0)
        SDL_RenderCopyF(renderer_, texture, nullptr, &dst);
    else
        SDL_RenderCopyExF(renderer_, texture, nullptr, &dst, placement.angle, &centre,
                          SDL_RendererFlip(flip));
}

void SdlCanvas::imagePart(SDL_Texture* texture, const CanvasRect& part, const CanvasRect& area, Color color) {
    int w = 0, h = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
    // Edges rounded the same way on both sides, so neighbouring parts share their seams.
    int left = static_cast<int>(std::lround(part.x * w)), top = static_cast<int>(std::lround(part.y * h));
    int right = static_cast<int>(std::lround(part.right() * w)),
        bottom = static_cast<int>(std::lround(part.bottom() * h));
    SDL_Rect src{left, top, right - left, bottom - top};
    // A part that rounds to no pixels draws nothing.
    if (src.w <= 0 || src.h <= 0) return;
    tint(texture, color);
    SDL_FRect dst = lt::toSdl(area);
    SDL_RenderCopyF(renderer_, texture, &src, &dst);
}

// One mesh with shared vertices: nine separate copies leave a pixel gap between parts wherever
// the renderer rounds each rectangle on its own under a fractional scale.
void SdlCanvas::sliced(SDL_Texture* texture, const CanvasRect& area, float border, Vec2 textureBorder,
                       Color color) {
    // Opposite corners may not overlap: with a border of 30 in an area 40 wide, b is 20 and the
    // middle column has no width. The texture border stays as given, so the corners shrink whole.
    float b = std::min({border, area.w / 2, area.h / 2});
    const float xs[] = {area.x, area.x + b, area.right() - b, area.right()};
    const float ys[] = {area.y, area.y + b, area.bottom() - b, area.bottom()};
    const float us[] = {0, textureBorder.x, 1 - textureBorder.x, 1};
    const float vs[] = {0, textureBorder.y, 1 - textureBorder.y, 1};
    // The colour goes into the vertices, since SDL_RenderGeometry ignores the texture's tint.
    SDL_Color c = toSdl(color);
    vertices_.clear();
    indices_.clear();
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 4; ++column)
            vertices_.push_back({{xs[column], ys[row]}, c, {us[column], vs[row]}});
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column) {
            // Vertices are numbered row by row, four to a row. The cell at row 1, column 2 has
            // topLeft 6 and bottomLeft 10, giving triangles 6, 7, 10 and 7, 11, 10.
            int topLeft = row * 4 + column, bottomLeft = topLeft + 4;
            indices_.insert(indices_.end(),
                            {topLeft, topLeft + 1, bottomLeft, topLeft + 1, bottomLeft + 1, bottomLeft});
        }
    SDL_RenderGeometry(renderer_, texture, vertices_.data(), static_cast<int>(vertices_.size()),
                       indices_.data(), static_cast<int>(indices_.size()));
}

void SdlCanvas::fan(SDL_Texture* texture, const std::vector<Vec2>& points, const CanvasRect& uvArea,
                    Color color) {
    // Fewer than three points make no triangle, and an empty uvArea would divide by zero below.
    if (points.size() < 3 || uvArea.w <= 0 || uvArea.h <= 0) return;
    SDL_Color c = toSdl(color);
    vertices_.clear();
    indices_.clear();
    // A point at x 125 in a uvArea starting at 100 and 50 wide gets texture coordinate 0.5.
    for (Vec2 p : points)
        vertices_.push_back({{p.x, p.y}, c, {(p.x - uvArea.x) / uvArea.w, (p.y - uvArea.y) / uvArea.h}});
    // The triangles share point 0: five points give 0, 1, 2, then 0, 2, 3, then 0, 3, 4. The
    // outline must therefore be fully visible from its first point, as a convex one is.
    for (int i = 1; i + 1 < static_cast<int>(points.size()); ++i)
        indices_.insert(indices_.end(), {0, i, i + 1});
    SDL_RenderGeometry(renderer_, texture, vertices_.data(), static_cast<int>(vertices_.size()),
                       indices_.data(), static_cast<int>(indices_.size()));
}

} // namespace lt

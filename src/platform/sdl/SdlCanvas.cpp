#include "platform/sdl/SdlCanvas.h"

#include "platform/render/Camera.h"
#include "platform/sdl/OpaqueTexture.h"

#include <algorithm>
#include <cmath>
#include <utility>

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

// An opaque texture at full alpha replaces what is under it.
bool replaces(SDL_Texture* texture, Color color) {
    return channel(color.a) == 255 && OpaqueTexture::is(texture);
}

// No blending where the texture replaces: blending reads every pixel under it back.
void tint(SDL_Texture* texture, Color color) {
    SDL_SetTextureColorMod(texture, channel(color.r), channel(color.g), channel(color.b));
    SDL_SetTextureAlphaMod(texture, channel(color.a));
    SDL_SetTextureBlendMode(texture, replaces(texture, color) ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
}

bool coversCanvas(const CanvasRect& area) {
    return area.x <= 0 && area.y <= 0 && area.right() >= Camera::canvasWidth &&
           area.bottom() >= Camera::canvasHeight;
}

// The software renderer cuts each copy's corner and size down to whole output pixels; others
// draw it where it falls.
bool cutsToPixels(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

} // namespace

SdlCanvas::SdlCanvas(SDL_Renderer* renderer)
    : renderer_(renderer), cutsToPixels_(lt::cutsToPixels(renderer)) {}

SDL_Color SdlCanvas::toSdl(Color color) {
    return {channel(color.r), channel(color.g), channel(color.b), channel(color.a)};
}

void SdlCanvas::beginFrame(Color background) {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    density_ = std::max(0.01f, std::min(w / Camera::canvasWidth, h / Camera::canvasHeight));
    SDL_RenderGetScale(renderer_, &scaleX_, &scaleY_);
    SDL_RenderSetClipRect(renderer_, nullptr);
    clipped_ = false;
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    background_ = background;
    backgroundDue_ = true;
}

void SdlCanvas::endFrame() {
    paintBackgroundUnless(false);
}

// The background goes under the frame's first draw, unless that draw hides all of it: a whole
// screen of pixels less to fill.
void SdlCanvas::paintBackgroundUnless(bool hidden) {
    if (!std::exchange(backgroundDue_, false) || hidden) return;
    SDL_RenderSetClipRect(renderer_, nullptr);
    // The background replaces what is there: no blending over a whole screen of pixels.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    fill({0, 0, Camera::canvasWidth, Camera::canvasHeight}, background_);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    if (clipped_) applyClip(clip_);
}

void SdlCanvas::setClip(const CanvasRect& clip) {
    bool whole = coversCanvas(clip);
    if (whole ? !clipped_ : clipped_ && clip == clip_) return;
    clipped_ = !whole;
    clip_ = clip;
    if (whole)
        SDL_RenderSetClipRect(renderer_, nullptr);
    else
        applyClip(clip);
}

void SdlCanvas::applyClip(const CanvasRect& clip) {
    SDL_Rect r{static_cast<int>(std::floor(clip.x)), static_cast<int>(std::floor(clip.y)),
               static_cast<int>(std::ceil(clip.w)), static_cast<int>(std::ceil(clip.h))};
    SDL_RenderSetClipRect(renderer_, &r);
}

void SdlCanvas::fill(const CanvasRect& area, Color color) {
    paintBackgroundUnless(false);
    SDL_Color c = toSdl(color);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    SDL_FRect r = lt::toSdl(area);
    SDL_RenderFillRectF(renderer_, &r);
}

SDL_Point SdlCanvas::outputSize(const CanvasRect& area) const {
    return {static_cast<int>(area.w * scaleX_), static_cast<int>(area.h * scaleY_)};
}

// Half a pixel over, so that neither rounding of the division nor of the renderer's
// multiplication cuts it to one pixel less.
Vec2 SdlCanvas::canvasSize(int pixelWidth, int pixelHeight) const {
    return {(static_cast<float>(pixelWidth) + 0.5f) / scaleX_,
            (static_cast<float>(pixelHeight) + 0.5f) / scaleY_};
}

void SdlCanvas::record(SDL_Texture* texture, const SDL_Rect* source, const SDL_FRect& area, SDL_Color color,
                       bool whole) {
    if (!copies_) return;
    SDL_Rect viewport{};
    SDL_RenderGetViewport(renderer_, &viewport);
    SDL_Rect output{static_cast<int>((area.x + viewport.x) * scaleX_),
                    static_cast<int>((area.y + viewport.y) * scaleY_), static_cast<int>(area.w * scaleX_),
                    static_cast<int>(area.h * scaleY_)};
    SDL_Rect part{0, 0, 0, 0};
    if (source)
        part = *source;
    else
        SDL_QueryTexture(texture, nullptr, nullptr, &part.w, &part.h);
    copies_->push_back({texture, part, output, color, whole && part.w == output.w && part.h == output.h});
}

void SdlCanvas::image(SDL_Texture* texture, const CanvasRect& area, Color color) {
    copy(texture, nullptr, area, color, true);
}

void SdlCanvas::image(const SpriteImage& image, const CanvasRect& area, Color color) {
    if (image.tiles.empty()) {
        const SDL_Rect part{image.offset.x, image.offset.y, image.source.w, image.source.h};
        copy(image.texture, &image.source, image.trimmed() ? partArea(image.size, part, area) : area, color,
             true);
        return;
    }
    for (const SDL_Rect& tile : image.tiles) {
        const SDL_Rect source{image.source.x + tile.x, image.source.y + tile.y, tile.w, tile.h};
        const SDL_Rect part{image.offset.x + tile.x, image.offset.y + tile.y, tile.w, tile.h};
        copy(image.texture, &source, partArea(image.size, part, area), color, true);
    }
}

// The share of the area that a part of an image of `size` pixels covers, so that each of its
// pixels lands where the whole image would have put it: where the renderer cuts to whole
// pixels, the part starts that many output pixels past the whole's cut corner; elsewhere it
// takes the same share of the area, drawn at the same scale.
CanvasRect SdlCanvas::partArea(SDL_Point size, const SDL_Rect& part, const CanvasRect& area) const {
    if (cutsToPixels_) {
        const Vec2 cut = canvasSize(part.w, part.h);
        return {cutCorner(area.x, part.x, scaleX_), cutCorner(area.y, part.y, scaleY_), cut.x, cut.y};
    }
    const float perX = area.w / static_cast<float>(size.x), perY = area.h / static_cast<float>(size.y);
    return {area.x + static_cast<float>(part.x) * perX, area.y + static_cast<float>(part.y) * perY,
            static_cast<float>(part.w) * perX, static_cast<float>(part.h) * perY};
}

// The canvas coordinate the renderer cuts (towards zero) to `pixels` output pixels past where it
// cuts `at`: half a pixel inside, so that no rounding moves it to a neighbour.
float SdlCanvas::cutCorner(float at, int pixels, float scale) {
    const float cut = std::trunc(at * scale) + static_cast<float>(pixels);
    return (cut + (cut < 0 ? -0.5f : 0.5f)) / scale;
}

// A whole image hides the background under it when it replaces every pixel of the canvas.
void SdlCanvas::copy(SDL_Texture* texture, const SDL_Rect* source, const CanvasRect& area, Color color,
                     bool whole) {
    paintBackgroundUnless(whole && !clipped_ && coversCanvas(area) && replaces(texture, color));
    tint(texture, color);
    SDL_FRect dst = lt::toSdl(area);
    record(texture, source, dst, toSdl(color), whole);
    SDL_RenderCopyF(renderer_, texture, source, &dst);
}

void SdlCanvas::imageAt(const SpriteImage& image, Vec2 point, SDL_Point offset, Color color) {
    const Vec2 size = canvasSize(image.size.x, image.size.y);
    this->image(image,
                {point.x + static_cast<float>(offset.x) / scaleX_,
                 point.y + static_cast<float>(offset.y) / scaleY_, size.x, size.y},
                color);
}

void SdlCanvas::imagePart(SDL_Texture* texture, const CanvasRect& part, const CanvasRect& area, Color color) {
    int w = 0, h = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
    // Edges rounded the same way on both sides, so neighbouring parts share their seams.
    int left = static_cast<int>(std::lround(part.x * w)), top = static_cast<int>(std::lround(part.y * h));
    int right = static_cast<int>(std::lround(part.right() * w)),
        bottom = static_cast<int>(std::lround(part.bottom() * h));
    SDL_Rect src{left, top, right - left, bottom - top};
    if (src.w > 0 && src.h > 0) copy(texture, &src, area, color, false);
}

void SdlCanvas::fan(SDL_Texture* texture, const std::vector<Vec2>& points, const CanvasRect& uvArea,
                    Color color) {
    if (points.size() < 3 || uvArea.w <= 0 || uvArea.h <= 0) return;
    paintBackgroundUnless(false);
    SDL_Color c = toSdl(color);
    if (texture) {
        // Its blend mode is its own, not what the texture's last copy left it at.
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        record(texture, nullptr, lt::toSdl(uvArea), c, false);
    }
    vertices_.clear();
    indices_.clear();
    // Clamped: a point on the area's edge can land a rounding outside it, and SDL then refuses
    // the whole fan.
    auto uv = [](float offset, float size) { return std::clamp(offset / size, 0.0f, 1.0f); };
    for (Vec2 p : points)
        vertices_.push_back({{p.x, p.y}, c, {uv(p.x - uvArea.x, uvArea.w), uv(p.y - uvArea.y, uvArea.h)}});
    for (int i = 1; i + 1 < static_cast<int>(points.size()); ++i)
        indices_.insert(indices_.end(), {0, i, i + 1});
    SDL_RenderGeometry(renderer_, texture, vertices_.data(), static_cast<int>(vertices_.size()),
                       indices_.data(), static_cast<int>(indices_.size()));
}

} // namespace lt

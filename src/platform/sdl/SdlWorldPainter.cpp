/*
 * Draws one frame of the world in two passes over a single draw list. paint rebuilds the list from
 * the scene and draws the items below overInterfaceOrder; paintOverInterface draws the remaining
 * items of that same list, so it has to follow paint within the frame. Each item then goes to a
 * routine for its kind, which maps its world position through the camera and builds a rectangle in
 * canvas pixels. Textures are requested at that size times the canvas density, while the rectangle
 * itself stays in canvas pixels.
 */
#include "platform/sdl/SdlWorldPainter.h"

#include "platform/core/Entity.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleEffect.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextRenderer.h"
#include "platform/sdl/SdlCanvas.h"
#include "platform/sdl/SdlSprites.h"
#include "platform/sdl/SdlText.h"

#include <algorithm>
#include <cmath>

namespace lt {

namespace {

// Off the canvas whatever its rotation: the circle round the area misses the canvas.
bool offCanvas(const CanvasRect& area) {
    // An unrotated 100x40 area at x = -250 ends at -150; adding the reach of 100 gives -50, so it
    // is skipped. At x = -190 the sum is 10 and it is drawn.
    float reach = std::max(area.w, area.h);
    return area.right() + reach < 0 || area.x - reach > Camera::canvasWidth || area.bottom() + reach < 0 ||
           area.y - reach > Camera::canvasHeight;
}

} // namespace

void SdlWorldPainter::paint(const Scene& scene, const Camera& camera) {
    canvas_.setClip({0, 0, Camera::canvasWidth, Camera::canvasHeight});
    list_.rebuild(scene);
    for (const auto& item : list_.items())
        if (item.sortingOrder < WorldDrawList::overInterfaceOrder) paintItem(item, camera);
}

void SdlWorldPainter::paintOverInterface(const Camera& camera) {
    canvas_.setClip({0, 0, Camera::canvasWidth, Camera::canvasHeight});
    for (const auto& item : list_.items())
        if (item.sortingOrder >= WorldDrawList::overInterfaceOrder) paintItem(item, camera);
}

void SdlWorldPainter::paintItem(const WorldDrawList::Item& item, const Camera& camera) {
    // The last branch dereferences particles without a test, so an item with neither sprite nor
    // text must carry them.
    if (item.sprite)
        sprite(*item.sprite, camera);
    else if (item.text)
        text(*item.text, camera);
    else
        particles(*item.particles, camera);
}

void SdlWorldPainter::sprite(const SpriteRenderer& sprite, const Camera& camera) {
    const SpriteManifest::Sprite* info = sprites_.find(sprite.sprite);
    // A name the manifest lacks gets a zero natural size, so it goes no further than the size
    // check below unless the renderer sets its own size.
    Vec2 natural = info ? info->size : Vec2{};
    Vec2 pivot = info ? info->pivot : Vec2{0.5f, 0.5f};
    const Entity& entity = sprite.entity();
    Vec3 scale = entity.lossyScale();
    // The renderer's size counts only when both sides are positive; (2, 0) falls back to the
    // natural size.
    Vec2 worldSize =
        sprite.size.x > 0 && sprite.size.y > 0 ? sprite.size : natural * (1 / sprites_.pixelsPerWorldUnit());
    Vec2 base = worldSize * camera.pixelsPerUnit();
    // Negative scales mirror the picture. The size takes their absolute value here and the flips
    // below carry the sign.
    float w = base.x * std::abs(scale.x), h = base.y * std::abs(scale.y);
    Vec2 at = camera.worldToCanvas(entity.position());
    CanvasRect area{at.x - pivot.x * w, at.y - pivot.y * h, w, h};
    if (w <= 0 || h <= 0 || offCanvas(area)) return;
    float density = canvas_.density();
    // Asked for only after the culling above, so sprites outside the canvas request no texture.
    SDL_Texture* texture = sprites_.texture(sprite.sprite, w * density, h * density);
    if (!texture) return;
    // The pivot is relative to the area's corner. Each flip is an exclusive or: flipX together
    // with a negative x scale cancels out.
    SdlCanvas::Placement placement{-entity.rotation(),
                                   {pivot.x * w, pivot.y * h},
                                   sprite.flipX != (scale.x < 0),
                                   sprite.flipY != (scale.y < 0)};
    canvas_.image(texture, area, sprite.color, placement);
}

void SdlWorldPainter::text(const TextRenderer& text, const Camera& camera) {
    float density = canvas_.density();
    // The font size is in canvas pixels, so size 40 at density 1.5 renders at 60, and an image 300
    // wide becomes 200 on the canvas. Entity scale stretches the finished image and does not
    // change the rendered font size.
    SdlText::Image image =
        text_.render({text.text, text.language, static_cast<int>(std::lround(text.fontSize * density)), 0,
                      text.alignment});
    if (!image.texture) return;
    Vec3 scale = text.entity().lossyScale();
    float w = image.width / density * std::abs(scale.x), h = image.height / density * std::abs(scale.y);
    Vec2 at = camera.worldToCanvas(text.entity().position());
    // Alignment decides which part of the text sits on the entity: with w = 200 and at.x = 360,
    // left is 360, 160 or 260 for left, right and centre.
    float left = text.alignment == TextAlign::Left    ? at.x
                 : text.alignment == TextAlign::Right ? at.x - w
                                                      : at.x - w / 2;
    CanvasRect area{left, at.y - h / 2, w, h};
    if (w <= 0 || h <= 0 || offCanvas(area)) return;
    canvas_.image(image.texture, area, text.color);
}

void SdlWorldPainter::particles(const ParticleEffect& effect, const Camera& camera) {
    float density = canvas_.density();
    for (const auto& particle : effect.particles()) {
        float size = effect.sizeOf(particle) * camera.pixelsPerUnit();
        if (size <= 0) continue;
        Vec2 at = camera.worldToCanvas(particle.position);
        CanvasRect area{at.x - size / 2, at.y - size / 2, size, size};
        Color color = effect.colorOf(particle);
        // An effect without a sprite draws plain squares. When a named sprite yields no texture
        // the particle is left out, not replaced by a square.
        if (effect.sprite.empty())
            canvas_.fill(area, color);
        else if (SDL_Texture* texture = sprites_.texture(effect.sprite, size * density, size * density))
            canvas_.image(texture, area, color);
    }
}

} // namespace lt

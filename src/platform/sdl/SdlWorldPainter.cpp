/*
 * Draws the world's sprites, texts and particles in two passes, one for items below the
 * interface's sorting order and one for those at or above it. The first pass rebuilds the draw
 * list from the scene and the second reuses it, so the first must have run for the same frame. The
 * camera places each item in canvas units, and its sprite image is then asked for at the number of
 * output pixels it covers.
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
    // The margin is the longer side: an unturned area of 100 by 20 is kept until it lies more than
    // 100 beyond an edge.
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
    // Set again because the interface, painted in between, leaves the clip of its last node on the
    // canvas.
    canvas_.setClip({0, 0, Camera::canvasWidth, Camera::canvasHeight});
    for (const auto& item : list_.items())
        if (item.sortingOrder >= WorldDrawList::overInterfaceOrder) paintItem(item, camera);
}

// An item with neither sprite nor text must carry particles, as they are used without a check.
void SdlWorldPainter::paintItem(const WorldDrawList::Item& item, const Camera& camera) {
    if (item.sprite)
        sprite(*item.sprite, camera);
    else if (item.text)
        text(*item.text, camera);
    else
        particles(*item.particles, camera);
}

void SdlWorldPainter::sprite(const SpriteRenderer& sprite, const Camera& camera) {
    const SpriteManifest::Sprite* info = sprites_.spriteOf(sprite.sprite);
    Vec2 natural = info ? info->size : Vec2{};
    Vec2 pivot = info ? info->pivot : Vec2{0.5f, 0.5f};
    const Entity& entity = sprite.entity();
    Vec3 scale = entity.lossyScale();
    // The component's own size counts only when both sides are positive. Otherwise the sprite's
    // size is used: 128 pixels at 64 per world unit make 2 units. An unknown sprite without a size
    // of its own comes out as 0 and is not drawn.
    Vec2 worldSize =
        sprite.size.x > 0 && sprite.size.y > 0 ? sprite.size : natural * (1 / sprites_.pixelsPerWorldUnit());
    Vec2 base = worldSize * camera.pixelsPerUnit();
    // The sign of the scale is dropped here and comes back as a mirror below, so the area keeps
    // positive sides.
    float w = base.x * std::abs(scale.x), h = base.y * std::abs(scale.y);
    Vec2 at = camera.worldToCanvas(entity.position());
    CanvasRect area{at.x - pivot.x * w, at.y - pivot.y * h, w, h};
    if (w <= 0 || h <= 0 || offCanvas(area)) return;
    const SDL_Point pixels = canvas_.outputSize(area);
    if (pixels.x <= 0 || pixels.y <= 0) return;
    // The mirror is in the texture, so the copy is a plain one.
    const SdlSprites::Mirror mirror{sprite.flipX != (scale.x < 0), sprite.flipY != (scale.y < 0)};
    if (entity.rotation() == 0) {
        if (const SpriteImage image = sprites_.image(info, sprite.sprite, pixels.x, pixels.y, mirror))
            canvas_.image(image, area, sprite.color);
        return;
    }
    // Turned once into an image of its own, placed round the pivot.
    const SdlSprites::Turned turned =
        sprites_.turned(info, sprite.sprite, pixels.x, pixels.y, mirror, -entity.rotation());
    // The area served only for the size and the canvas test; a turned image is placed from the
    // pivot's point on the canvas.
    if (turned.image) canvas_.imageAt(turned.image, at, turned.origin, sprite.color);
}

void SdlWorldPainter::text(const TextRenderer& text, const Camera& camera) {
    float density = canvas_.density();
    // Rasterised without the entity's scale, so a text that grows or shrinks by scale keeps one
    // texture. The wrap width of 0 leaves breaks to line feeds.
    SdlText::Image image =
        text_.render({text.text, text.language, static_cast<int>(std::lround(text.fontSize * density)), 0,
                      text.alignment});
    if (!image.texture) return;
    Vec3 scale = text.entity().lossyScale();
    const Vec2 natural = canvas_.canvasSize(image.width, image.height);
    float w = natural.x * std::abs(scale.x), h = natural.y * std::abs(scale.y);
    Vec2 at = camera.worldToCanvas(text.entity().position());
    // There is no box here, so the alignment is about the entity's position: a text 120 wide at x
    // 300 starts at 300, 180 or 240 for left, right or centred. Vertically it is centred on that
    // position.
    float left = text.alignment == TextAlign::Left    ? at.x
                 : text.alignment == TextAlign::Right ? at.x - w
                                                      : at.x - w / 2;
    CanvasRect area{left, at.y - h / 2, w, h};
    if (w <= 0 || h <= 0 || offCanvas(area)) return;
    canvas_.image(image.texture, area, text.color);
}

void SdlWorldPainter::particles(const ParticleEffect& effect, const Camera& camera) {
    for (const auto& particle : effect.particles()) {
        float size = effect.sizeOf(particle) * camera.pixelsPerUnit();
        if (size <= 0) continue;
        Vec2 at = camera.worldToCanvas(particle.position);
        // The particle's position is the centre of its square.
        CanvasRect area{at.x - size / 2, at.y - size / 2, size, size};
        Color color = effect.colorOf(particle);
        // Without a sprite the particle is a plain coloured square. With one, the image is asked
        // for at this particle's pixel size, and a particle that covers no whole pixel is left
        // out.
        if (effect.sprite.empty())
            canvas_.fill(area, color);
        else if (const SDL_Point pixels = canvas_.outputSize(area); pixels.x > 0 && pixels.y > 0)
            if (const SpriteImage image = sprites_.image(effect.sprite, pixels.x, pixels.y))
                canvas_.image(image, area, color);
    }
}

} // namespace lt

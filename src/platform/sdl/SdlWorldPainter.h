#pragma once

#include "platform/render/WorldDrawList.h"

namespace lt {

class Camera;
class Scene;
class SdlCanvas;
class SdlSprites;
class SdlText;
class SpriteRenderer;
class TextRenderer;
class ParticleEffect;

// Draws the world through the camera: sprites, world texts and particles, back to front.
class SdlWorldPainter {
public:
    SdlWorldPainter(SdlCanvas& canvas, SdlSprites& sprites, SdlText& text)
        : canvas_(canvas), sprites_(sprites), text_(text) {}

    // The world beneath the interface, from a fresh list of what is drawn.
    void paint(const Scene& scene, const Camera& camera);
    // The items of that list that are drawn over the interface; after paint.
    void paintOverInterface(const Camera& camera);

private:
    void paintItem(const WorldDrawList::Item& item, const Camera& camera);
    void sprite(const SpriteRenderer& sprite, const Camera& camera);
    void text(const TextRenderer& text, const Camera& camera);
    void particles(const ParticleEffect& effect, const Camera& camera);

    SdlCanvas& canvas_;
    SdlSprites& sprites_;
    SdlText& text_;
    WorldDrawList list_;
};

} // namespace lt

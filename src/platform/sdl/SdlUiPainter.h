#pragma once

#include "platform/base/Color.h"
#include "platform/render/SpriteManifest.h"
#include "platform/ui/UiTree.h"

#include <SDL.h>

namespace lt {

class Scene;
class SdlCanvas;
class SdlSprites;
class SdlText;
class UiImage;
class UiText;

// Draws the widget tree over the world in hierarchy order, faded by its fade groups and
// clipped by its lists.
class SdlUiPainter {
public:
    SdlUiPainter(SdlCanvas& canvas, SdlSprites& sprites, SdlText& text)
        : canvas_(canvas), sprites_(sprites), text_(text) {}

    void paint(const Scene& scene);

private:
    void image(const UiTree::Node& node, const UiImage& image);
    void slicedImage(const UiTree::Node& node, const SpriteManifest::Sprite& sprite, SDL_Texture* texture,
                     const CanvasRect& area, const CanvasRect& part, Color color);
    void text(const UiTree::Node& node, const UiText& text);

    SdlCanvas& canvas_;
    SdlSprites& sprites_;
    SdlText& text_;
    UiTree tree_;
};

} // namespace lt

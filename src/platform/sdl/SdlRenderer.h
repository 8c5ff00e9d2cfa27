#pragma once

#include "platform/base/Color.h"
#include "platform/render/SpriteManifest.h"
#include "platform/sdl/SdlCanvas.h"
#include "platform/sdl/SdlSprites.h"
#include "platform/sdl/SdlText.h"
#include "platform/sdl/SdlUiPainter.h"
#include "platform/sdl/SdlWorldPainter.h"

namespace lt {

class Scene;

// Draws a frame of the scene: the world through its main camera (nothing when the scene
// has none), then the widgets. Presenting the frame is the window's business.
class SdlRenderer {
public:
    Color background{0.07f, 0.08f, 0.11f, 1};

    SdlRenderer(SDL_Renderer* renderer, SpriteManifest sprites);

    void draw(const Scene& scene);
    SdlSprites& sprites() { return sprites_; }
    SdlText& text() { return text_; }
    SdlCanvas& canvas() { return canvas_; }
    const SdlUiPainter& interface() const { return ui_; }

private:
    SdlCanvas canvas_;
    SdlSprites sprites_;
    SdlText text_;
    SdlWorldPainter world_;
    SdlUiPainter ui_;
};

} // namespace lt

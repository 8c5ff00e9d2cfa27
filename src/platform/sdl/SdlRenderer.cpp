/*
 * Paints world, widgets, then the world painter's pass over the widgets, all on one canvas;
 * without a main camera only the widgets are drawn.
 */
#include "platform/sdl/SdlRenderer.h"

#include "platform/render/Camera.h"

namespace lt {

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, SpriteManifest sprites)
    : canvas_(renderer), sprites_(renderer, std::move(sprites)), text_(renderer),
      world_(canvas_, sprites_, text_), ui_(canvas_, sprites_, text_) {}

void SdlRenderer::draw(const Scene& scene) {
    canvas_.beginFrame(background);
    const Camera* camera = Camera::main(scene);
    if (camera) world_.paint(scene, *camera);
    ui_.paint(scene);
    if (camera) world_.paintOverInterface(*camera);
    canvas_.endFrame();
    // Comes last, once the frame has finished using its sprites.
    sprites_.frameShown();
}

} // namespace lt

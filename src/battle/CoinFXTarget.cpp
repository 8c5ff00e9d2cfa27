/*
 * Converts the top-left pixel of the camera's view to world space and places the entity there,
 * moved inwards on both axes.
 */
#include "battle/CoinFXTarget.h"

#include "platform/core/Entity.h"
#include "platform/render/Camera.h"

namespace {
constexpr float inset = 0.5f;
} // namespace

void CoinFXTarget::onStart() {
    UpdatePos();
}

void CoinFXTarget::UpdatePos() {
    const lt::Camera* view = camera.get();
    if (!view) return;
    const lt::Vec3 corner = view->screenToWorld({0, view->pixelHeight(), 0});
    entity().setPosition({corner.x + inset, corner.y - inset, 0});
}

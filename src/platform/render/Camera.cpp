/*
 * Picks a scene's camera by a depth-first walk and converts points between world and canvas with
 * one scale, measured from the camera's position. Screen points are converted by way of the
 * canvas.
 */
#include "platform/render/Camera.h"

#include "platform/core/Scene.h"

namespace lt {

namespace {

Camera* findIn(const Entity& entity) {
    // An inactive entity hides its whole subtree from the search.
    if (!entity.activeInHierarchy()) return nullptr;
    if (auto* camera = entity.getComponent<Camera>()) return camera;
    for (const auto& child : entity.children())
        if (Camera* found = findIn(*child)) return found;
    return nullptr;
}

} // namespace

Camera* Camera::main(const Scene& scene) {
    for (const auto& root : scene.roots())
        if (Camera* found = findIn(*root)) return found;
    return nullptr;
}

Vec3 Camera::centre() const {
    Vec3 p = entity().position();
    return {p.x, p.y, 0};
}

Vec2 Camera::worldToCanvas(Vec3 world) const {
    Vec3 offset = world - centre();
    float ppu = pixelsPerUnit();
    // At the default size a unit is 128 pixels, so a point one unit right of and above the centre
    // lands at (488, 512).
    return {canvasWidth / 2 + offset.x * ppu, canvasHeight / 2 - offset.y * ppu};
}

Vec3 Camera::canvasToWorld(Vec2 canvas) const {
    float ppu = pixelsPerUnit();
    Vec3 c = centre();
    return {c.x + (canvas.x - canvasWidth / 2) / ppu, c.y - (canvas.y - canvasHeight / 2) / ppu, 0};
}

Vec3 Camera::screenToWorld(Vec3 screen) const {
    return canvasToWorld({screen.x, canvasHeight - screen.y});
}

} // namespace lt

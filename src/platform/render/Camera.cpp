#include "platform/render/Camera.h"

#include "platform/core/Entity.h"

namespace lt {

Vec3 Camera::centre() const {
    Vec3 p = entity().position();
    return {p.x, p.y, 0};
}

Vec2 Camera::worldToCanvas(Vec3 world) const {
    Vec3 offset = world - centre();
    float ppu = pixelsPerUnit();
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

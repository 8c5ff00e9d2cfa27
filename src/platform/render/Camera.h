#pragma once

#include "platform/base/Vec2.h"
#include "platform/base/Vec3.h"
#include "platform/core/Component.h"

namespace lt {

class Scene;

// The orthographic view of the world onto the 720x1280 logical canvas. The camera's
// entity position is the centre of the view; world y points up, canvas y points down.
class Camera : public Cloneable<Camera> {
public:
    static constexpr float canvasWidth = 720;
    static constexpr float canvasHeight = 1280;

    float orthographicSize = 5; // half the view's height in world units: 10 units tall, 5.625 wide

    float pixelsPerUnit() const { return canvasHeight / (2 * orthographicSize); }
    float viewWidth() const { return canvasWidth / pixelsPerUnit(); }
    // Screen pixels count from the bottom-left corner, y up, over the whole canvas.
    float pixelWidth() const { return canvasWidth; }
    float pixelHeight() const { return canvasHeight; }

    // The first camera on an active entity, in hierarchy order; null when there is none.
    static Camera* main(const Scene& scene);

    Vec2 worldToCanvas(Vec3 world) const;
    // The world point on the z = 0 plane under a canvas point.
    Vec3 canvasToWorld(Vec2 canvas) const;
    // The world point under a screen point (x right, y up from the bottom edge); z is ignored.
    Vec3 screenToWorld(Vec3 screen) const;

private:
    Vec3 centre() const;
};

} // namespace lt

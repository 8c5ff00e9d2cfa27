/*
 * Computes the geometry of images from rectangles and fill settings, without drawing or keeping
 * state. Fill amounts are clamped to 0..1 before use. Radial fills walk the rectangle's outline
 * clockwise from the top and are mirrored at the end for the other direction.
 */
#include "platform/ui/ImageFill.h"

#include <algorithm>
#include <cmath>

namespace lt {

namespace {

constexpr float twoPi = 6.28318530717958647692f;

// Where a ray from the centre at the given clockwise angle from straight up leaves the area.
Vec2 outlinePoint(const CanvasRect& area, float angle) {
    Vec2 c = area.centre();
    float dx = std::sin(angle), dy = -std::cos(angle);
    float halfW = area.w / 2, halfH = area.h / 2;
    // A nearly zero component means the ray runs along that axis, so the other one decides. In a
    // 200 by 100 area at a quarter turn, tx is 100 and ty infinite, which gives the middle of the
    // right edge.
    float tx = std::abs(dx) > 1e-6f ? halfW / std::abs(dx) : INFINITY;
    float ty = std::abs(dy) > 1e-6f ? halfH / std::abs(dy) : INFINITY;
    float t = std::min(tx, ty);
    return {c.x + dx * t, c.y + dy * t};
}

} // namespace

CanvasRect ImageFill::fitAspect(const CanvasRect& area, Vec2 naturalSize) {
    if (naturalSize.x <= 0 || naturalSize.y <= 0) return area;
    // The tighter axis decides: 100 by 50 in a 200 by 200 area scales by 2 and sits 50 below the
    // top.
    float scale = std::min(area.w / naturalSize.x, area.h / naturalSize.y);
    float w = naturalSize.x * scale, h = naturalSize.y * scale;
    return {area.x + (area.w - w) / 2, area.y + (area.h - h) / 2, w, h};
}

CanvasRect ImageFill::linearPart(const CanvasRect& area, const UiImage& image) {
    float amount = std::clamp(image.fillAmount, 0.0f, 1.0f);
    CanvasRect part = area;
    if (image.fill == UiImage::Fill::Horizontal) {
        part.w = area.w * amount;
        if (image.fillReversed) part.x = area.right() - part.w;
    } else if (image.fill == UiImage::Fill::Vertical) {
        // Bars grow upwards by default, like a gauge filling up.
        part.h = area.h * amount;
        if (!image.fillReversed) part.y = area.bottom() - part.h;
    }
    return part;
}

std::vector<Vec2> ImageFill::radialFan(const CanvasRect& area, float amount, bool counterClockwise) {
    amount = std::clamp(amount, 0.0f, 1.0f);
    if (amount <= 0) return {};
    float sweep = amount * twoPi;
    float cornerAngle = std::atan2(area.w, area.h); // top-right corner, clockwise from up
    const float corners[] = {cornerAngle, twoPi / 2 - cornerAngle, twoPi / 2 + cornerAngle,
                             twoPi - cornerAngle};
    std::vector<Vec2> fan{area.centre(), outlinePoint(area, 0)};
    // Passed corners become points, or the fan would cut across them. Half of a square gives
    // centre, top, two right corners and bottom.
    for (float corner : corners)
        if (corner < sweep) fan.push_back(outlinePoint(area, corner));
    fan.push_back(outlinePoint(area, sweep));
    if (counterClockwise) {
        // Mirroring also reverses the winding of the triangles.
        float mirror = 2 * area.centre().x;
        for (Vec2& p : fan)
            p.x = mirror - p.x;
    }
    return fan;
}

} // namespace lt

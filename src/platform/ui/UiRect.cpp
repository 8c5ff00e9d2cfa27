/*
 * Builds widget placements and resolves one against its parent's rectangle, in layout space only:
 * the entity's scale plays no part here.
 */
#include "platform/ui/UiRect.h"

namespace lt {

UiRect UiRect::fixed(Vec2 anchorAndPivot, Vec2 position, Vec2 size) {
    UiRect rect;
    rect.anchorMin = rect.anchorMax = rect.pivot = anchorAndPivot;
    rect.anchoredPosition = position;
    rect.sizeDelta = size;
    return rect;
}

UiRect UiRect::stretched(float left, float top, float right, float bottom) {
    UiRect rect;
    rect.anchorMin = {0, 0};
    rect.anchorMax = {1, 1};
    rect.pivot = {0, 0};
    rect.anchoredPosition = {left, top};
    // Margins of 10 and 20 in a 720 wide parent give a sizeDelta of -30, so the widget is 690 wide
    // from x 10.
    rect.sizeDelta = {-(left + right), -(top + bottom)};
    return rect;
}

CanvasRect UiRect::layoutIn(const CanvasRect& parent) const {
    float left = parent.x + anchorMin.x * parent.w, spanX = (anchorMax.x - anchorMin.x) * parent.w;
    float top = parent.y + anchorMin.y * parent.h, spanY = (anchorMax.y - anchorMin.y) * parent.h;
    float w = spanX + sizeDelta.x, h = spanY + sizeDelta.y;
    // The offset counts from the point at the pivot's fraction of the anchor span. fixed({0.5f,
    // 0}, {0, 40}, {300, 80}) in a 720 wide parent puts the pivot at x 360, so the left edge is
    // 210.
    float pivotX = left + spanX * pivot.x + anchoredPosition.x;
    float pivotY = top + spanY * pivot.y + anchoredPosition.y;
    return {pivotX - pivot.x * w, pivotY - pivot.y * h, w, h};
}

} // namespace lt

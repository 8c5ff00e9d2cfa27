/*
 * Places the rows by writing into their UiRects and keeps the scroll offset within the content.
 * rebuildLayout measures the content and viewport heights, and scrolling is limited by those last
 * measured values.
 */
#include "platform/ui/VerticalList.h"

#include "platform/core/Entity.h"
#include "platform/ui/UiRect.h"

#include <algorithm>

namespace lt {

float VerticalList::maxScrollOffset() const {
    return std::max(0.0f, contentHeight_ - viewportHeight_);
}

// Before the first rebuildLayout both heights are 0, so any offset becomes 0.
void VerticalList::setScrollOffset(float offset) {
    scrollOffset_ = std::clamp(offset, 0.0f, maxScrollOffset());
}

void VerticalList::rebuildLayout(const CanvasRect& ownRect) {
    float cursor = paddingTop;
    int placed = 0;
    for (const auto& child : entity().children()) {
        auto* rect = child->getComponent<UiRect>();
        if (!rect || !child->activeSelf()) continue;
        if (placed++ > 0) cursor += spacing;
        rect->anchorMin.y = rect->anchorMax.y = 0;
        rect->pivot.y = 0;
        if (stretchWidth) {
            rect->anchorMin.x = 0;
            rect->anchorMax.x = 1;
            rect->sizeDelta.x = -(paddingLeft + paddingRight);
            // Cancels the pivot's share of the width so the left edge lands on paddingLeft.
            // Paddings of 10 and 30 with pivot 0.5 give 10 - 20 = -10; in a 400 wide list the row
            // spans 10 to 370.
            rect->anchoredPosition.x = paddingLeft + rect->pivot.x * rect->sizeDelta.x;
        }
        rect->anchoredPosition.y = cursor - scrollOffset_;
        // The vertical anchors meet, so sizeDelta.y is the full height; the row's scale is not
        // counted.
        cursor += rect->sizeDelta.y;
    }
    contentHeight_ = cursor + paddingBottom;
    viewportHeight_ = ownRect.h;
    float clamped = std::clamp(scrollOffset_, 0.0f, maxScrollOffset());
    // The rows were placed with an offset now out of range, as after rows were removed, so they
    // are placed again. The heights do not change, so the second pass ends it.
    if (clamped != scrollOffset_) {
        scrollOffset_ = clamped;
        rebuildLayout(ownRect);
    }
}

void VerticalList::pointerDrag(const PointerEvent& event) {
    // Content follows the finger: dragging up scrolls further down the list.
    setScrollOffset(dragStartOffset_ + (event.pressPosition.y - event.position.y));
}

} // namespace lt

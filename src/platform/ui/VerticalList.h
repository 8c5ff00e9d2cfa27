#pragma once

#include "platform/ui/CanvasRect.h"
#include "platform/ui/UiControl.h"

namespace lt {

// Stacks its active child widgets from the top, in child order, each at its own height,
// and scrolls them by dragging when they are taller than the list. Children outside the
// list's rectangle are clipped and cannot be touched. The layout is rebuilt every time
// the widget tree is walked (each drawn frame and each hit test), so rows added,
// removed or resized show in their places at once.
class VerticalList : public Cloneable<VerticalList, UiControl> {
public:
    float spacing = 0;
    float paddingTop = 0, paddingBottom = 0, paddingLeft = 0, paddingRight = 0;
    bool stretchWidth = true; // children span the list's width less the padding
    bool clips = true;

    // How far the content has been scrolled up, in canvas pixels; 0 shows the top row.
    float scrollOffset() const { return scrollOffset_; }
    void setScrollOffset(float offset);
    void scrollToTop() { scrollOffset_ = 0; }
    float contentHeight() const { return contentHeight_; }
    float maxScrollOffset() const;

    // Places every active child widget in the list's rectangle (in the list's own layout space).
    void rebuildLayout(const CanvasRect& ownRect);

    void pointerDown(const PointerEvent&) override { dragStartOffset_ = scrollOffset_; }
    void pointerDrag(const PointerEvent& event) override;
    bool takesDrags() const override { return true; }

private:
    float scrollOffset_ = 0;
    float contentHeight_ = 0;
    float viewportHeight_ = 0;
    float dragStartOffset_ = 0;
};

} // namespace lt

#pragma once

#include "platform/base/Vec2.h"
#include "platform/core/Component.h"
#include "platform/ui/CanvasRect.h"

namespace lt {

// The place of a widget inside its parent widget's rectangle (the 720x1280 canvas at the
// top). Anchors and pivot are fractions from the top-left corner, y down; positions and
// sizes are canvas pixels. The entity's local scale scales the widget about its pivot,
// children included; its local position and rotation are not used.
class UiRect : public Cloneable<UiRect> {
public:
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition{};  // the pivot's offset from the anchors' point under the pivot
    Vec2 sizeDelta{100, 100}; // size beyond the span of the anchors; the size when they meet

    // A widget of fixed size whose pivot sits on one point of its parent, such as
    // ({0.5f, 0}, {0, 40}, {300, 80}): centred, 40 px below the top edge, 300x80.
    static UiRect fixed(Vec2 anchorAndPivot, Vec2 position, Vec2 size);
    // A widget that fills its parent less the given margins.
    static UiRect stretched(float left = 0, float top = 0, float right = 0, float bottom = 0);

    CanvasRect layoutIn(const CanvasRect& parent) const;
};

} // namespace lt

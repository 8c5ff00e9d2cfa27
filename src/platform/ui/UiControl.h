#pragma once

#include "platform/base/Vec2.h"
#include "platform/core/Component.h"
#include "platform/ui/CanvasRect.h"

namespace lt {

// What the pointer router tells a control: where the pointer is, where it went down,
// and the control's rectangle on the canvas at that moment.
struct PointerEvent {
    Vec2 position;
    Vec2 pressPosition;
    CanvasRect bounds;
};

// A widget that answers the pointer: a button, a slider, a scrolling list. Touches that
// land on a control's children (a label, an icon) belong to the nearest control above them.
// The hooks run on the main loop from the pointer router and may change anything.
class UiControl : public Component {
public:
    bool interactable = true;

    // The pointer went down on the control, or a drag was handed to it.
    virtual void pointerDown(const PointerEvent&) {}
    // The pointer moved while the control holds it; only controls that take drags get this.
    virtual void pointerDrag(const PointerEvent&) {}
    // The pointer went up; over tells whether it was still on this control.
    virtual void pointerUp(const PointerEvent&, bool /*over*/) {}
    // The press moved on to a drag of a control further up, such as the list it sits in.
    virtual void pressCancelled() {}
    virtual bool takesDrags() const { return false; }
};

} // namespace lt

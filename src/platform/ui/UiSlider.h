#pragma once

#include "platform/ui/UiControl.h"
#include "platform/ui/UiEvent.h"

#include <limits>
#include <string>

namespace lt {

// A value from 0 to 1 shown as a bar, and set by dragging along the slider's width when
// interactable. Its fill is an image below it whose fill amount follows the value; its
// handle a widget below it whose anchors follow the value. Both are named by path from
// the slider's entity, so a cloned slider drives its own parts.
class UiSlider : public Cloneable<UiSlider, UiControl> {
public:
    UiEvent<float> onValueChanged;
    std::string fillPath = "Fill";     // empty: no fill
    std::string handlePath = "Handle"; // empty: no handle

    float value() const { return value_; }
    // Clamps to 0..1, moves the fill and handle, and tells the listeners when the value changed.
    void setValue(float value);
    void setValueWithoutNotify(float value);

    void pointerDown(const PointerEvent& event) override { follow(event); }
    void pointerDrag(const PointerEvent& event) override { follow(event); }
    bool takesDrags() const override { return true; }

private:
    void follow(const PointerEvent& event);
    void showValue() const;

    float value_ = 0;
    float shownValue_ = std::numeric_limits<float>::quiet_NaN(); // by the fill and handle; none yet
};

} // namespace lt

#pragma once

#include "platform/base/Color.h"
#include "platform/ui/UiControl.h"
#include "platform/ui/UiEvent.h"

namespace lt {

// A control that runs its listeners when a press is released over it. Its entity's
// image is tinted while pressed or not interactable.
class UiButton : public Cloneable<UiButton, UiControl> {
public:
    UiEvent<> onClick;
    Color pressedTint{0.78f, 0.78f, 0.78f, 1};
    Color disabledTint{0.78f, 0.78f, 0.78f, 0.5f};

    bool pressed() const { return pressed_; }
    // The tint for the button's image, given whether the button can be used right now.
    Color tint(bool usable) const;

    void pointerDown(const PointerEvent&) override { pressed_ = true; }
    void pointerUp(const PointerEvent&, bool over) override;
    void pressCancelled() override { pressed_ = false; }

private:
    bool pressed_ = false;
};

} // namespace lt

/*
 * A release over the button is a click, and the disabled tint outranks the pressed one.
 */
#include "platform/ui/UiButton.h"

namespace lt {

Color UiButton::tint(bool usable) const {
    if (!usable) return disabledTint;
    return pressed_ ? pressedTint : Color{};
}

void UiButton::pointerUp(const PointerEvent&, bool over) {
    // Cleared before the listeners run, so they find the button released.
    pressed_ = false;
    if (over) onClick.invoke();
}

} // namespace lt

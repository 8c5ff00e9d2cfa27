#include "platform/ui/UiSlider.h"

#include "platform/core/Entity.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiRect.h"

#include <algorithm>

namespace lt {

void UiSlider::setValue(float value) {
    float before = value_;
    setValueWithoutNotify(value);
    // Compares clamped values, so setting 1.5 on a slider already at 1 tells nobody. Listeners run
    // after the fill and handle have moved.
    if (value_ != before) onValueChanged.invoke(value_);
}

// A bar set to the value it already shows, as the HUD's are every frame, looks up no parts.
void UiSlider::setValueWithoutNotify(float value) {
    value_ = std::clamp(value, 0.0f, 1.0f);
    if (value_ == shownValue_) return;
    showValue();
    shownValue_ = value_;
}

void UiSlider::follow(const PointerEvent& event) {
    // A slider without width has no position to divide by and keeps its value.
    if (event.bounds.w <= 0) return;
    setValue((event.position.x - event.bounds.x) / event.bounds.w);
}

void UiSlider::showValue() const {
    if (!fillPath.empty())
        if (Entity* fill = entity().find(fillPath))
            if (auto* image = fill->getComponent<UiImage>()) image->fillAmount = value_;
    if (!handlePath.empty())
        if (Entity* handle = entity().find(handlePath))
            if (auto* rect = handle->getComponent<UiRect>()) rect->anchorMin.x = rect->anchorMax.x = value_;
}

} // namespace lt

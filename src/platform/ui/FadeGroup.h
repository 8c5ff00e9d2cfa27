#pragma once

#include "platform/core/Component.h"

namespace lt {

// Fades a widget and everything under it, and switches its input: alphas multiply and
// flags combine with those of fade groups further up. A group that does not block
// touches lets them through to whatever lies beneath, its own controls included.
class FadeGroup : public Cloneable<FadeGroup> {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksTouches = true;
};

} // namespace lt

/*
 * Turns backend events into held states, which last across frames, and pressed or released flags,
 * which last until the next beginFrame. Calling beginFrame after a frame's events would wipe those
 * flags.
 */
#include "platform/services/Input.h"

namespace lt {

void Input::beginFrame() {
    pointerPressed_ = false;
    pointerReleased_ = false;
    keysPressed_.reset();
    keysReleased_.reset();
}

void Input::pointerMovedTo(float x, float y) {
    pointer_ = {x, y};
}

void Input::pointerPressedAt(float x, float y) {
    pointerMovedTo(x, y);
    // A second press while held only moves the pointer.
    if (pointerHeld_) return;
    pointerHeld_ = true;
    pointerPressed_ = true;
}

void Input::pointerReleasedAt(float x, float y) {
    pointerMovedTo(x, y);
    if (!pointerHeld_) return;
    pointerHeld_ = false;
    pointerReleased_ = true;
}

void Input::keyWentDown(Key key) {
    // Validity comes first because testing a bit outside the set throws.
    if (!valid(key) || keysHeld_.test(index(key))) return;
    keysHeld_.set(index(key));
    keysPressed_.set(index(key));
}

void Input::keyWentUp(Key key) {
    if (!valid(key) || !keysHeld_.test(index(key))) return;
    keysHeld_.reset(index(key));
    keysReleased_.set(index(key));
}

} // namespace lt

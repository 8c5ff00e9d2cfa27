#pragma once

#include "platform/base/Vec3.h"
#include "platform/services/Key.h"

#include <bitset>

namespace lt {

// Pointer and keyboard state for one frame. The backend clears the frame's flags with
// beginFrame(), then reports its events; game code reads the result during the frame. A touch
// arrives as the pointer. A press and release within one frame both count.
class Input {
public:
    // Backend side.
    void beginFrame();
    void pointerMovedTo(float x, float y);
    void pointerPressedAt(float x, float y);
    void pointerReleasedAt(float x, float y);
    void keyWentDown(Key key); // a repeat while held is not a new press
    void keyWentUp(Key key);

    // Game side. The position is in canvas pixels; z is 0.
    Vec3 pointer() const { return pointer_; }
    bool pointerPressed() const { return pointerPressed_; }
    bool pointerHeld() const { return pointerHeld_; }
    bool pointerReleased() const { return pointerReleased_; }
    bool keyPressed(Key key) const { return valid(key) && keysPressed_.test(index(key)); }
    bool keyHeld(Key key) const { return valid(key) && keysHeld_.test(index(key)); }
    bool keyReleased(Key key) const { return valid(key) && keysReleased_.test(index(key)); }

private:
    static constexpr bool valid(Key key) { return key < Key::Count; }
    static constexpr std::size_t index(Key key) { return static_cast<std::size_t>(key); }

    Vec3 pointer_;
    bool pointerPressed_ = false;
    bool pointerHeld_ = false;
    bool pointerReleased_ = false;
    std::bitset<keyCount> keysPressed_;
    std::bitset<keyCount> keysHeld_;
    std::bitset<keyCount> keysReleased_;
};

} // namespace lt

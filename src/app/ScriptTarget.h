#pragma once

#include "platform/base/Vec2.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>

// What a play script can do to a running game. The game session implements it; tests
// of the interpreter use a recording stand-in.
class ScriptTarget {
public:
    virtual ~ScriptTarget() = default;
    virtual void RunFrames(int64_t frames) = 0;
    // Taps the control bound to an operation through the pointer's hit test. Nothing when
    // the operation names no control; otherwise whether the control was clicked.
    virtual std::optional<bool> Tap(const std::string& operation) = 0;
    // Presses a key for one frame; false when the key has no name we know.
    virtual bool PressKey(const std::string& key) = 0;
    virtual void SetAds(const std::string& fill, const std::string& show) = 0;
    virtual void SendPause(bool paused) = 0;
    virtual void SendFocus(bool focused) = 0;
    virtual void SendQuit() = 0;
    // Whether the game asked to quit itself (the settings' quit button at home or after the
    // turret's death).
    virtual bool QuitRequested() const = 0;
    // The centre of a shown widget named "View.widget"; empty when there is none.
    virtual std::optional<lt::Vec2> WidgetCentre(const std::string& widget) = 0;
    // A finger pressed at `from`, moved to `to` over the frames (which run) and lifted; whether a
    // control (a slider, a list) followed it.
    virtual bool Drag(lt::Vec2 from, lt::Vec2 to, int64_t frames) = 0;
    // Finger strokes over a shown list until its content has moved up by `by` canvas pixels (down
    // when negative) or can go no further; empty when the name is no shown list, else its offset.
    virtual std::optional<float> Scroll(const std::string& list, float by) = 0;
    virtual nlohmann::json Dump() = 0;
    virtual bool Screenshot(const std::string& file) = 0;
};

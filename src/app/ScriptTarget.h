#pragma once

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
    virtual nlohmann::json Dump() = 0;
    virtual bool Screenshot(const std::string& file) = 0;
};

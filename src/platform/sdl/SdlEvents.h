#pragma once

#include "platform/base/Vec2.h"
#include "platform/services/Key.h"
#include "platform/ui/PlatformEvents.h"

#include <SDL.h>

#include <optional>

namespace lt {

class Scene;
class SaveExchange;
class SdlAudio;
class SdlWindow;
class UiPointerRouter;

// Hands SDL's events to the game: the pointer to the widgets and to Input, keys to Input, and
// the application's minimise, focus and close to the scene's hooks; while minimised the sound
// holds too. F11 toggles fullscreen.
// The pointer is the left mouse button or the first finger down, in canvas pixels (the
// renderer's logical size maps the mouse there, and a finger's position to fractions of the
// canvas). SDL also reports a touch as the mouse and a click as a touch: those copies are
// dropped, so a tap counts once; fingers beyond the first are ignored until it lifts. The mouse
// wheel scrolls the list under the mouse. Everything the game hears passes through one
// PlatformEvents, whose listener may record it. A file dropped on the window is handed to the
// save exchange as a save to import.
class SdlEvents {
public:
    // The window and the sound may be absent: F11 and the sound's pause then do nothing.
    SdlEvents(Scene& scene, UiPointerRouter& pointer, SdlWindow* window, SdlAudio* audio = nullptr);

    void handle(const SDL_Event& event);
    // The window was closed or the system asked the application to end.
    bool quitRequested() const { return quitRequested_; }
    PlatformEvents& platformEvents() { return events_; }
    // While a replay plays, the player's own events only close, minimise or restore the window;
    // the game hears nothing of them.
    void setReplaying(bool replaying) { replaying_ = replaying; }
    // Minimised or sent to the background: logic waits.
    bool paused() const { return paused_; }
    // The application's pause (the sound holds too) and focus, as the scene's hooks hear them.
    void setPaused(bool paused);
    void setFocused(bool focused);

    static std::optional<Key> keyOf(SDL_Keycode code);

private:
    void windowEvent(const SDL_WindowEvent& event);
    void key(const SDL_KeyboardEvent& event);
    void mouseButton(const SDL_MouseButtonEvent& event);
    void finger(const SDL_TouchFingerEvent& event);
    void wheel(const SDL_MouseWheelEvent& event);
    void dropFile(char* file);
    void deliver(const PlatformEvents::Event& event);

    PlatformEvents events_;
    SdlWindow* window_;
    SdlAudio* audio_;
    SaveExchange* saves_;
    bool quitRequested_ = false;
    bool paused_ = false;
    bool replaying_ = false;
    std::optional<SDL_FingerID> finger_; // the finger that is the pointer, while it is down
    Vec2 mouse_{};                       // where the mouse last moved, for the wheel
};

} // namespace lt

#pragma once

#include "platform/services/Key.h"

#include <SDL.h>

#include <optional>

namespace lt {

class Input;
class Scene;
class SdlWindow;
class UiPointerRouter;

// Hands SDL's events to the game: the pointer (touch arrives as the mouse, already in
// canvas pixels through the logical size) to the widgets and to Input, keys to Input, and
// the application's minimise, focus and close to the scene's hooks. F11 toggles fullscreen.
class SdlEvents {
public:
    SdlEvents(Scene& scene, UiPointerRouter& pointer, SdlWindow* window);

    void handle(const SDL_Event& event);
    // The window was closed or the system asked the application to end.
    bool quitRequested() const { return quitRequested_; }
    // Minimised or sent to the background: logic waits.
    bool paused() const { return paused_; }

    static std::optional<Key> keyOf(SDL_Keycode code);

private:
    void windowEvent(const SDL_WindowEvent& event);
    void setPaused(bool paused);
    void key(const SDL_KeyboardEvent& event);
    Input* input() const;

    Scene& scene_;
    UiPointerRouter& pointer_;
    SdlWindow* window_;
    bool quitRequested_ = false;
    bool paused_ = false;
};

} // namespace lt

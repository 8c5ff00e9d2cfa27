#include "platform/sdl/SdlEvents.h"

#include "platform/core/Scene.h"
#include "platform/sdl/SdlWindow.h"
#include "platform/services/Input.h"
#include "platform/ui/UiPointerRouter.h"

namespace lt {

SdlEvents::SdlEvents(Scene& scene, UiPointerRouter& pointer, SdlWindow* window)
    : scene_(scene), pointer_(pointer), window_(window) {}

Input* SdlEvents::input() const {
    return scene_.services().input;
}

void SdlEvents::handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT:
    case SDL_APP_TERMINATING:
        quitRequested_ = true;
        break;
    case SDL_APP_WILLENTERBACKGROUND:
        setPaused(true);
        break;
    case SDL_APP_DIDENTERFOREGROUND:
        setPaused(false);
        break;
    case SDL_WINDOWEVENT:
        windowEvent(event.window);
        break;
    case SDL_MOUSEBUTTONDOWN:
        if (event.button.button != SDL_BUTTON_LEFT) break;
        if (Input* in = input()) in->pointerPressedAt(float(event.button.x), float(event.button.y));
        pointer_.pointerDown({float(event.button.x), float(event.button.y)});
        break;
    case SDL_MOUSEMOTION:
        if (Input* in = input()) in->pointerMovedTo(float(event.motion.x), float(event.motion.y));
        pointer_.pointerMove({float(event.motion.x), float(event.motion.y)});
        break;
    case SDL_MOUSEBUTTONUP:
        if (event.button.button != SDL_BUTTON_LEFT) break;
        if (Input* in = input()) in->pointerReleasedAt(float(event.button.x), float(event.button.y));
        pointer_.pointerUp({float(event.button.x), float(event.button.y)});
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        key(event.key);
        break;
    default:
        break;
    }
}

void SdlEvents::windowEvent(const SDL_WindowEvent& event) {
    switch (event.event) {
    case SDL_WINDOWEVENT_MINIMIZED:
        setPaused(true);
        break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
        setPaused(false);
        break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
        scene_.sendFocus(false);
        break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        scene_.sendFocus(true);
        break;
    default:
        break;
    }
}

void SdlEvents::setPaused(bool paused) {
    if (paused == paused_) return;
    paused_ = paused;
    scene_.sendPause(paused);
}

void SdlEvents::key(const SDL_KeyboardEvent& event) {
    if (event.repeat) return;
    bool down = event.type == SDL_KEYDOWN;
    if (down && event.keysym.sym == SDLK_F11 && window_) window_->toggleFullscreen();
    std::optional<Key> mapped = keyOf(event.keysym.sym);
    Input* in = input();
    if (!mapped || !in) return;
    if (down)
        in->keyWentDown(*mapped);
    else
        in->keyWentUp(*mapped);
}

std::optional<Key> SdlEvents::keyOf(SDL_Keycode code) {
    if (code >= SDLK_a && code <= SDLK_z) return static_cast<Key>(static_cast<int>(Key::A) + (code - SDLK_a));
    switch (code) {
    case SDLK_SPACE:
        return Key::Space;
    case SDLK_ESCAPE:
        return Key::Escape;
    case SDLK_F11:
        return Key::F11;
    default:
        return std::nullopt;
    }
}

} // namespace lt

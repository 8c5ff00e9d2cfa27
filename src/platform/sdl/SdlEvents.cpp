/*
 * Turns SDL events into the game's own events. handle() sorts an event by type to a helper, which
 * updates the state kept here (quit, pause, the active finger, the mouse position) and passes the
 * result through deliver(). A replay is cut off at deliver() alone, so that state, the sound's
 * pause and fullscreen keep following the real window. The pause can also be set directly, and
 * repeated reports of it collapse into one.
 */
#include "platform/sdl/SdlEvents.h"

#include "platform/core/Scene.h"
#include "platform/render/Camera.h"
#include "platform/sdl/SdlAudio.h"
#include "platform/sdl/SdlWindow.h"
#include "platform/services/SaveExchange.h"

namespace lt {

using TYPE = PlatformEvents::Event::TYPE;

SdlEvents::SdlEvents(Scene& scene, UiPointerRouter& pointer, SdlWindow* window, SdlAudio* audio)
    : events_(scene, pointer), window_(window), audio_(audio), saves_(scene.services().saves) {}

void SdlEvents::deliver(const PlatformEvents::Event& event) {
    // Recorded events have to go straight to platformEvents(), since this gate drops what comes
    // through it during a replay.
    if (!replaying_) events_.deliver(event);
}

void SdlEvents::handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT:
    case SDL_APP_TERMINATING:
        // Set outside deliver(), so closing the window also ends a replay.
        quitRequested_ = true;
        deliver({.type = TYPE::QUIT});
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
    case SDL_MOUSEBUTTONUP:
        mouseButton(event.button);
        break;
    case SDL_MOUSEMOTION:
        if (event.motion.which == SDL_TOUCH_MOUSEID) break;
        // Remembered even in a replay, because wheel events take their position from here.
        mouse_ = {float(event.motion.x), float(event.motion.y)};
        deliver({.type = TYPE::POINTER_MOVE, .at = mouse_});
        break;
    case SDL_MOUSEWHEEL:
        wheel(event.wheel);
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
        finger(event.tfinger);
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        key(event.key);
        break;
    case SDL_DROPFILE:
        dropFile(event.drop.file);
        break;
    default:
        break;
    }
}

// A file dropped on the window is a save offered for import; SDL hands the name over to us.
void SdlEvents::dropFile(char* file) {
    if (!file) return;
    if (saves_ && !replaying_) saves_->handFile(std::filesystem::path(file));
    // SDL allocated the name, so it is freed even when no save exchange took it.
    SDL_free(file);
}

void SdlEvents::mouseButton(const SDL_MouseButtonEvent& event) {
    // A touch's mouse copy: the finger itself is the pointer.
    if (event.button != SDL_BUTTON_LEFT || event.which == SDL_TOUCH_MOUSEID) return;
    Vec2 at{float(event.x), float(event.y)};
    // A click also places the mouse, so a wheel turn after it needs no motion first.
    mouse_ = at;
    deliver({.type = event.type == SDL_MOUSEBUTTONDOWN ? TYPE::POINTER_DOWN : TYPE::POINTER_UP, .at = at});
}

void SdlEvents::finger(const SDL_TouchFingerEvent& event) {
    // A click's touch copy: the mouse itself is the pointer.
    if (event.touchId == SDL_MOUSE_TOUCHID) return;
    // SDL gives finger positions as fractions of the window: 0.5 across becomes half the canvas
    // width.
    Vec2 at{event.x * Camera::canvasWidth, event.y * Camera::canvasHeight};
    if (event.type == SDL_FINGERDOWN) {
        // The first finger keeps the pointer; a second one pressing meanwhile is not taken up.
        if (finger_) return;
        finger_ = event.fingerId;
        deliver({.type = TYPE::POINTER_DOWN, .at = at});
        return;
    }
    // Also true when finger_ is empty, so moves and lifts of an ignored finger end here. One still
    // resting after the first lifts must press again to become the pointer.
    if (finger_ != event.fingerId) return;
    if (event.type == SDL_FINGERMOTION) {
        deliver({.type = TYPE::POINTER_MOVE, .at = at});
        return;
    }
    finger_.reset();
    deliver({.type = TYPE::POINTER_UP, .at = at});
}

void SdlEvents::wheel(const SDL_MouseWheelEvent& event) {
    if (event.which == SDL_TOUCH_MOUSEID) return;
    // Undoes the system's reversed scrolling, so the sign means the same wheel direction on either
    // setting: a flipped -1.5 becomes 1.5.
    const float notches = event.direction == SDL_MOUSEWHEEL_FLIPPED ? -event.preciseY : event.preciseY;
    deliver({.type = TYPE::WHEEL, .at = mouse_, .notches = notches});
}

void SdlEvents::windowEvent(const SDL_WindowEvent& event) {
    switch (event.event) {
    case SDL_WINDOWEVENT_MINIMIZED:
        setPaused(true);
        break;
    case SDL_WINDOWEVENT_RESTORED:
    // A minimised window may come back maximised, so this resumes too; if nothing was paused,
    // setPaused() returns at once.
    case SDL_WINDOWEVENT_MAXIMIZED:
        setPaused(false);
        break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
        setFocused(false);
        break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        setFocused(true);
        break;
    default:
        break;
    }
}

void SdlEvents::setPaused(bool paused) {
    // Minimising and going to the background can both report one pause; the scene and the sound
    // should hear it once.
    if (paused == paused_) return;
    paused_ = paused;
    if (audio_) audio_->setPaused(paused);
    deliver({.type = TYPE::PAUSE, .on = paused});
}

void SdlEvents::setFocused(bool focused) {
    deliver({.type = TYPE::FOCUS, .on = focused});
}

void SdlEvents::key(const SDL_KeyboardEvent& event) {
    // A held key makes the system repeat its key-down; the game gets just the first.
    if (event.repeat) return;
    bool down = event.type == SDL_KEYDOWN;
    // Done before deliver(), so it works during a replay. F11 still reaches the game as a key.
    if (down && event.keysym.sym == SDLK_F11 && window_) window_->toggleFullscreen();
    std::optional<Key> mapped = keyOf(event.keysym.sym);
    if (mapped) deliver({.type = down ? TYPE::KEY_DOWN : TYPE::KEY_UP, .key = *mapped});
}

std::optional<Key> SdlEvents::keyOf(SDL_Keycode code) {
    // Relies on Key listing its letters in order without gaps from A: SDLK_c is two past SDLK_a
    // and gives Key::A + 2.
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

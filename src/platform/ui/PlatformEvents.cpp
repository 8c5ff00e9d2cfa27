/*
 * Applies an incoming event to the game and then reports it to the listener, if one is set.
 * Pointer events reach both Input and the router, keys Input alone, the wheel the router alone,
 * and pause and focus the scene. Quit just raises a flag for the backend to poll.
 */
#include "platform/ui/PlatformEvents.h"

#include "platform/core/Scene.h"
#include "platform/services/Input.h"
#include "platform/ui/UiPointerRouter.h"

namespace lt {

void PlatformEvents::deliver(const Event& event) {
    apply(event);
    if (listener_) listener_->onEvent(scene_.time().frameCount, event);
}

void PlatformEvents::apply(const Event& event) {
    Input* input = scene_.services().input;
    using TYPE = Event::TYPE;
    switch (event.type) {
    case TYPE::POINTER_DOWN:
        // Input hears of the pointer before the router, so widget hooks run with Input already
        // told.
        if (input) input->pointerPressedAt(event.at.x, event.at.y);
        pointer_.pointerDown(event.at);
        break;
    case TYPE::POINTER_MOVE:
        if (input) input->pointerMovedTo(event.at.x, event.at.y);
        pointer_.pointerMove(event.at);
        break;
    case TYPE::POINTER_UP:
        if (input) input->pointerReleasedAt(event.at.x, event.at.y);
        pointer_.pointerUp(event.at);
        break;
    case TYPE::WHEEL:
        pointer_.wheel(event.at, event.notches);
        break;
    case TYPE::KEY_DOWN:
        if (input) input->keyWentDown(event.key);
        break;
    case TYPE::KEY_UP:
        if (input) input->keyWentUp(event.key);
        break;
    case TYPE::PAUSE:
        scene_.sendPause(event.on);
        break;
    case TYPE::FOCUS:
        scene_.sendFocus(event.on);
        break;
    case TYPE::QUIT:
        quitRequested_ = true;
        break;
    }
}

} // namespace lt

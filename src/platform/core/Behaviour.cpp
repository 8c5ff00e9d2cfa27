/*
 * Passes a behaviour's requests on to its scene, which keeps the clock, the routines and the
 * enabled state.
 */
#include "platform/core/Behaviour.h"

#include "platform/core/Entity.h"
#include "platform/core/Scene.h"

namespace lt {

void Behaviour::setEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    if (registered()) scene().refreshBehaviour(*this);
}

bool Behaviour::isActiveAndEnabled() const {
    return live_;
}

const GameTime& Behaviour::time() const {
    return scene().time();
}

void Behaviour::startRoutine(Routine routine) {
    scene().routines().start(*this, std::move(routine));
}

void Behaviour::stopAllRoutines() {
    scene().routines().stopAll(*this);
}

void Behaviour::attached() {}

void Behaviour::detached() {
    // An override that does not call this one loses the stop, though the component is about to be
    // freed.
    scene().routines().stopAll(*this);
}

} // namespace lt

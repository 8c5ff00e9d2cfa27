/*
 * Returns its entity to the pool, by a direct call or after a countdown begun at each enable.
 */
#include "battle/RemoveObject.h"

#include "platform/core/Entity.h"
#include "platform/core/Scene.h"

void RemoveObject::Remove() {
    scene().pool().giveBack(entity());
}

void RemoveObject::onEnable() {
    if (removeAfter > 0) startRoutine(RemoveIE());
}

lt::Routine RemoveObject::RemoveIE() {
    co_await wait(removeAfter);
    Remove();
}

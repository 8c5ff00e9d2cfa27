/*
 * Gives a pickup taken from the pool the picture of its type, then returns its entity to the pool
 * once the routine's wait ends.
 */
#include "game/GiftItem.h"

#include "platform/core/Entity.h"
#include "platform/core/Scene.h"
#include "platform/render/SpriteRenderer.h"

namespace {
constexpr float lifeSeconds = 0.5f;
}

void GiftItem::InitItem() {
    itemSpr = entity().getComponent<lt::SpriteRenderer>();
    ShowPicture();
    startRoutine(ReturnToPoolIE());
}

void GiftItem::ShowPicture() {
    lt::SpriteRenderer* renderer = itemSpr.get();
    const size_t index = static_cast<size_t>(type);
    // With no picture at this index, the sprite stays as it was.
    if (renderer && index < spriteList.size()) renderer->sprite = spriteList[index];
}

lt::Routine GiftItem::ReturnToPoolIE() {
    co_await wait(lifeSeconds);
    scene().pool().giveBack(entity());
}

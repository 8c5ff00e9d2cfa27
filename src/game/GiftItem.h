#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/RecycledBlocks.h"
#include "platform/core/Ref.h"
#include "platform/render/SpriteName.h"

#include <vector>

namespace lt {
class SpriteRenderer;
}

// The coin or gold pickup dropped where an enemy dies; it shows for 0.5 s of game time and
// goes back to the object pool.
class GiftItem : public lt::BehaviourOf<GiftItem> {
public:
    enum class TYPE { COIN = 0, GOLD = 1 };

    TYPE type = TYPE::COIN;
    lt::Ref<lt::SpriteRenderer> itemSpr;
    // Content data: [0] coin picture, [1] gold picture. Every pickup the pool makes as drops
    // peak copies it, into recycled memory.
    std::vector<lt::SpriteName, lt::RecycledAllocator<lt::SpriteName>> spriteList;

    // Called by the spawner right after taking the pickup from the pool and setting its type.
    void InitItem();

private:
    void ShowPicture();
    lt::Routine ReturnToPoolIE();
};

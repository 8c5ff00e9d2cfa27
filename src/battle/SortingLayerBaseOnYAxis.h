#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/RecycledBlocks.h"
#include "platform/core/Ref.h"

#include <cstdint>
#include <vector>

namespace lt {
class SpriteRenderer;
}

// Puts the sprites of an entity lower on the screen in front of those higher up:
// draw order = authored order − trunc(y × 10000).
class SortingLayerBaseOnYAxis : public lt::BehaviourOf<SortingLayerBaseOnYAxis> {
public:
    enum class TypeSorting { Update = 0, OneTime = 1, Initial = 2 };
    static constexpr int32_t offset = 10000;

    TypeSorting type = TypeSorting::Initial; // content data
    // Every spawned enemy fills its own lists: recycled memory, kept from the dead.
    std::vector<lt::Ref<lt::SpriteRenderer>, lt::RecycledAllocator<lt::Ref<lt::SpriteRenderer>>>
        elementSprites;
    std::vector<int32_t, lt::RecycledAllocator<int32_t>> defaultSortingLayers;

    void Initial(float yAxis, TypeSorting typeSorting);

    // At creation: remembers every sprite of the entity's tree with its authored order.
    void onCreate() override;
    // When enabled: applies the height now, once or every frame, by the mode.
    void onEnable() override;
    // When disabled: the per-frame re-sort stops.
    void onDisable() override;

private:
    void Collect();
    void Apply(float y);
    void StartFollowing();
    void StopFollowing();
    lt::Routine FollowIE(float lastY);

    bool collected_ = false;
    bool following_ = false;
};

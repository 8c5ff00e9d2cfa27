#include "battle/SortingLayerBaseOnYAxis.h"

#include "platform/core/Entity.h"
#include "platform/render/SpriteRenderer.h"

#include <cmath>

namespace {
constexpr float moveThreshold = 0.001f;
} // namespace

void SortingLayerBaseOnYAxis::onCreate() {
    Collect();
}

// A clone copies its template's lists, which name the template's sprites; the clone
// collects its own.
void SortingLayerBaseOnYAxis::Collect() {
    elementSprites.clear();
    defaultSortingLayers.clear();
    // Every spawned enemy collects: one list per thread serves them all.
    thread_local std::vector<lt::SpriteRenderer*> sprites;
    sprites.clear();
    entity().getComponentsInChildren(sprites);
    for (lt::SpriteRenderer* sprite : sprites) {
        elementSprites.emplace_back(sprite);
        defaultSortingLayers.push_back(sprite->sortingOrder);
    }
    collected_ = true;
}

void SortingLayerBaseOnYAxis::Apply(float y) {
    // At y 2.5 and offset 10 the shift is 25, so an authored order of 30 becomes 5. Starting from
    // the authored order keeps repeated calls from adding up.
    const int32_t shift = static_cast<int32_t>(std::trunc(y * static_cast<float>(offset)));
    for (size_t i = 0; i < elementSprites.size(); ++i)
        if (lt::SpriteRenderer* sprite = elementSprites[i].get())
            sprite->sortingOrder = defaultSortingLayers[i] - shift;
}

void SortingLayerBaseOnYAxis::onEnable() {
    switch (type) {
    case TypeSorting::Update:
        StartFollowing();
        break;
    case TypeSorting::OneTime:
        Apply(entity().position().y);
        break;
    case TypeSorting::Initial:
        break;
    }
}

void SortingLayerBaseOnYAxis::onDisable() {
    StopFollowing();
}

void SortingLayerBaseOnYAxis::Initial(float yAxis, TypeSorting typeSorting) {
    type = typeSorting;
    // Ends a running routine first, so that StartFollowing below never leaves two of them.
    StopFollowing();
    // Collecting again after an Apply would store shifted orders as the authored ones.
    if (!collected_) Collect();
    Apply(yAxis);
    if (typeSorting == TypeSorting::Update) StartFollowing();
}

void SortingLayerBaseOnYAxis::StartFollowing() {
    const float y = entity().position().y;
    Apply(y);
    following_ = true;
    startRoutine(FollowIE(y));
}

void SortingLayerBaseOnYAxis::StopFollowing() {
    if (!following_) return;
    following_ = false;
    stopAllRoutines();
}

// The entity and the height last seen are kept in the routine's own frame: each frame a
// crowd's routines then read their frame and their entity, and not this behaviour as well.
lt::Routine SortingLayerBaseOnYAxis::FollowIE(float lastY) {
    const lt::Entity& followed = entity();
    for (;;) {
        const float y = followed.position().y;
        if (std::fabs(lastY - y) > moveThreshold) Apply(y);
        lastY = y;
        co_await nextFrame();
    }
}

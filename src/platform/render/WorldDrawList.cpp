/*
 * Flattens the scene's entity trees into one list in drawing order. rebuild() empties the list,
 * collect() walks each root and appends what is to be drawn, and a sort orders the result. Items
 * point into the scene's components and own nothing, so the list must not outlive them.
 */
#include "platform/render/WorldDrawList.h"

#include "platform/core/Scene.h"
#include "platform/render/ParticleEffect.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextRenderer.h"

#include <algorithm>

namespace lt {

// Sorted by order and then by the place in the hierarchy: stable without the buffer a stable
// sort allocates on every call.
void WorldDrawList::rebuild(const Scene& scene) {
    items_.clear();
    for (const auto& root : scene.roots())
        collect(*root);
    std::sort(items_.begin(), items_.end(), [](const Item& a, const Item& b) {
        return a.sortingOrder != b.sortingOrder ? a.sortingOrder < b.sortingOrder : a.place < b.place;
    });
}

void WorldDrawList::collect(const Entity& entity) {
    if (!entity.activeInHierarchy()) return;
    for (const auto& component : entity.components()) {
        // The list's length before the push, so no two items share a place and the sort never
        // meets a tie: orders 5, 0, 5 at places 0, 1, 2 come out as places 1, 0, 2.
        const int place = static_cast<int>(items_.size());
        if (auto* sprite = component->as<SpriteRenderer>(); sprite && sprite->drawn())
            items_.push_back({.sprite = sprite, .sortingOrder = sprite->sortingOrder, .place = place});
        else if (auto* text = component->as<TextRenderer>(); text && text->drawn())
            items_.push_back({.text = text, .sortingOrder = text->sortingOrder, .place = place});
        else if (auto* fx = component->as<ParticleEffect>(); fx && !fx->particles().empty())
            items_.push_back({.particles = fx, .sortingOrder = fx->sortingOrder, .place = place});
    }
    for (const auto& child : entity.children())
        collect(*child);
}

} // namespace lt

#include "platform/render/WorldDrawList.h"

#include "platform/core/Scene.h"
#include "platform/render/ParticleEffect.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextRenderer.h"

#include <algorithm>

namespace lt {

void WorldDrawList::rebuild(const Scene& scene) {
    items_.clear();
    for (const auto& root : scene.roots())
        collect(*root);
    std::stable_sort(items_.begin(), items_.end(),
                     [](const Item& a, const Item& b) { return a.sortingOrder < b.sortingOrder; });
}

void WorldDrawList::collect(const Entity& entity) {
    if (!entity.activeInHierarchy()) return;
    for (const auto& component : entity.components()) {
        if (auto* sprite = component->as<SpriteRenderer>(); sprite && sprite->drawn())
            items_.push_back({.sprite = sprite, .sortingOrder = sprite->sortingOrder});
        else if (auto* text = component->as<TextRenderer>(); text && text->drawn())
            items_.push_back({.text = text, .sortingOrder = text->sortingOrder});
        else if (auto* fx = component->as<ParticleEffect>(); fx && !fx->particles().empty())
            items_.push_back({.particles = fx, .sortingOrder = fx->sortingOrder});
    }
    for (const auto& child : entity.children())
        collect(*child);
}

} // namespace lt

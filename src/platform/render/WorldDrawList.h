#pragma once

#include <vector>

namespace lt {

class Entity;
class Scene;
class SpriteRenderer;
class TextRenderer;
class ParticleEffect;

// What the world pass draws, back to front: every drawn sprite, world text and live
// particle effect, ordered by sortingOrder; equal orders keep hierarchy order.
class WorldDrawList {
public:
    struct Item {
        const SpriteRenderer* sprite = nullptr;
        const TextRenderer* text = nullptr;
        const ParticleEffect* particles = nullptr;
        int sortingOrder = 0;
    };

    void rebuild(const Scene& scene);
    const std::vector<Item>& items() const { return items_; }

private:
    void collect(const Entity& entity);

    std::vector<Item> items_;
};

} // namespace lt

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
    // Items at or above this order are drawn over the interface: effects that answer a touch
    // on a screen that covers the world, such as a purchase in the factory.
    static constexpr int overInterfaceOrder = 1000000;

    struct Item {
        const SpriteRenderer* sprite = nullptr;
        const TextRenderer* text = nullptr;
        const ParticleEffect* particles = nullptr;
        int sortingOrder = 0;
        int place = 0; // in hierarchy order
    };

    void rebuild(const Scene& scene);
    const std::vector<Item>& items() const { return items_; }

private:
    void collect(const Entity& entity);

    std::vector<Item> items_;
};

} // namespace lt

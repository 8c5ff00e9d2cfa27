#pragma once

#include "platform/ui/CanvasRect.h"

#include <vector>

namespace lt {

class Entity;
class Scene;

// The active widgets of a scene in drawing order (hierarchy order: a parent before its
// children, earlier siblings before later ones), each with its rectangle on the canvas
// and what its fade groups make of it. Walking the tree rebuilds list layouts on the way.
class UiTree {
public:
    static constexpr CanvasRect canvas{0, 0, 720, 1280};

    struct Node {
        Entity* entity = nullptr;
        CanvasRect bounds;         // on the canvas, scale applied
        CanvasRect clip;           // the part of the canvas its lists let it show in
        float scale = 1;           // vertical scale from the entity and its parents, for text sizes
        float alpha = 1;           // product of the fade groups on the way down
        bool interactable = true;  // every fade group on the way down is interactable
        bool blocksTouches = true; // every fade group on the way down blocks touches
        int parent = -1;           // index of the nearest widget above, -1 at the top
    };

    void rebuild(const Scene& scene);
    const std::vector<Node>& nodes() const { return nodes_; }
    // The node of an entity, or null when it is not an active widget.
    const Node* find(const Entity& entity) const;

private:
    // How a widget's layout space maps onto the canvas: canvas = offset + scale * layout.
    struct Space {
        Vec2 offset{};
        Vec2 scale{1, 1};
        CanvasRect layoutRect = canvas;
        CanvasRect clip = canvas;
        float alpha = 1;
        bool interactable = true;
        bool blocksTouches = true;
        int node = -1;
    };
    void visit(Entity& entity, const Space& parent);
    Space enter(Entity& entity, const Space& parent);

    std::vector<Node> nodes_;
};

} // namespace lt

/*
 * Flattens the scene's active widgets into a list of nodes by walking down from the roots. Each
 * step hands its children a Space holding the scale, offset, clip and fade state gathered so far,
 * while siblings start from the same parent Space. List rows are placed during the walk, just
 * before they are visited.
 */
#include "platform/ui/UiTree.h"

#include "platform/core/Scene.h"
#include "platform/ui/FadeGroup.h"
#include "platform/ui/UiRect.h"
#include "platform/ui/VerticalList.h"

#include <cmath>

namespace lt {

void UiTree::rebuild(const Scene& scene) {
    nodes_.clear();
    for (const auto& root : scene.roots())
        visit(*root, Space{});
}

// The pointer refers into nodes_, so it holds only until the next rebuild.
const UiTree::Node* UiTree::find(const Entity& entity) const {
    for (const Node& node : nodes_)
        if (node.entity == &entity) return &node;
    return nullptr;
}

void UiTree::visit(Entity& entity, const Space& parent) {
    // Returning here drops the whole subtree, not just this entity.
    if (!entity.activeInHierarchy() || entity.destroyed()) return;
    // An entity without a UiRect gets no node; its children are laid out against the nearest
    // widget above it.
    Space own = entity.getComponent<UiRect>() ? enter(entity, parent) : parent;
    for (const auto& child : entity.children())
        visit(*child, own);
}

UiTree::Space UiTree::enter(Entity& entity, const Space& parent) {
    const UiRect& rect = *entity.getComponent<UiRect>();
    CanvasRect layout = rect.layoutIn(parent.layoutRect);
    // The entity's scale works about its pivot: children share the widget's scaled space.
    Vec3 s = entity.localScale();
    Vec2 pivot{layout.x + rect.pivot.x * layout.w, layout.y + rect.pivot.y * layout.h};
    Space own = parent;
    own.scale = {parent.scale.x * s.x, parent.scale.y * s.y};
    // Keeps the pivot in place while scaling. With an unscaled parent, a scale of 0.5 and a pivot
    // at x 360, the offset is 180, and 180 + 0.5 * 360 is 360 again.
    own.offset = {parent.offset.x + parent.scale.x * (1 - s.x) * pivot.x,
                  parent.offset.y + parent.scale.y * (1 - s.y) * pivot.y};
    own.layoutRect = layout;
    if (const auto* group = entity.getComponent<FadeGroup>()) {
        own.alpha *= group->alpha;
        own.interactable = own.interactable && group->interactable;
        own.blocksTouches = own.blocksTouches && group->blocksTouches;
    }
    CanvasRect bounds{own.offset.x + own.scale.x * layout.x, own.offset.y + own.scale.y * layout.y,
                      own.scale.x * layout.w, own.scale.y * layout.h};
    // A negative scale mirrors the widget; the corner moves so that width and height stay
    // positive.
    if (bounds.w < 0) bounds = {bounds.x + bounds.w, bounds.y, -bounds.w, bounds.h};
    if (bounds.h < 0) bounds = {bounds.x, bounds.y + bounds.h, bounds.w, -bounds.h};
    // Stores the parent's clip, not its own: a list clips its rows, never itself.
    nodes_.push_back({&entity, bounds, parent.clip, std::abs(own.scale.y), own.alpha, own.interactable,
                      own.blocksTouches, parent.node});
    own.node = static_cast<int>(nodes_.size()) - 1;
    if (auto* list = entity.getComponent<VerticalList>()) {
        // Must run before visit goes on to the children, because their rectangles are computed
        // from the anchors and positions written here.
        list->rebuildLayout(layout);
        if (list->clips) own.clip = parent.clip.intersection(bounds);
    }
    return own;
}

} // namespace lt

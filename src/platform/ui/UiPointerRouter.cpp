/*
 * Turns pointer positions into calls on the controls under them. A press lasts from pointerDown to
 * pointerUp and starts with pressed_; once it becomes a drag, dragging_ receives the moves and the
 * release. Public queries and pointer steps rebuild the widget tree before testing against it, so
 * node indices and pointers must not be kept across such calls.
 */
#include "platform/ui/UiPointerRouter.h"

#include "platform/core/Entity.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"
#include "platform/ui/VerticalList.h"

#include <cmath>

namespace lt {

void UiPointerRouter::pointerDown(Vec2 canvasPoint) {
    tree_.rebuild(scene_);
    held_ = true;
    pressPosition_ = canvasPoint;
    dragging_.reset();
    Hit hit = hitTest(canvasPoint);
    // A control that is not usable still absorbs the press: nothing beneath it is tried.
    pressed_ = hit.control.usable ? hit.control.control : nullptr;
    // Looked up separately from the pressed control, so a list can be dragged by a button inside
    // it, even a disabled one.
    dragCandidate_ = hit.node >= 0 ? nearestControl(hit.node, true).control : nullptr;
    UiControl* pressed = pressed_.get();
    if (!pressed) return;
    pressed->pointerDown(eventFor(*pressed, canvasPoint));
    // A control that takes drags itself gets the moves at once, without waiting for the threshold.
    if (pressed->takesDrags()) dragging_ = pressed;
}

void UiPointerRouter::pointerMove(Vec2 canvasPoint) {
    if (!held_) return;
    tree_.rebuild(scene_);
    if (UiControl* dragged = dragging_.get()) {
        dragged->pointerDrag(eventFor(*dragged, canvasPoint));
        return;
    }
    Vec2 moved = canvasPoint - pressPosition_;
    // Measured from where the press began, so many small moves add up to a drag.
    if (std::hypot(moved.x, moved.y) > dragThreshold) startDrag(canvasPoint);
}

void UiPointerRouter::pointerUp(Vec2 canvasPoint) {
    if (!held_) return;
    held_ = false;
    tree_.rebuild(scene_);
    // Both are set when the pressed control takes drags itself; after startDrag only dragging_ is.
    UiControl* holder = dragging_ ? dragging_.get() : pressed_.get();
    if (holder) {
        bool over = hitTest(canvasPoint).control.control == holder;
        holder->pointerUp(eventFor(*holder, canvasPoint), over);
    }
    pressed_.reset();
    dragCandidate_.reset();
    dragging_.reset();
}

void UiPointerRouter::wheel(Vec2 canvasPoint, float notches) {
    tree_.rebuild(scene_);
    const Hit hit = hitTest(canvasPoint);
    const auto& nodes = tree_.nodes();
    for (int i = hit.node; i >= 0; i = nodes[i].parent) {
        auto* list = nodes[i].entity->getComponent<VerticalList>();
        if (!list) continue;
        if (list->interactable && nodes[i].interactable)
            list->setScrollOffset(list->scrollOffset() - notches * wheelStep);
        // The nearest list ends the search even if it cannot scroll now, so an outer list does not
        // move in its place.
        return;
    }
}

Entity* UiPointerRouter::findTopmostWidget(Vec2 canvasPoint) {
    tree_.rebuild(scene_);
    Hit hit = hitTest(canvasPoint);
    return hit.node >= 0 ? tree_.nodes()[hit.node].entity : nullptr;
}

UiControl* UiPointerRouter::findClickTarget(Vec2 canvasPoint) {
    tree_.rebuild(scene_);
    Found found = hitTest(canvasPoint).control;
    return found.usable ? found.control : nullptr;
}

bool UiPointerRouter::tap(const Entity& widget) {
    const std::optional<Vec2> at = tapPoint(widget);
    if (at) tapAt(*at);
    return at.has_value();
}

std::optional<Vec2> UiPointerRouter::tapPoint(const Entity& widget) {
    tree_.rebuild(scene_);
    const UiTree::Node* node = tree_.find(widget);
    auto* control = widget.getComponent<UiControl>();
    if (!node || !control) return std::nullopt;
    // Copied out before findClickTarget, which rebuilds the tree and may leave node dangling. The
    // comparison then rejects a widget whose centre is covered, clipped or not usable.
    const Vec2 centre = node->bounds.centre();
    if (findClickTarget(centre) != control) return std::nullopt;
    return centre;
}

void UiPointerRouter::tapAt(Vec2 canvasPoint) {
    pointerDown(canvasPoint);
    pointerUp(canvasPoint);
}

std::optional<CanvasRect> UiPointerRouter::boundsOf(const Entity& widget) {
    tree_.rebuild(scene_);
    const UiTree::Node* node = tree_.find(widget);
    if (!node) return std::nullopt;
    return node->bounds;
}

UiPointerRouter::Hit UiPointerRouter::hitTest(Vec2 canvasPoint) const {
    const auto& nodes = tree_.nodes();
    // Goes backwards because later nodes lie on top of earlier ones.
    for (int i = static_cast<int>(nodes.size()) - 1; i >= 0; --i) {
        const UiTree::Node& node = nodes[i];
        if (!node.blocksTouches || !node.clip.contains(canvasPoint) || !node.bounds.contains(canvasPoint))
            continue;
        // A catching node without a control ends the search too, so a plain image shields the
        // controls beneath it.
        if (catchesTouches(*node.entity)) return {i, nearestControl(i, false)};
    }
    return {};
}

bool UiPointerRouter::catchesTouches(const Entity& entity) {
    if (entity.getComponent<UiControl>()) return true;
    if (auto* image = entity.getComponent<UiImage>(); image && image->catchesTouches) return true;
    auto* text = entity.getComponent<UiText>();
    return text && text->catchesTouches;
}

UiPointerRouter::Found UiPointerRouter::nearestControl(int node, bool mustTakeDrags) const {
    const auto& nodes = tree_.nodes();
    for (int i = node; i >= 0; i = nodes[i].parent) {
        std::vector<UiControl*> controls;
        nodes[i].entity->getComponents(controls);
        for (UiControl* control : controls) {
            bool usable = control->interactable && nodes[i].interactable;
            // Returned even when not usable, so a disabled button does not pass its press to the
            // list around it. A search for a drag target keeps climbing instead.
            if (!mustTakeDrags) return {control, usable};
            if (control->takesDrags() && usable) return {control, usable};
        }
    }
    return {};
}

PointerEvent UiPointerRouter::eventFor(const UiControl& control, Vec2 position) const {
    const UiTree::Node* node = tree_.find(control.entity());
    // A control without a node in the tree gets an empty rectangle.
    return {position, pressPosition_, node ? node->bounds : CanvasRect{}};
}

void UiPointerRouter::startDrag(Vec2 canvasPoint) {
    UiControl* candidate = dragCandidate_.get();
    if (!candidate) return;
    // The old holder is cancelled before the new one starts. The candidate then gets its press at
    // the original point and a drag to the current one: pressed at y 100 and now at 120, it sees
    // the full 20 pixels.
    if (UiControl* pressed = pressed_.get()) pressed->pressCancelled();
    pressed_.reset();
    dragging_ = candidate;
    candidate->pointerDown(eventFor(*candidate, pressPosition_));
    candidate->pointerDrag(eventFor(*candidate, canvasPoint));
}

} // namespace lt

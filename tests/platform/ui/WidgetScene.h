/*
 * Gives widget tests a scene with empty services and short ways to fill it, each adding the needed
 * components to an entity and returning a reference for further changes.
 */
#pragma once

#include "platform/core/Scene.h"
#include "platform/ui/FadeGroup.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiRect.h"

#include <string>
#include <vector>

namespace lt {

// A scene for widget tests: builds panels and buttons in canvas pixels and records clicks.
class WidgetScene {
public:
    Scene scene{Services{}};
    std::vector<std::string> clicks;

    Entity& panel(const std::string& name, CanvasRect area, Entity* parent = nullptr) {
        Entity& e = scene.createEntity(name, parent);
        // Anchor and pivot are both the top-left corner, so the area is measured from the parent's
        // top-left, or the canvas's without a parent.
        e.addComponent<UiRect>(UiRect::fixed({0, 0}, {area.x, area.y}, {area.w, area.h}));
        e.addComponent<UiImage>();
        return e;
    }
    UiButton& button(const std::string& name, CanvasRect area, Entity* parent = nullptr) {
        Entity& e = panel(name, area, parent);
        auto& b = e.addComponent<UiButton>();
        // The name is captured by value because the listener outlives this call; `this` must stay
        // where it is while the button lives.
        b.onClick.addListener([this, name] { clicks.push_back(name); });
        return b;
    }
    FadeGroup& fade(Entity& e, float alpha, bool interactable, bool blocksTouches) {
        auto& group = e.addComponent<FadeGroup>();
        group.alpha = alpha;
        group.interactable = interactable;
        group.blocksTouches = blocksTouches;
        return group;
    }
};

} // namespace lt

#pragma once

#include "platform/base/Vec2.h"
#include "platform/core/Ref.h"
#include "platform/ui/UiControl.h"
#include "platform/ui/UiTree.h"

#include <optional>

namespace lt {

class Entity;
class Scene;

// Hands the pointer to the widgets of a scene. A touch goes to the topmost widget under it
// that catches touches (drawn last: later siblings and deeper children win), then to the
// nearest control at or above that widget; nothing beneath is reached. Widgets under a fade
// group that does not block touches are passed through. A control that is not interactable,
// or sits under a fade group that is not, takes the touch and does nothing with it.
// A press that moves further than dragThreshold becomes a drag of the nearest control
// that takes drags (a slider takes its own at once). The mouse wheel scrolls the nearest
// usable list at or above the widget under the pointer.
class UiPointerRouter {
public:
    static constexpr float dragThreshold = 12; // canvas pixels
    static constexpr float wheelStep = 60;     // canvas pixels a list scrolls for one notch

    explicit UiPointerRouter(Scene& scene) : scene_(scene) {}

    void pointerDown(Vec2 canvasPoint);
    void pointerMove(Vec2 canvasPoint);
    void pointerUp(Vec2 canvasPoint);
    bool pointerHeld() const { return held_; }
    // Whether a control follows the pointer now: a slider from its press, a list once moved.
    bool dragging() const { return static_cast<bool>(dragging_); }
    // Notches of the wheel at a point, positive away from the user: the list's content moves down.
    void wheel(Vec2 canvasPoint, float notches);

    // The widget that catches a touch at the point, usable or not; null when none does.
    Entity* findTopmostWidget(Vec2 canvasPoint);
    // The control a touch at the point would press: null when it lands on nothing, on a
    // widget without a usable control, or on a disabled one.
    UiControl* findClickTarget(Vec2 canvasPoint);
    // Taps the widget's centre the way a finger does. True when the hit test at the centre
    // gave the widget's own control, which then got the press and its release.
    bool tap(const Entity& widget);
    // Where a finger tapping the widget lands: its centre, when the hit test there gives the
    // widget's own control; nothing otherwise.
    std::optional<Vec2> tapPoint(const Entity& widget);
    // Presses and releases at a point.
    void tapAt(Vec2 canvasPoint);
    // Where an active widget stands on the canvas; empty when it is not shown.
    std::optional<CanvasRect> boundsOf(const Entity& widget);

private:
    struct Found {
        UiControl* control = nullptr;
        bool usable = false; // interactable, and so is every fade group above it
    };
    struct Hit {
        int node = -1; // the widget that caught the touch
        Found control; // its nearest control
    };
    Hit hitTest(Vec2 canvasPoint) const;
    static bool catchesTouches(const Entity& entity);
    Found nearestControl(int node, bool mustTakeDrags) const;
    PointerEvent eventFor(const UiControl& control, Vec2 position) const;
    void startDrag(Vec2 canvasPoint);

    Scene& scene_;
    UiTree tree_;
    Ref<UiControl> pressed_;
    Ref<UiControl> dragCandidate_;
    Ref<UiControl> dragging_;
    Vec2 pressPosition_{};
    bool held_ = false;
};

} // namespace lt

/*
 * Checks the flat list of nodes that a tree walk makes from the scene: each widget's place on the
 * canvas, its scale, its inherited alpha and touch flags, and the drawing order. Tests build
 * entities first and then read them through a helper that rebuilds the tree, so changes made to
 * the scene in between are picked up. Placement is covered by a table of cases laid out in one
 * parent; the remaining rules have a test each.
 */
#include "platform/ui/UiTree.h"

#include "platform/ui/WidgetScene.h"
#include "support/CaseName.h"

#include <gtest/gtest.h>

namespace lt {
namespace {

class UiTreeTest : public ::testing::Test, protected WidgetScene {
protected:
    const UiTree::Node& nodeOf(const Entity& e) {
        tree.rebuild(scene);
        const UiTree::Node* node = tree.find(e);
        // Only records the failure; the empty static node below then stands in, so the caller's
        // comparison goes on without a null dereference and the returned reference outlives the
        // call.
        EXPECT_NE(node, nullptr);
        static UiTree::Node none;
        return node ? *node : none;
    }
    UiTree tree;
};

struct RectCase {
    const char* name;
    UiRect rect;
    CanvasRect expected; // inside a parent at (100, 200) of 400x600
};

// Found by gtest through the type's namespace, so a failing case is printed by name and not as raw
// bytes.
void PrintTo(const RectCase& c, std::ostream* out) {
    *out << c.name;
}

class UiRectLayoutTest : public UiTreeTest, public ::testing::WithParamInterface<RectCase> {};

TEST_P(UiRectLayoutTest, PlacesTheWidgetByAnchorsPivotPositionAndSize) {
    Entity& parent = panel("parent", {100, 200, 400, 600});
    Entity& child = scene.createEntity("child", &parent);
    child.addComponent<UiRect>(GetParam().rect);
    EXPECT_EQ(nodeOf(child).bounds, GetParam().expected);
}

// The pivot follows the anchor in the fixed cases. For bottomRight the parent's corner is (500,
// 800); the offset makes it (490, 780), and taking off the size 100x50 gives (390, 730). Stretched
// takes insets for left, top, right and bottom, so the width is 400 - 10 - 30 = 360 and the height
// 600 - 20 - 40 = 540.
INSTANTIATE_TEST_SUITE_P(
    Cases, UiRectLayoutTest,
    ::testing::Values(
        RectCase{"centred", UiRect::fixed({0.5f, 0.5f}, {0, 0}, {100, 50}), {250, 475, 100, 50}},
        RectCase{"topLeft", UiRect::fixed({0, 0}, {10, 20}, {100, 50}), {110, 220, 100, 50}},
        RectCase{"bottomRight", UiRect::fixed({1, 1}, {-10, -20}, {100, 50}), {390, 730, 100, 50}},
        RectCase{"stretched", UiRect::stretched(10, 20, 30, 40), {110, 220, 360, 540}}),
    CaseName());

TEST_F(UiTreeTest, TopWidgetsSitOnTheCanvas) {
    Entity& bar = scene.createEntity("bar");
    bar.addComponent<UiRect>(UiRect::fixed({0.5f, 1}, {0, 0}, {720, 100}));
    EXPECT_EQ(nodeOf(bar).bounds, (CanvasRect{0, 1180, 720, 100}));
}

TEST_F(UiTreeTest, ScaleWorksAboutThePivotAndCarriesToChildren) {
    Entity& popup = panel("popup", {160, 440, 400, 400}); // pivot at its top-left corner
    popup.getComponent<UiRect>()->pivot = {0.5f, 0.5f};
    popup.getComponent<UiRect>()->anchoredPosition = {360, 640};
    Entity& button = panel("button", {0, 0, 100, 100}, &popup);
    popup.setLocalScale({0.5f, 0.5f, 1});

    // The pivot stays at (360, 640) while 400 shrinks to 200, so the corner lies 100 before it on
    // both axes.
    EXPECT_EQ(nodeOf(popup).bounds, (CanvasRect{260, 540, 200, 200}));
    EXPECT_EQ(nodeOf(button).bounds, (CanvasRect{260, 540, 50, 50}));
    EXPECT_FLOAT_EQ(nodeOf(button).scale, 0.5f);
}

TEST_F(UiTreeTest, FadeGroupsMultiplyAlphaAndCombineFlagsDownTheHierarchy) {
    Entity& view = panel("view", {0, 0, 720, 1280});
    fade(view, 0.5f, true, true);
    Entity& panelEntity = panel("panel", {0, 0, 100, 100}, &view);
    fade(panelEntity, 0.5f, false, true);
    Entity& leaf = panel("leaf", {0, 0, 10, 10}, &panelEntity);
    Entity& sibling = panel("sibling", {0, 0, 10, 10}, &view);
    fade(sibling, 1, true, false);

    // Alpha multiplies, 0.5 * 0.5 = 0.25, while a flag holds only if every group on the way down
    // has it set.
    EXPECT_FLOAT_EQ(nodeOf(leaf).alpha, 0.25f);
    EXPECT_FALSE(nodeOf(leaf).interactable);
    EXPECT_TRUE(nodeOf(leaf).blocksTouches);
    EXPECT_FLOAT_EQ(nodeOf(sibling).alpha, 0.5f);
    EXPECT_TRUE(nodeOf(sibling).interactable);
    EXPECT_FALSE(nodeOf(sibling).blocksTouches);
}

TEST_F(UiTreeTest, ListsWidgetsInDrawingOrderAndLeavesOutInactiveOnes) {
    Entity& a = panel("a", {0, 0, 10, 10});
    Entity& a1 = panel("a1", {0, 0, 10, 10}, &a);
    Entity& gone = panel("gone", {0, 0, 10, 10}, &a);
    panel("goneChild", {0, 0, 10, 10}, &gone);
    Entity& b = panel("b", {0, 0, 10, 10});
    gone.setActive(false);

    tree.rebuild(scene);
    std::vector<Entity*> order;
    for (const auto& node : tree.nodes())
        order.push_back(node.entity);
    // goneChild was never switched off itself; it is left out because its parent is inactive.
    EXPECT_EQ(order, (std::vector<Entity*>{&a, &a1, &b}));
}

} // namespace
} // namespace lt

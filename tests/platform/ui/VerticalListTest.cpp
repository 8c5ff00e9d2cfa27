/*
 * Checks how a vertical list stacks its rows, scrolls them, limits the scroll to its content and
 * clips them. The list lays its rows out while the tree is rebuilt, so a test adds or changes
 * rows, rebuilds through the bounds helper, and only then relies on row positions or the scroll
 * range. The fixture's list covers (60, 200) to (460, 500) on the canvas.
 */
#include "platform/ui/VerticalList.h"

#include "platform/ui/UiTree.h"
#include "platform/ui/WidgetScene.h"

#include <gtest/gtest.h>

namespace lt {
namespace {

class VerticalListTest : public ::testing::Test, protected WidgetScene {
protected:
    VerticalListTest() {
        Entity& e = scene.createEntity("list");
        e.addComponent<UiRect>(UiRect::fixed({0, 0}, {60, 200}, {400, 300}));
        list = &e.addComponent<VerticalList>();
        list->spacing = 10;
        list->paddingTop = 20;
        list->paddingBottom = 20;
        list->paddingLeft = 15;
        list->paddingRight = 5;
    }
    Entity& row(const std::string& name, float height) {
        // The width is left at 0 because the list sets it: 400 less the paddings 15 and 5 gives
        // 380.
        return panel(name, {0, 0, 0, height}, &list->entity());
    }
    // Built by appending: GCC 12 warns falsely about a literal plus a temporary string.
    static std::string numbered(std::string prefix, int i) { return prefix.append(std::to_string(i)); }
    // The row must already exist under the list, since the result of the search is dereferenced
    // unchecked.
    Entity& rowAt(int i) { return *scene.find(numbered("list/r", i)); }
    CanvasRect boundsOf(const Entity& e) {
        tree.rebuild(scene);
        const UiTree::Node* node = tree.find(e);
        return node ? node->bounds : CanvasRect{};
    }
    VerticalList* list = nullptr;
    UiTree tree;
};

TEST_F(VerticalListTest, StacksActiveChildrenInChildOrderWithSpacingAndPadding) {
    Entity& a = row("a", 100);
    Entity& hidden = row("hidden", 500);
    Entity& b = row("b", 60);
    Entity& c = row("c", 80);
    hidden.setActive(false);

    EXPECT_EQ(boundsOf(a), (CanvasRect{75, 220, 380, 100}));
    // Starts at 220 + 100 + 10 = 330: the hidden row takes up neither its 500 pixels nor a
    // spacing.
    EXPECT_EQ(boundsOf(b), (CanvasRect{75, 330, 380, 60}));
    EXPECT_EQ(boundsOf(c), (CanvasRect{75, 400, 380, 80}));
    EXPECT_FLOAT_EQ(list->contentHeight(), 20 + 100 + 10 + 60 + 10 + 80 + 20);
}

TEST_F(VerticalListTest, ARowAddedOrMovedShowsInItsPlaceAtTheNextWalk) {
    Entity& a = row("a", 100);
    Entity& b = row("b", 100);
    // Lays the list out once in the old order, so the later walk has to notice the change.
    boundsOf(a);
    a.setParent(nullptr);
    a.setParent(&list->entity()); // now after b
    EXPECT_FLOAT_EQ(boundsOf(b).y, 220);
    EXPECT_FLOAT_EQ(boundsOf(a).y, 330);
}

TEST_F(VerticalListTest, ScrollsNoFurtherThanItsContentAndBackToTheTop) {
    for (int i = 0; i < 5; ++i)
        row(numbered("r", i), 100);
    // Lets the list measure its rows before the scroll range is read.
    boundsOf(list->entity());
    const float content = 20 + 5 * 100 + 4 * 10 + 20;
    EXPECT_FLOAT_EQ(list->maxScrollOffset(), content - 300);

    list->setScrollOffset(1000);
    EXPECT_FLOAT_EQ(list->scrollOffset(), content - 300);
    // Unscrolled, the last row ends at 220 + 4 * 110 + 100 = 760; the greatest offset, 580 - 300 =
    // 280, brings that to 480, leaving the bottom padding visible.
    EXPECT_FLOAT_EQ(boundsOf(rowAt(4)).bottom(), 200 + 300 - 20);

    list->setScrollOffset(-50);
    EXPECT_FLOAT_EQ(list->scrollOffset(), 0);
    list->setScrollOffset(120);
    list->scrollToTop();
    EXPECT_FLOAT_EQ(boundsOf(rowAt(0)).y, 220);
}

TEST_F(VerticalListTest, ShrinkingContentPullsTheScrollBackInRange) {
    for (int i = 0; i < 5; ++i)
        row(numbered("r", i), 100);
    boundsOf(list->entity());
    list->setScrollOffset(list->maxScrollOffset());
    for (int i = 1; i < 5; ++i)
        rowAt(i).setActive(false);
    // One row makes 20 + 100 + 20 = 140 of content, less than the height of 300, so this walk
    // brings the offset from 280 back to 0.
    EXPECT_FLOAT_EQ(boundsOf(rowAt(0)).y, 220);
    EXPECT_FLOAT_EQ(list->scrollOffset(), 0);
}

TEST_F(VerticalListTest, ClipsItsRowsToItsRectangle) {
    for (int i = 0; i < 5; ++i)
        row(numbered("r", i), 100);
    tree.rebuild(scene);
    const UiTree::Node* last = tree.find(rowAt(4));
    ASSERT_NE(last, nullptr);
    // Unscrolled, this row starts at y = 660, below the list's end at 500, yet it keeps its node;
    // the clip is what bounds it.
    EXPECT_EQ(last->clip, (CanvasRect{60, 200, 400, 300}));
}

} // namespace
} // namespace lt

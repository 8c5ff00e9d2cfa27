/*
 * Sends touches, drags and wheel turns through a UiPointerRouter into a small widget tree and
 * checks who receives them. The WidgetScene base supplies the scene, the helpers that build
 * widgets, and the clicks list, where buttons leave their names in the order they were clicked.
 * Tests therefore compare the whole list, which also catches clicks that should not have happened.
 * Coordinates are canvas units with y growing downwards, and a child's position counts from its
 * parent.
 */
#include "platform/ui/UiPointerRouter.h"

#include "platform/ui/UiText.h"
#include "platform/ui/VerticalList.h"
#include "platform/ui/WidgetScene.h"
#include "support/CaseName.h"

#include <gtest/gtest.h>

namespace lt {
namespace {

using Clicks = std::vector<std::string>;

class UiPointerRouterTest : public ::testing::Test, protected WidgetScene {
protected:
    // Base classes are built before members, so the scene already exists when the router takes it.
    UiPointerRouter router{scene};
};

TEST_F(UiPointerRouterTest, TheTopmostWidgetTakesTheTouch) {
    Entity& back = panel("back", {0, 0, 720, 1280});
    button("under", {100, 100, 200, 200}, &back);
    button("over", {150, 150, 200, 200}, &back);                 // a later sibling draws on top
    button("nested", {10, 10, 50, 50}, scene.find("back/over")); // a deeper child draws on top of its parent

    // "nested" starts at 150 + 10 = 160, so this point is its very corner. The next point, 120,
    // lies before "over" begins at 150 and reaches "under". At 170 all three buttons overlap and
    // the deepest one wins.
    router.tapAt({160, 160});
    router.tapAt({120, 120});
    router.tapAt({170, 170});
    router.tapAt({500, 800}); // the background image catches it and has no control

    EXPECT_EQ(clicks, (Clicks{"nested", "under", "nested"}));
    EXPECT_EQ(router.findTopmostWidget({500, 800}), &back);
    EXPECT_EQ(router.findClickTarget({500, 800}), nullptr);
}

TEST_F(UiPointerRouterTest, APopupThatBlocksTouchesHidesWhatLiesBeneath) {
    UiButton& beneath = button("beneath", {100, 100, 200, 200});
    Entity& popup = panel("popup", {0, 0, 720, 1280});
    FadeGroup& group = fade(popup, 1, true, true);

    // tap() goes through the same hit test as a finger, so a covered button reports false. The
    // single entry in clicks at the end confirms that this attempt clicked nothing.
    EXPECT_FALSE(router.tap(beneath.entity()));
    EXPECT_EQ(router.findTopmostWidget({150, 150}), &popup);

    // Hidden the way a view hides: no longer blocking, so the touch goes through.
    group.alpha = 0;
    group.interactable = false;
    group.blocksTouches = false;
    EXPECT_TRUE(router.tap(beneath.entity()));
    EXPECT_EQ(clicks, (Clicks{"beneath"}));
}

TEST_F(UiPointerRouterTest, LabelsLetTouchesThroughToTheirButton) {
    UiButton& ok = button("ok", {100, 100, 200, 80});
    Entity& label = scene.createEntity("label", &ok.entity());
    label.addComponent<UiRect>(UiRect::stretched());
    label.addComponent<UiText>().text = "OK";
    Entity& icon = panel("icon", {10, 10, 40, 40}, &ok.entity()); // an image child catches, then bubbles up

    EXPECT_EQ(router.findClickTarget({200, 140}), &ok);
    // The icon covers 110 to 150 both ways. It is the topmost widget there but has no control, so
    // the click target is found by climbing to its parent.
    EXPECT_EQ(router.findTopmostWidget({120, 120}), &icon);
    EXPECT_EQ(router.findClickTarget({120, 120}), &ok);
}

struct UnusableCase {
    const char* name;
    bool buttonInteractable;
    bool buttonActive;
    bool groupInteractable; // a fading-in view is not interactable yet
    bool groupBlocks;
    bool clickReachesBeneath;
};

void PrintTo(const UnusableCase& c, std::ostream* out) {
    *out << c.name;
}

// UiPointerRouterTest already derives from Test. TestWithParam would bring in a second Test base,
// so only the parameter interface is added.
class UnusableControlTest : public UiPointerRouterTest, public ::testing::WithParamInterface<UnusableCase> {};

TEST_P(UnusableControlTest, IsNotClickedAndOnlyPassesTouchesOnWhenHiddenOrNotBlocking) {
    const UnusableCase& c = GetParam();
    UiButton& beneath = button("beneath", {0, 0, 720, 1280});
    Entity& view = scene.createEntity("view");
    view.addComponent<UiRect>(UiRect::stretched());
    fade(view, 0.5f, c.groupInteractable, c.groupBlocks);
    UiButton& target = button("target", {100, 100, 200, 200}, &view);
    target.interactable = c.buttonInteractable;
    target.entity().setActive(c.buttonActive);

    EXPECT_FALSE(router.tap(target.entity()));
    router.tapAt({200, 200});
    // A button that is merely not interactable still catches the touch, so nothing is clicked. An
    // inactive one is skipped, and its view has no image to catch the touch, so the button beneath
    // gets it even though the group blocks.
    EXPECT_EQ(clicks, c.clickReachesBeneath ? Clicks{"beneath"} : Clicks{});
    EXPECT_EQ(router.findClickTarget({200, 200}), c.clickReachesBeneath ? &beneath : nullptr);
}

INSTANTIATE_TEST_SUITE_P(Cases, UnusableControlTest,
                         ::testing::Values(UnusableCase{"notInteractable", false, true, true, true, false},
                                           UnusableCase{"inactive", true, false, true, true, true},
                                           UnusableCase{"fadingIn", true, true, false, true, false},
                                           UnusableCase{"hiddenView", true, true, false, false, true}),
                         CaseName());

TEST_F(UiPointerRouterTest, APressReleasedElsewhereDoesNotClick) {
    UiButton& ok = button("ok", {100, 100, 100, 100});
    router.pointerDown({150, 150});
    EXPECT_TRUE(ok.pressed());
    router.pointerMove({400, 400});
    router.pointerUp({400, 400});
    // The pressed state has to be cleared by any release, not only by one that clicks.
    EXPECT_FALSE(ok.pressed());
    EXPECT_TRUE(clicks.empty());
}

TEST_F(UiPointerRouterTest, TapMissesAButtonCoveredAtItsCentre) {
    UiButton& ok = button("ok", {100, 100, 200, 200});
    panel("cover", {180, 180, 40, 40}); // a small sticker over the centre only

    // tap() aims at the centre, (200, 200), inside the cover's 180 to 220. The cover is a sibling
    // and not a child, so its touch does not climb to the button.
    EXPECT_FALSE(router.tap(ok.entity()));
    router.tapAt({110, 110});
    EXPECT_EQ(clicks, (Clicks{"ok"}));
}

TEST_F(UiPointerRouterTest, AClickThatDestroysItsButtonLeavesTheRouterSound) {
    UiButton& ok = button("ok", {100, 100, 100, 100});
    // The listener runs while the router is still busy with this tap, so the router must not rely
    // on the button once its listeners have run.
    ok.onClick.addListener([&] { scene.destroy(&ok.entity()); });
    EXPECT_TRUE(router.tap(ok.entity()));
    scene.step();
    // ok is a dangling reference from here on, so the test uses only the position where the button
    // was.
    router.tapAt({150, 150});
    EXPECT_EQ(clicks, (Clicks{"ok"}));
}

TEST_F(UiPointerRouterTest, DraggingFromAButtonInAListScrollsTheListInsteadOfClicking) {
    Entity& listEntity = scene.createEntity("list");
    listEntity.addComponent<UiRect>(UiRect::fixed({0, 0}, {0, 0}, {720, 300}));
    auto& list = listEntity.addComponent<VerticalList>();
    // The rows ask for a height but no width; the list stacks them and widens them, which is why
    // touches at x 360 hit them. Six rows of 100 in a height of 300 leave 300 to scroll.
    for (int i = 0; i < 6; ++i)
        button("row" + std::to_string(i), {0, 0, 0, 100}, &listEntity);

    router.pointerDown({360, 250});
    router.pointerMove({360, 240}); // within the threshold: still a press
    EXPECT_TRUE(scene.find("list/row2")->getComponent<UiButton>()->pressed());
    router.pointerMove({360, 150});
    router.pointerUp({360, 150});

    // The drag counts from the press point, 250 - 150 = 100, including the first 10 that stayed
    // within the threshold.
    EXPECT_FLOAT_EQ(list.scrollOffset(), 100);
    EXPECT_FALSE(scene.find("list/row2")->getComponent<UiButton>()->pressed());
    EXPECT_TRUE(clicks.empty());
    router.tapAt({360, 250}); // the row scrolled into that place
    EXPECT_EQ(clicks, (Clicks{"row3"}));
}

TEST_F(UiPointerRouterTest, RowsScrolledOutOfTheListCannotBeTouched) {
    Entity& listEntity = scene.createEntity("list");
    listEntity.addComponent<UiRect>(UiRect::fixed({0, 0}, {0, 100}, {720, 200}));
    auto& list = listEntity.addComponent<VerticalList>();
    UiButton& first = button("row0", {0, 0, 0, 100}, &listEntity);
    button("row1", {0, 0, 0, 100}, &listEntity);
    button("row2", {0, 0, 0, 100}, &listEntity);
    router.findClickTarget({0, 0}); // a walk of the tree lays the list out and learns its height
    // Three rows of 100 in a height of 200 leave exactly 100 to scroll, so this is the end of the
    // range.
    list.setScrollOffset(100);

    EXPECT_FALSE(router.tap(first.entity())); // above the list's top edge now
    // row0 now spans y 0 to 100, so the point is inside its rectangle, but the list starts at y
    // 100 and cuts it off.
    EXPECT_EQ(router.findClickTarget({360, 50}), nullptr);
    EXPECT_EQ(router.findClickTarget({360, 150}), scene.find("list/row1")->getComponent<UiButton>());
}

TEST_F(UiPointerRouterTest, TheWheelScrollsTheListUnderThePointerWithinItsRange) {
    Entity& listEntity = scene.createEntity("list");
    listEntity.addComponent<UiRect>(UiRect::fixed({0, 0}, {0, 0}, {720, 300}));
    auto& list = listEntity.addComponent<VerticalList>();
    for (int i = 0; i < 4; ++i)
        button("row" + std::to_string(i), {0, 0, 0, 100}, &listEntity);

    router.wheel({360, 150}, -1); // towards the user: further down the list
    // Holds only while wheelStep is at most 100, the whole range here: four rows of 100 in a
    // height of 300.
    EXPECT_FLOAT_EQ(list.scrollOffset(), UiPointerRouter::wheelStep);
    router.wheel({360, 150}, -10);
    EXPECT_FLOAT_EQ(list.scrollOffset(), 100) << "no further than the last row";
    // Positive turns go back up, and fractions of a notch count in proportion.
    router.wheel({360, 150}, 0.5f);
    EXPECT_FLOAT_EQ(list.scrollOffset(), 100 - UiPointerRouter::wheelStep / 2);
    router.wheel({360, 600}, 5); // outside the list
    EXPECT_FLOAT_EQ(list.scrollOffset(), 100 - UiPointerRouter::wheelStep / 2);
    // A list that is not interactable must ignore the wheel even with the pointer over it.
    list.interactable = false;
    router.wheel({360, 150}, 5);
    EXPECT_FLOAT_EQ(list.scrollOffset(), 100 - UiPointerRouter::wheelStep / 2);
    EXPECT_TRUE(clicks.empty());
}

} // namespace
} // namespace lt

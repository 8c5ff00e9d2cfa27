/*
 * Checks a slider by sending finger positions through the pointer router and by setting its value
 * from code, then reading back the value, the fill's amount, the handle's anchors and the values
 * its listener heard. The fixture builds one slider 400 pixels wide with children named Fill and
 * Handle. gtest makes a new fixture for each test, so the heard list starts empty.
 */
#include "platform/ui/UiSlider.h"

#include "platform/ui/UiPointerRouter.h"
#include "platform/ui/WidgetScene.h"

#include <gtest/gtest.h>

namespace lt {
namespace {

class UiSliderTest : public ::testing::Test, protected WidgetScene {
protected:
    UiSliderTest() {
        Entity& e = panel("music", {100, 500, 400, 40});
        slider = &e.addComponent<UiSlider>();
        Entity& fillEntity = panel("Fill", {0, 0, 400, 40}, &e);
        fill = fillEntity.getComponent<UiImage>();
        fill->fill = UiImage::Fill::Horizontal;
        Entity& handleEntity = scene.createEntity("Handle", &e);
        handle = &handleEntity.addComponent<UiRect>(UiRect::fixed({0, 0.5f}, {}, {30, 30}));
        slider->onValueChanged.addListener([this](float v) { heard.push_back(v); });
    }
    // Needs `scene` to exist already, which holds because the WidgetScene base is constructed
    // before the members.
    UiPointerRouter router{scene};
    UiSlider* slider = nullptr;
    UiImage* fill = nullptr;
    UiRect* handle = nullptr;
    std::vector<float> heard;
};

TEST_F(UiSliderTest, DraggingSetsTheValueAlongItsWidthAndMovesFillAndHandle) {
    router.pointerDown({200, 520}); // a quarter of the way along
    router.pointerMove({400, 530});
    router.pointerMove({900, 530}); // past the end: clamped
    router.pointerUp({900, 530});

    // The slider spans x 100 to 500, so x = 400 gives (400 - 100) / 400 = 0.75. Lifting where the
    // last move ended adds no fourth entry.
    EXPECT_EQ(heard, (std::vector<float>{0.25f, 0.75f, 1.0f}));
    EXPECT_FLOAT_EQ(slider->value(), 1);
    EXPECT_FLOAT_EQ(fill->fillAmount, 1);
    EXPECT_FLOAT_EQ(handle->anchorMin.x, 1);
    EXPECT_FLOAT_EQ(handle->anchorMax.x, 1);
}

TEST_F(UiSliderTest, AValueSetByCodeIsClampedAndHeardOnlyWhenItChanges) {
    slider->setValue(0.4f);
    slider->setValue(0.4f);
    slider->setValue(-3);
    slider->setValueWithoutNotify(0.9f);
    EXPECT_EQ(heard, (std::vector<float>{0.4f, 0.0f}));
    EXPECT_FLOAT_EQ(fill->fillAmount, 0.9f);
}

TEST_F(UiSliderTest, AProgressBarThatIsNotInteractableIgnoresTheFinger) {
    slider->interactable = false;
    slider->setValue(0.3f);
    // If taken, this press would give (450 - 100) / 400 = 0.875 and the move 0.125, so an
    // unchanged 0.3 shows both were ignored.
    router.pointerDown({450, 520});
    router.pointerMove({150, 520});
    router.pointerUp({150, 520});
    EXPECT_FLOAT_EQ(slider->value(), 0.3f);
}

TEST_F(UiSliderTest, AClonedSliderDrivesItsOwnFill) {
    slider->setValue(0.2f);
    Entity& copy = scene.instantiate(slider->entity(), {});
    copy.getComponent<UiSlider>()->setValue(0.6f);
    EXPECT_FLOAT_EQ(copy.find("Fill")->getComponent<UiImage>()->fillAmount, 0.6f);
    EXPECT_FLOAT_EQ(fill->fillAmount, 0.2f);
}

} // namespace
} // namespace lt

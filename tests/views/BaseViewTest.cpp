/*
 * Tests how a view fades in and out, frame by frame. A small view sits on an entity with a fade
 * group; tests ask it to show or hide, step the scene and read the group's alpha and touch flags.
 * A fade lasts 0.2 s of game time, which is twelve steps at normal speed, and the flags change
 * only in its last step. Several tests start a second fade during the first, where the order of
 * their ends decides the result.
 */
#include "views/BaseView.h"

#include "platform/core/Scene.h"
#include "platform/headless/NullServices.h"
#include "platform/ui/FadeGroup.h"
#include "platform/ui/UiRect.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

class ProbeView : public lt::Cloneable<ProbeView, BaseView> {
public:
    int shows = 0;
    void onStart() override {}
    void onUpdate() override {}
    void InitView() override {}
    void SetLangText() override {}
    // Counts the call and leaves the fade to the base. Overriding one ShowView hides the base's
    // other overloads, so the using declaration below brings them back.
    void ShowView() override {
        ++shows;
        BaseView::ShowView();
    }
    using BaseView::ShowView;
    std::string_view ViewName() const override { return "ProbeView"; }
};

class BaseViewTest : public ::testing::Test {
protected:
    BaseViewTest() {
        lt::Entity& root = scene.createEntity("ProbeView");
        root.addComponent<lt::UiRect>();
        group = &root.addComponent<lt::FadeGroup>();
        // The group starts fully hidden, so that whatever a test later sees as shown was done by
        // the view.
        hidden();
        view = &root.addComponent<ProbeView>();
        view->fadeGroup = *group;
    }
    void hidden() {
        group->alpha = 0;
        group->interactable = false;
        group->blocksTouches = false;
    }
    void steps(int n) {
        for (int i = 0; i < n; ++i)
            scene.step();
    }
    // Not the opposite of hiddenNow(): in the middle of a fade both are false.
    bool shown() const { return group->alpha == 1 && group->interactable && group->blocksTouches; }
    bool hiddenNow() const { return group->alpha == 0 && !group->interactable && !group->blocksTouches; }

    lt::Scene scene{lt::nullServices()};
    lt::FadeGroup* group = nullptr;
    ProbeView* view = nullptr;
};

TEST_F(BaseViewTest, ShowFadesInOverAFifthOfASecondAndOnlyThenTakesTouches) {
    view->ShowView();
    steps(6);
    // Six of twelve steps give half the alpha.
    EXPECT_NEAR(group->alpha, 0.5f, 1e-4f);
    EXPECT_FALSE(group->interactable) << "not interactable during the fade-in";
    EXPECT_FALSE(view->isShow);
    steps(5);
    EXPECT_LT(group->alpha, 1);
    steps(1);
    EXPECT_TRUE(shown());
    EXPECT_TRUE(view->isShow);
}

TEST_F(BaseViewTest, HideStaysInteractableUntilTheEndOfItsFade) {
    view->ShowView();
    steps(12);
    view->HideView();
    // One step short of the end: the view is still faintly visible and still takes touches.
    steps(11);
    EXPECT_GT(group->alpha, 0);
    EXPECT_TRUE(group->interactable);
    EXPECT_TRUE(view->isShow);
    steps(1);
    EXPECT_TRUE(hiddenNow());
    EXPECT_FALSE(view->isShow);
}

struct SpeedCase {
    float timeScale;
    int framesToFadeIn;
};

void PrintTo(const SpeedCase& c, std::ostream* out) {
    *out << "x" << c.timeScale << "_in_" << c.framesToFadeIn << "_frames";
}

class BaseViewSpeed : public BaseViewTest, public ::testing::WithParamInterface<SpeedCase> {};

// At 1.5 times the speed a step counts 1.5/60 s, so 0.2 s takes 8 steps; at double speed it takes
// 6. Checking one step earlier shows the fade does not end too soon.
TEST_P(BaseViewSpeed, FadesCountGameTime) {
    scene.time().timeScale = GetParam().timeScale;
    view->ShowView();
    steps(GetParam().framesToFadeIn - 1);
    EXPECT_FALSE(view->isShow);
    steps(1);
    EXPECT_TRUE(shown());
}

INSTANTIATE_TEST_SUITE_P(Speeds, BaseViewSpeed,
                         ::testing::Values(SpeedCase{1, 12}, SpeedCase{1.5f, 8}, SpeedCase{2, 6}));

TEST_F(BaseViewTest, ShowingAShownViewFadesAgainFromZero) {
    view->ShowView();
    steps(12);
    view->ShowView();
    // The alpha drops to zero within the call itself, before any step.
    EXPECT_EQ(group->alpha, 0);
    EXPECT_TRUE(group->interactable) << "the flags wait for the end of the new fade";
    steps(3);
    EXPECT_NEAR(group->alpha, 0.25f, 1e-4f);
}

TEST_F(BaseViewTest, HidingAHiddenViewStillRunsItsEndStep) {
    // Without this the flag would be false from the start and the last check could not tell
    // whether the end step ran.
    view->isShow = true; // as if a show had ended, with the widget left hidden by hand
    view->HideView();
    steps(6);
    EXPECT_EQ(group->alpha, 0);
    steps(6);
    EXPECT_TRUE(hiddenNow());
    EXPECT_FALSE(view->isShow);
}

TEST_F(BaseViewTest, AHideDuringAShowRunsBesideItAndEachEndStepApplies) {
    view->ShowView();
    steps(6);
    view->HideView(); // from 0.5 to 0 over 0.2 s; the show goes on writing its own alpha
    // The show ends here at step 12; the hide began at step 6 and ends at step 18.
    steps(6);
    EXPECT_TRUE(view->isShow && group->interactable && group->blocksTouches)
        << "the show ends first and applies its end step";
    EXPECT_GT(group->alpha, 0);
    EXPECT_LT(group->alpha, 1) << "while the hide goes on fading";
    steps(6);
    EXPECT_TRUE(hiddenNow()) << "then the hide ends and applies its own";
    // A further full fade length shows that nothing left over brings the view back.
    steps(12);
    EXPECT_TRUE(hiddenNow());
}

TEST_F(BaseViewTest, AShowDuringAHideEndsShown) {
    view->ShowView();
    steps(12);
    view->HideView();
    steps(3);
    view->ShowView();
    // The hide began at step 12 and ends at 24, which is now; the show began at 15 and ends at 27,
    // so its end step has the last word.
    steps(9);
    EXPECT_FALSE(view->isShow || group->interactable || group->blocksTouches)
        << "the hide, started first, ends first";
    steps(3);
    EXPECT_TRUE(shown());
}

TEST_F(BaseViewTest, ShowWithContentIgnoresTheContent) {
    view->ShowView(std::string("ignored"));
    EXPECT_EQ(view->shows, 1) << "dispatches to the virtual ShowView()";
    steps(12);
    EXPECT_TRUE(shown());
}

} // namespace

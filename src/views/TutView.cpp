/*
 * Runs the first-time prompts on one shared dialog and set of hands. Each step tests its finished
 * flag, then sets the dialog and hand. Steps 2 to 4 also show the view and start DisTutIE, which
 * hides it and records the step. Step 1 starts no closing routine, so its flag has to be set
 * through SetFinishedTut.
 */
#include "views/TutView.h"

#include "game/SavedProgress.h"
#include "game/TextId.h"
#include "platform/core/Entity.h"
#include "platform/core/Scene.h"
#include "platform/ui/UiText.h"
#include "views/ViewWidgets.h"

#include <string>

namespace {
void SetActive(const lt::Ref<lt::Entity>& entity, bool active) {
    if (entity) entity->setActive(active);
}
} // namespace

void TutView::ShowTut1() {
    if (finishTut1 != 0) return;
    ShowDialog(TextIdName(TextId::TUT0));
    ShowHand(1);
}

void TutView::ShowTut2() {
    // The flag is tested before the delay starts, not again when it ends.
    if (finishTut2 != 0) return;
    startRoutine(ShowTut2IE());
}

lt::Routine TutView::ShowTut2IE() {
    co_await wait(tut2Delay);
    ShowView();
    ShowDialog(TextIdName(TextId::TUT1));
    ShowHand(2);
    startRoutine(DisTutIE(2));
}

void TutView::ShowTut3() {
    if (finishTut3 != 0) return;
    ShowView();
    ShowDialog(TextIdName(TextId::TUT2));
    ShowHand(3);
    startRoutine(DisTutIE(3));
}

void TutView::ShowTut4() {
    if (finishTut4 != 0) return;
    ShowView();
    // The dialog is shared and may still be active from another step, so it is turned off here.
    SetActive(dialog, false);
    ShowHand(4);
    startRoutine(DisTutIE(4));
}

lt::Routine TutView::DisTutIE(int step) {
    co_await wait(closeDelay);
    HideView();
    // The flag changes when the delay ends, so until then the step still counts as unfinished
    // here.
    SetFinishedTut(step, 1);
    StoreFinished(step);
}

int TutView::FinishedTut(int step) const {
    const int* flag = FlagOf(*this, step);
    return flag ? *flag : 0;
}

void TutView::SetFinishedTut(int step, int value) {
    if (int* flag = FlagOf(*this, step)) *flag = value;
}

void TutView::ShowDialog(std::string_view message) {
    SetActive(dialog, true);
    if (text1) text1->text = Localized(TextIdName(TextId::TUT_TITLE));
    if (text2) text2->text = Localized(message);
}

void TutView::ShowHand(int step) {
    // Comparing each hand with the step turns the other three off, so no hand stays on from
    // another step.
    SetActive(hand1, step == 1);
    SetActive(hand2, step == 2);
    SetActive(hand3, step == 3);
    SetActive(hand4, step == 4);
}

void TutView::StoreFinished(int step) {
    SavedProgress::Of(scene()).StoreInt(SavedProgress::Key::Tut(step), 1);
}

void TutView::BindWidgets(ViewWidgets& widgets) {
    BaseView::BindWidgets(widgets);
    text1 = BindText(widgets, "text1");
    text2 = BindText(widgets, "text2");
    hand1 = widgets.entity("hand1");
    hand2 = widgets.entity("hand2");
    hand3 = widgets.entity("hand3");
    hand4 = widgets.entity("hand4");
    dialog = widgets.entity("dialog");
}

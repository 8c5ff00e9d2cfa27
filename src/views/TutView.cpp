#include "views/TutView.h"

#include "platform/core/Scene.h"
#include "platform/services/Preferences.h"
#include "platform/ui/UiText.h"
#include "views/ViewWidgets.h"

#include <string>

void TutView::ShowTut1() {
    ShowDialog("TUT0");
    ShowHand(1);
}

void TutView::ShowTut2() {
    startRoutine(ShowTut2IE());
}

lt::Routine TutView::ShowTut2IE() {
    co_await wait(tut2Delay);
    ShowView();
    ShowDialog("TUT1");
    ShowHand(2);
    startRoutine(DisTutIE(2));
}

void TutView::ShowTut3() {
    ShowView();
    ShowDialog("TUT2");
    ShowHand(3);
    startRoutine(DisTutIE(3));
}

void TutView::ShowTut4() {
    ShowView();
    dialog->setActive(false);
    ShowHand(4);
    startRoutine(DisTutIE(4));
}

lt::Routine TutView::DisTutIE(int step) {
    co_await wait(closeDelay);
    HideView();
    SetFinishedTut(step, 1);
    scene().services().prefs->setInt("Tut" + std::to_string(step), 1);
}

void TutView::ShowDialog(const char* message) {
    dialog->setActive(true);
    text1->text = Localized("TUT_TITLE");
    text2->text = Localized(message);
}

void TutView::ShowHand(int step) {
    const std::array<lt::Entity*, 4> hands = {hand1.get(), hand2.get(), hand3.get(), hand4.get()};
    for (int i = 0; i < 4; ++i)
        hands[static_cast<size_t>(i)]->setActive(i + 1 == step);
}

int TutView::FinishedTut(int step) const {
    const int* flag = FlagOf(*this, step);
    return flag ? *flag : 0;
}

void TutView::SetFinishedTut(int step, int value) {
    if (int* flag = FlagOf(*this, step)) *flag = value;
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

#pragma once

#include "views/BaseView.h"

#include <array>

namespace lt {
class Entity;
class UiText;
} // namespace lt

// The four one-time prompts of the tutorial, shown by one dialog and four pointing hands.
// Each step's finished flag is stored under "Tut1" to "Tut4" (1 = finished).
class TutView : public lt::Cloneable<TutView, BaseView> {
public:
    static constexpr float tut2Delay = 2.0f;  // seconds of game time into the first run
    static constexpr float closeDelay = 3.0f; // steps 2 to 4 hide themselves after this

    lt::Ref<lt::UiText> text1; // the dialog's title
    lt::Ref<lt::UiText> text2; // the dialog's message
    lt::Ref<lt::Entity> hand1;
    lt::Ref<lt::Entity> hand2;
    lt::Ref<lt::Entity> hand3;
    lt::Ref<lt::Entity> hand4;
    lt::Ref<lt::Entity> dialog;
    int finishTut1 = 0;
    int finishTut2 = 0;
    int finishTut3 = 0;
    int finishTut4 = 0;

    void onStart() override {}
    void onUpdate() override {}
    void InitView() override {}
    void SetLangText() override {}
    void ShowTut1();
    // Starts the step-2 routine: the prompt shows 2 s later and hides 3 s after that.
    void ShowTut2();
    void ShowTut3();
    void ShowTut4();

    // The flag of a step 1..4; other steps read 0 and are not written.
    int FinishedTut(int step) const;
    void SetFinishedTut(int step, int value);

    std::string_view ViewName() const override { return "TutView"; }
    void BindWidgets(ViewWidgets& widgets) override;

private:
    lt::Routine ShowTut2IE();
    // The closing routine of step 2, 3 or 4 (DisTut2IE to DisTut4IE).
    lt::Routine DisTutIE(int step);
    void ShowDialog(const char* message);
    void ShowHand(int step);
    // The flag of a step, with the constness of the view; null for another step.
    template <class View> static auto FlagOf(View& view, int step) {
        decltype(&view.finishTut1) flags[] = {&view.finishTut1, &view.finishTut2, &view.finishTut3,
                                              &view.finishTut4};
        return step >= 1 && step <= 4 ? flags[step - 1] : nullptr;
    }
};

#pragma once

#include "platform/core/Ref.h"
#include "views/BaseView.h"

namespace lt {
class Entity;
class UiText;
} // namespace lt

// The four first-time prompts, one view for all: a dialog with a title and a message, and a
// pointing hand per step. Each step shows at most once per install; its finished flag is
// stored under "Tut1".."Tut4" (1 = finished). Step 1 waits for the first battle (the home
// view ends it), steps 2 to 4 hide themselves 3 s after they appear. A step already finished
// is not shown again, whoever asks for it.
class TutView : public lt::Cloneable<TutView, BaseView> {
public:
    static constexpr float tut2Delay = 2;  // seconds of game time into the first run
    static constexpr float closeDelay = 3; // seconds a step stays up

    lt::Ref<lt::UiText> text1; // the dialog's title
    lt::Ref<lt::UiText> text2; // the dialog's message
    lt::Ref<lt::Entity> hand1, hand2, hand3, hand4;
    lt::Ref<lt::Entity> dialog;
    int finishTut1 = 0, finishTut2 = 0, finishTut3 = 0, finishTut4 = 0;

    // First frame and every frame: nothing; the steps are started by their triggers.
    void onStart() override {}
    void onUpdate() override {}
    void InitView() override {}
    // The texts are written each time a step is shown.
    void SetLangText() override {}

    // Step 1, at the first start: the dialog with TUT0 and the hand at the battle button.
    void ShowTut1();
    // Step 2, when a run starts: its routine shows the dialog with TUT1 and the second hand
    // 2 s later, for 3 s.
    void ShowTut2();
    // Step 3, on a return home: the dialog with TUT2 and the third hand, for 3 s.
    void ShowTut3();
    // Step 4, on opening the factory: the fourth hand alone, for 3 s.
    void ShowTut4();
    // The finished flag of a step 1..4 (0 for any other step), and setting it without storing.
    int FinishedTut(int step) const;
    void SetFinishedTut(int step, int value);

    std::string_view ViewName() const override { return "TutView"; }
    void BindWidgets(ViewWidgets& widgets) override;

private:
    lt::Routine ShowTut2IE();
    // The closing routine of step 2, 3 or 4: hides the view closeDelay seconds later
    // and stores the step as finished.
    lt::Routine DisTutIE(int step);
    // The flag field of a step 1..4, null for any other; const for a const view.
    template <class View> static auto FlagOf(View& view, int step) -> decltype(&view.finishTut1) {
        switch (step) {
        case 1:
            return &view.finishTut1;
        case 2:
            return &view.finishTut2;
        case 3:
            return &view.finishTut3;
        case 4:
            return &view.finishTut4;
        default:
            return nullptr;
        }
    }
    void ShowDialog(std::string_view message);
    void ShowHand(int step);
    void StoreFinished(int step);
};

/*
 * Fills the popup's fixed set of text widgets. Binding finds them by layout name, and each showing
 * writes their words before the base view is shown.
 */
#include "views/TWUpView.h"

#include "platform/ui/UiText.h"
#include "views/ViewWidgets.h"

namespace {

// The tutorial's own words for the first three steps, and a hint about the fireballs.
constexpr const char* guideTexts[] = {"TUT0", "TUT1", "TUT2", "HINT_TEXT_2"};

} // namespace

void TWUpView::ShowView() {
    guideTitleTxt->text = Localized("TUT_TITLE");
    // A row whose widget is not bound is skipped and the others keep their own texts.
    for (size_t step = 0; step < guideStepTxt.size(); ++step)
        if (lt::UiText* text = guideStepTxt[step].get()) text->text = Localized(guideTexts[step]);
    BaseView::ShowView();
}

void TWUpView::BindWidgets(ViewWidgets& widgets) {
    BaseView::BindWidgets(widgets);
    guideTitleTxt = BindText(widgets, "guideTitleTxt");
    // Layout names count from 1, so index 0 binds guideStep1Txt.
    for (size_t step = 0; step < guideStepTxt.size(); ++step)
        guideStepTxt[step] = BindText(widgets, "guideStep" + std::to_string(step + 1) + "Txt");
    BindOperation(widgets, "HideView", [this] { HideView(); });
}

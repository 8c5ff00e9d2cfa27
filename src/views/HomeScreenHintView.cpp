/*
 * Fills the hint's three texts from translated strings and wires its button to hide it.
 */
#include "views/HomeScreenHintView.h"

#include "game/TextId.h"
#include "platform/ui/UiText.h"

void HomeScreenHintView::SetLangText() {
    // Each ref is tested first, so a call before BindWidgets skips the texts instead of failing.
    if (titleTxt) titleTxt->text = Localized(TextIdName(TextId::HOME_SCREEN_HINT_TITLE));
    if (contentTxt) contentTxt->text = Localized(TextIdName(TextId::HOME_SCREEN_HINT));
    if (okTxt) okTxt->text = Localized(TextIdName(TextId::CONFIRM_POPUP_OK));
}

void HomeScreenHintView::BindWidgets(ViewWidgets& widgets) {
    BaseView::BindWidgets(widgets);
    titleTxt = BindText(widgets, "titleTxt");
    contentTxt = BindText(widgets, "contentTxt");
    okTxt = BindText(widgets, "okTxt");
    BindOperation(widgets, "HideView", [this] { HideView(); });
}

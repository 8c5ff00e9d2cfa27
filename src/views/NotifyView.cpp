#include "views/NotifyView.h"

#include "platform/ui/UiText.h"
#include "views/ViewWidgets.h"

void NotifyView::ShowView() {
    BaseView::ShowView();
    startRoutine(HideViewIE());
}

void NotifyView::InitContent(const std::string& value) {
    contentTxt->text = value;
}

lt::Routine NotifyView::HideViewIE() {
    co_await wait(hideDelay);
    HideView();
}

void NotifyView::BindWidgets(ViewWidgets& widgets) {
    BaseView::BindWidgets(widgets);
    contentTxt = BindText(widgets, "contentTxt");
}

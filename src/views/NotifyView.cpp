#include "views/NotifyView.h"

#include "platform/core/Scene.h"
#include "platform/services/Input.h"
#include "platform/ui/UiRect.h"
#include "platform/ui/UiText.h"
#include "views/ViewWidgets.h"

void NotifyView::ShowView() {
    PlaceBesideTouch();
    BaseView::ShowView();
    startRoutine(HideViewIE());
}

// A notice answers a tap, so it stands just above the finger (below it near the top), beside
// the price or button it is about rather than over it.
void NotifyView::PlaceBesideTouch() {
    lt::UiRect* rect = panel ? panel->getComponent<lt::UiRect>() : nullptr;
    if (!rect) return;
    const float touch = scene().services().input->pointer().y;
    const float height = rect->sizeDelta.y;
    const float above = touch - touchGap - height;
    rect->anchoredPosition.y = above >= touchGap ? above : touch + touchGap;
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
    panel = lt::Ref<lt::Entity>(widgets.entity("noticePanel"));
    touchGap = widgets.distanceSetting("touchGap");
}

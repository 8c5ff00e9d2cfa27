/*
 * Sizes the notice's box, moves it next to the last touch, fades it in and starts a routine that
 * hides it. Both ways of showing share one path and differ only in duration and height. The text
 * is set separately, so InitContent has to run before the notice is shown.
 */
#include "views/NotifyView.h"

#include "platform/core/Scene.h"
#include "platform/services/Input.h"
#include "platform/ui/UiRect.h"
#include "platform/ui/UiText.h"
#include "views/ViewWidgets.h"

void NotifyView::ShowView() {
    ShowFor(hideDelay, shortHeight);
}

void NotifyView::ShowLong(float seconds) {
    ShowFor(seconds, longHeight);
}

void NotifyView::ShowFor(float seconds, float height) {
    // The height is set first because PlaceBesideTouch reads it back to work out the position.
    if (lt::UiRect* rect = panel ? panel->getComponent<lt::UiRect>() : nullptr) rect->sizeDelta.y = height;
    PlaceBesideTouch();
    BaseView::ShowView();
    startRoutine(HideViewIE(seconds));
}

// A notice answers a tap, so it stands just above the finger (below it near the top), beside
// the price or button it is about rather than over it.
void NotifyView::PlaceBesideTouch() {
    lt::UiRect* rect = panel ? panel->getComponent<lt::UiRect>() : nullptr;
    if (!rect) return;
    const float touch = scene().services().input->pointer().y;
    const float height = rect->sizeDelta.y;
    const float above = touch - touchGap - height;
    // With a gap of 20 and a height of 100, a touch at 500 gives 380; a touch at 100 would give
    // -20, so the box goes to 120.
    rect->anchoredPosition.y = above >= touchGap ? above : touch + touchGap;
}

void NotifyView::InitContent(const std::string& value) {
    contentTxt->text = value;
}

lt::Routine NotifyView::HideViewIE(float seconds) {
    co_await wait(seconds);
    HideView();
}

void NotifyView::BindWidgets(ViewWidgets& widgets) {
    BaseView::BindWidgets(widgets);
    contentTxt = BindText(widgets, "contentTxt");
    panel = lt::Ref<lt::Entity>(widgets.entity("noticePanel"));
    touchGap = widgets.distanceSetting("touchGap");
    longHeight = widgets.distanceSetting("longNoticeHeight");
    if (const lt::UiRect* rect = panel ? panel->getComponent<lt::UiRect>() : nullptr)
        shortHeight = rect->sizeDelta.y;
}

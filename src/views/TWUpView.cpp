#include "views/TWUpView.h"

void TWUpView::BindWidgets(ViewWidgets& widgets) {
    BaseView::BindWidgets(widgets);
    BindOperation(widgets, "HideView", [this] { HideView(); });
}

#include "views/FactoryView.h"

#include "platform/ui/UiText.h"
#include "views/ViewWidgets.h"

void FactoryView::SetLangText() {
    factoryTxt->text = Localized("TAB_FACTORY");
}

void FactoryView::BindWidgets(ViewWidgets& widgets) {
    BaseView::BindWidgets(widgets);
    factoryTxt = BindText(widgets, "factoryTxt");
}

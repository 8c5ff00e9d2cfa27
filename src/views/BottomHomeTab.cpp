/*
 * Switches between the three home screens: each choice plays the click sound, shows one screen,
 * hides the other two and gives the chosen tab its sprite. The first choice is made in onStart, so
 * BindWidgets, setUIManager and the creation of the audio holder have to come before the first
 * frame. The wallet labels are filled separately, by RefreshWallet.
 */
#include "views/BottomHomeTab.h"

#include "game/GameManager.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"
#include "views/AudioManager.h"
#include "views/FactoryView.h"
#include "views/HomeView.h"
#include "views/NumberFormat.h"
#include "views/StoreView.h"
#include "views/TutView.h"
#include "views/UIManager.h"
#include "views/ViewWidgets.h"

void BottomHomeTab::SetLangText() {
    factoryTxt->text = Localized("TAB_FACTORY");
    battleTxt->text = Localized("TAB_HOME");
    storeTxt->text = Localized("TAB_STORE");
}

void BottomHomeTab::ChooseFactory() {
    AudioManager::instance->btnClickSfx.play();
    ui().factoryView->ShowView();
    // Both other screens are hidden whichever was open, so no record of the previous tab is
    // needed.
    ui().homeView->HideView();
    ui().storeView->HideView();
    ShowTabs(true, false, false);
    // Tested on every visit, so ShowTut4 is called again each time for as long as finishTut4 is 0.
    if (ui().tutView->finishTut4 == 0) ui().tutView->ShowTut4();
}

void BottomHomeTab::ChooseHome() {
    AudioManager::instance->btnClickSfx.play();
    ui().factoryView->HideView();
    ui().homeView->ShowView();
    ui().storeView->HideView();
    ShowTabs(false, true, false);
}

void BottomHomeTab::ChooseStore() {
    AudioManager::instance->btnClickSfx.play();
    ui().factoryView->HideView();
    ui().homeView->HideView();
    ui().storeView->ShowView();
    ShowTabs(false, false, true);
}

void BottomHomeTab::RefreshWallet() {
    // The labels get the amounts as text, so a later change of gold or gems shows only after
    // another call.
    walletGoldTxt->text = FormatNumber(game().currentGold);
    walletGemTxt->text = FormatNumber(game().currentGem);
}

void BottomHomeTab::ShowTabs(bool factory, bool home, bool store) {
    factoryTab->sprite = factory ? tabOn : tabOff;
    homeTab->sprite = home ? tabOn : tabOff;
    storeTab->sprite = store ? tabOn : tabOff;
}

void BottomHomeTab::BindWidgets(ViewWidgets& widgets) {
    BaseView::BindWidgets(widgets);
    factoryTab = widgets.image("factoryTab");
    homeTab = widgets.image("homeTab");
    storeTab = widgets.image("storeTab");
    // These are sprite names, not widgets; ShowTabs assigns one of the two to each tab image.
    tabOn = widgets.spriteSetting("tabOn");
    tabOff = widgets.spriteSetting("tabOff");
    factoryTxt = BindText(widgets, "factoryTxt");
    battleTxt = BindText(widgets, "battleTxt");
    storeTxt = BindText(widgets, "storeTxt");
    walletGoldTxt = BindText(widgets, "walletGoldTxt");
    walletGemTxt = BindText(widgets, "walletGemTxt");
    BindOperation(widgets, "ChooseFactory", [this] { ChooseFactory(); });
    BindOperation(widgets, "ChooseHome", [this] { ChooseHome(); });
    BindOperation(widgets, "ChooseStore", [this] { ChooseStore(); });
}

/*
 * Runs the upgrade board of a battle: four tabs of upgrade rows and a bar with the turret's
 * attack, health and attack speed. BindWidgets comes first, as it hands over the HUD through which
 * the board reaches the game and registers its texts and row buttons. Choosing a tab then switches
 * the tab heads and panels, loads that tab's rows from its template and scrolls them to the top.
 * TabOf maps a category to the board's fields, so the same code serves all four tabs.
 */
#include "views/MainBoard.h"

#include "game/DataManager.h"
#include "game/GameManager.h"
#include "game/TurretControl.h"
#include "game/UpgradeItemIndex.h"
#include "platform/core/Assert.h"
#include "platform/core/Entity.h"
#include "platform/services/AsciiCase.h"
#include "platform/ui/FadeGroup.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiText.h"
#include "platform/ui/VerticalList.h"
#include "views/AudioManager.h"
#include "views/BaseView.h"
#include "views/NumberFormat.h"
#include "views/UpgradeItem.h"
#include "views/UpgradeItemCategory.h"
#include "views/UpgradeItemRows.h"
#include "views/ViewOperations.h"
#include "views/ViewWidgets.h"

namespace {

// The tabs in the order their panels are switched.
constexpr UpgradeItemModel::TYPE tabOrder[] = {UpgradeItemModel::TYPE::ATK, UpgradeItemModel::TYPE::HP,
                                               UpgradeItemModel::TYPE::COIN,
                                               UpgradeItemModel::TYPE::SATELLITE};

// A container's layout lives in its list; returning to the top is scrolling back to row 0.
void ReturnToTop(lt::Entity& container) {
    // A container without a list is left as it is.
    if (auto* list = container.getComponent<lt::VerticalList>()) list->scrollToTop();
}

} // namespace

// GameView::InitView makes these same two calls itself, so a step added here does not reach the
// start of a run through it.
void MainBoard::IniteView() {
    UpdateTextInBar();
    ClickAtkTab();
}

// The returned Tab refers to the board's own fields rather than copying them: BindTab assigns
// widgets through it and LoadTab fills the rows through it. The initialisers are positional, so
// they must keep the order of Tab's members.
MainBoard::Tab MainBoard::TabOf(UpgradeItemModel::TYPE type) {
    switch (type) {
    case UpgradeItemModel::TYPE::ATK:
        return {atkTabOn, atkTabOff, itemAttackObject, attackObjectRoot, attackView, attackItemList};
    case UpgradeItemModel::TYPE::HP:
        return {defenseTabOn, defenseTabOff, itemHpObject, hpObjectRoot, hpView, hpItemList};
    case UpgradeItemModel::TYPE::COIN:
        return {resourceTabOn,  resourceTabOff, itemResourceObject,
                coinObjectRoot, resourceView,   resourceItemList};
    // Satellites share the return below the switch, which also gives every path a result.
    case UpgradeItemModel::TYPE::SATELLITE:
        break;
    }
    return {alliesTabOn, alliesTabOff, itemAlliesObject, allieseObjectRoot, alliesView, allieseItemList};
}

// Choosing HP, for example, shows defenseTabOn and hides defenseTabOff, does the reverse for the
// other three tabs, and leaves hpView as the one visible panel. The rows are loaded on each
// selection, not just the first.
void MainBoard::SelectTab(UpgradeItemModel::TYPE chosen) {
    AudioManager::instance->btnClickSfx.play();
    for (UpgradeItemModel::TYPE type : tabOrder) {
        const Tab tab = TabOf(type);
        tab.on->setActive(type == chosen);
        tab.off->setActive(type != chosen);
    }
    for (UpgradeItemModel::TYPE type : tabOrder)
        ActiveView(TabOf(type).panel.get(), type == chosen);
    LoadTab(chosen);
    ReturnToTop(*TabOf(chosen).container);
}

void MainBoard::LoadTab(UpgradeItemModel::TYPE type) {
    const Tab tab = TabOf(type);
    tab.rowTemplate->owner = this; // the clones made from it share the owner
    // This must be read before Load, which fills the same list. It keeps the buttons from being
    // registered again each time the tab is reopened.
    const bool firstLoad = tab.rows.empty();
    UpgradeItemRows::Load(tab.rows, *tab.rowTemplate, *tab.container, UpgradeItemCategory::Of(type, game()));
    if (firstLoad) RegisterRows(type, tab.rows);
}

// Rows are named by category and index, "MainBoard.ATK.3", so a script can buy any of them.
void MainBoard::RegisterRows(UpgradeItemModel::TYPE type, const std::vector<lt::Ref<UpgradeItem>>& rows) {
    if (!hud_) return;
    const std::string prefix = "MainBoard." + std::string(UpgradeItemModel::TypeName(type)) + ".";
    // The number in the name is the item's own itemID, not its place in the loop, so skipping an
    // incomplete row does not shift the names of those after it.
    for (const lt::Ref<UpgradeItem>& row : rows)
        if (row && row->upgradeBtn && row->currentData)
            hud_->registerButton(prefix + std::to_string(row->currentData->itemID), *row->upgradeBtn);
}

void MainBoard::UpdateData(UpgradeItemModel::TYPE type) {
    // The Tab is a temporary, but its rows member refers to the board's list, so this reference
    // stays valid after the statement.
    const std::vector<lt::Ref<UpgradeItem>>& rows = TabOf(type).rows;
    if (rows.empty()) return; // a tab never opened has no rows to rewrite
    UpgradeItemRows::Refresh(rows, game().dataManager->ItemsOf(type));
}

void MainBoard::SetLangUpgradeText() {
    for (UpgradeItemModel::TYPE type : tabOrder)
        UpdateData(type);
}

void MainBoard::UpdateTextInBar() {
    // Without a turret the attack and health texts keep what they last showed; the attack speed
    // below comes from the upgrade data and is still written.
    if (const TurretControl* turret = game().turretController) {
        attackValueTxt->text = FormatNumber(turret->Attack());
        hpValueTxt->text = FormatNumber(turret->MaxHP());
    }
    const std::vector<UpgradeItemModel>& attack = game().dataManager->turretAttackUpgradeData;
    // The attack speed shown is the item itself, shots per second.
    const size_t attackSpeedItem = IndexOf(AtkItem::ATK_SPEED);
    // A catalogue too short to hold the attack speed item leaves the text unchanged instead of
    // being read past its end.
    if (attackSpeedItem < attack.size())
        attackSpeedValueTxt->text = FormatNumber(static_cast<float>(attack[attackSpeedItem].currentValue));
}

GameManager& MainBoard::game() const {
    LT_ASSERT(hud_, "the board was not handed the HUD at assembly");
    return hud_->game();
}

// A hidden panel is made transparent, not deactivated, so its touch flags must be cleared as well,
// or it could still take touches while invisible. A null group is ignored.
void MainBoard::ActiveView(lt::FadeGroup* group, bool isActive) {
    if (!group) return;
    group->alpha = isActive ? 1.0f : 0.0f;
    group->interactable = isActive;
    group->blocksTouches = isActive;
}

void MainBoard::BindWidgets(ViewWidgets& widgets, BaseView& hud) {
    hud_ = &hud;
    BindTab(widgets, UpgradeItemModel::TYPE::ATK, "atk");
    BindTab(widgets, UpgradeItemModel::TYPE::HP, "defense");
    BindTab(widgets, UpgradeItemModel::TYPE::COIN, "resource");
    BindTab(widgets, UpgradeItemModel::TYPE::SATELLITE, "allies");
    // Containers and panels are bound by full name because they do not follow the tab keys: the
    // "defense" tab uses hpObjectRoot and hpView, and the "resource" tab uses coinObjectRoot.
    attackObjectRoot = widgets.entity("attackObjectRoot");
    hpObjectRoot = widgets.entity("hpObjectRoot");
    coinObjectRoot = widgets.entity("coinObjectRoot");
    allieseObjectRoot = widgets.entity("allieseObjectRoot");
    attackView = widgets.fade("attackView");
    hpView = widgets.fade("hpView");
    resourceView = widgets.fade("resourceView");
    alliesView = widgets.fade("alliesView");
    for (auto [field, text] : {std::pair{"attackValueTxt", &attackValueTxt},
                               {"hpValueTxt", &hpValueTxt},
                               {"attackSpeedValueTxt", &attackSpeedValueTxt}}) {
        *text = widgets.text(field);
        // The HUD gets each text under its bare field name, so these names share the HUD's own set
        // and should differ from those GameView binds.
        hud.registerText(field, **text);
    }
    ViewOperations& operations = widgets.operations();
    // These go straight to the operation registry, so the "MainBoard." prefix is written out, and
    // a layout button has to name the operation in exactly this form.
    operations.add("MainBoard.ClickAtkTab", [this] { ClickAtkTab(); });
    operations.add("MainBoard.ClickDefenseTab", [this] { ClickDefenseTab(); });
    operations.add("MainBoard.ClickResourceTab", [this] { ClickResourceTab(); });
    operations.add("MainBoard.ClickAlliesTab", [this] { ClickAlliesTab(); });
}

// A tab's looks and row template; key is the prefix of its widgets' names ("atkTabOn", "atkRowName")
// and, capitalised, of its template's operation ("MainBoard.ProcessAtkRow").
void MainBoard::BindTab(ViewWidgets& widgets, UpgradeItemModel::TYPE type, const std::string& key) {
    const Tab tab = TabOf(type);
    tab.on = widgets.entity(key + "TabOn");
    tab.off = widgets.entity(key + "TabOff");
    auto& row = widgets.entity(key + "Row").addComponent<UpgradeItem>();
    // The type marks the row as one of the battle board; the factory's templates use FACTORY
    // instead.
    row.type = UpgradeItem::TYPE::IN_GAME;
    row.itemName = widgets.text(key + "RowName");
    row.currentValueTxt = widgets.text(key + "RowCurrent");
    row.nextValueTxt = widgets.text(key + "RowNext");
    row.priceUpdateTxt = widgets.text(key + "RowPrice");
    row.upgradeBtn = widgets.button(key + "RowBtn");
    row.AdoptOwnWidgets();
    tab.rowTemplate = row;
    // The template is row 0 of its tab; its clones bind their buttons to themselves.
    std::string capitalised = key;
    // Just the first letter changes, so "defense" gives "MainBoard.ProcessDefenseRow". The key
    // must not be empty.
    capitalised[0] = lt::asciiUpper(capitalised[0]);
    // The operation holds its own Ref to the template, because the local names row and tab are
    // gone by the time a button runs it.
    widgets.operations().add("MainBoard.Process" + capitalised + "Row",
                             [template_ = lt::Ref<UpgradeItem>(row)] { template_->ProcessUpgradeItem(); });
}

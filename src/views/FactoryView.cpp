/*
 * Runs the four tabs of the upgrade screen, attack, defense, resource and allies, with the same
 * code for each. TabOf maps an upgrade type to that tab's widgets and rows, and UnlocksOf maps it
 * to the sets on sale, the level reached and its save key. BindWidgets must fill the references
 * first; after that SelectTab switches the panels, and LoadTab fills the rows, registers them by
 * name and fits the list around the unlock panel. Unlock takes the price, raises and stores the
 * level, then calls LoadTab again so that the tab reflects it.
 */
#include "views/FactoryView.h"

#include "battle/TurretController.h"
#include "game/ConfigManager.h"
#include "game/DataManager.h"
#include "game/GameManager.h"
#include "game/ItemLock.h"
#include "game/SavedProgress.h"
#include "game/TextId.h"
#include "game/UpgradeItemIndex.h"
#include "platform/core/Entity.h"
#include "platform/core/Scene.h"
#include "platform/ui/FadeGroup.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiRect.h"
#include "platform/ui/UiText.h"
#include "views/AudioManager.h"
#include "views/MainBoard.h"
#include "views/NumberFormat.h"
#include "views/UIManager.h"
#include "views/UpgradeItem.h"
#include "views/UpgradeItemCategory.h"
#include "views/UpgradeItemRows.h"
#include "views/ViewWidgets.h"

#include <algorithm>

// The layout names of one tab's widgets; the parts of its row template are named with
// rowPrefix ("attackItemName", "attackUpgradeBtn").
struct FactoryView::TabNames {
    UpgradeItemModel::TYPE type;
    const char* on;
    const char* off;
    const char* panel;
    const char* rowTemplate;
    const char* container;
    const char* rowPrefix;
    // Operation names are given here without the view's name, which BindOperation puts in front.
    const char* rowOperation;
    const char* unlockName;
    const char* unlockDes;
    const char* unlockPrice;
    const char* unlockText;
    const char* unlockOperation;
    const char* clickOperation;
};

namespace {

using TYPE = UpgradeItemModel::TYPE;

// The tabs in the order their panels are switched.
constexpr TYPE tabOrder[] = {TYPE::ATK, TYPE::HP, TYPE::COIN, TYPE::SATELLITE};

// The enum value itself is the index, so registeredRows_ needs a slot for each type's value.
size_t IndexOf(TYPE type) {
    return static_cast<size_t>(type);
}

// SetActive and SetText pass over empty references, so the tab code needs no check of its own for
// each widget.
void SetActive(const lt::Ref<lt::Entity>& entity, bool active) {
    if (entity) entity->setActive(active);
}

void SetText(const lt::Ref<lt::UiText>& label, std::string value) {
    if (label) label->text = std::move(value);
}

} // namespace

void FactoryView::InitView() {
    attackItemList.clear();
    hpItemList.clear();
    resourceItemList.clear();
    alliesItemList.clear();
    // The counters must fall back together with the lists. If five rows had been registered and
    // the list were refilled with five new ones, a counter still at 5 would make RegisterRows skip
    // them all, and the names would keep pointing at the old rows.
    std::fill(std::begin(registeredRows_), std::end(registeredRows_), 0);
    ClickAtkTab();
    UpdateTextInBar();
}

void FactoryView::SetLangText() {
    SetText(factoryTxt, Localized(TextIdName(TextId::TAB_FACTORY)));
}

void FactoryView::SetLangUpgradeText() {
    // Goes through all four tabs, not just the open one, so the hidden ones change language too.
    for (TYPE type : tabOrder)
        ShowUnlock(type);
    for (TYPE type : tabOrder)
        UpdateData(type);
}

// A Tab holds references to this view's fields, not copies: BindTab assigns the widgets through
// it, and LoadTab fills the view's own row list through tab.rows. A new widget has to be added at
// the same position in each of the four lists.
FactoryView::Tab FactoryView::TabOf(TYPE type) {
    switch (type) {
    case TYPE::ATK:
        return {atkTabOn,       atkTabOff,     attackView,   itemAttackObject, attackObjectRoot,
                attackItemList, unlockAtkName, unlockAtkDes, unlockAtkPrice,   unlockAtkText};
    case TYPE::HP:
        return {defenseTabOn, defenseTabOff, hpView,      itemHpObject,  hpObjectRoot,
                hpItemList,   unlockHpName,  unlockHpDes, unlockHpPrice, unlockHpText};
    case TYPE::COIN:
        return {resourceTabOn,       resourceTabOff,    resourceView,       itemResourceObject,
                coinObjectRoot,      resourceItemList,  unlockResourceName, unlockResourceDes,
                unlockResourcePrice, unlockResourceText};
    // The allies tab is returned after the switch, so every path ends in a return; a value without
    // a case would get the allies tab as well.
    case TYPE::SATELLITE:
        break;
    }
    return {alliesTabOn,    alliesTabOff,     alliesView,      itemAlliesObject,  alliesObjectRoot,
            alliesItemList, unlockAlliesName, unlockAlliesDes, unlockAlliesPrice, unlockAlliesText};
}

// The level in the result refers to the game controller's own counter. Assigning to it in Unlock
// changes the game state, even though the Unlocks object there is const.
FactoryView::Unlocks FactoryView::UnlocksOf(TYPE type) const {
    const TurretLockConfig& sets = game().configManager->turretLockConfig;
    switch (type) {
    case TYPE::ATK:
        return {sets.ATK, game().turretUnlockAtkLevel, SavedProgress::Key::TurretUnlockAtkLevel};
    case TYPE::HP:
        return {sets.DEFENSE, game().turretUnlockHpLevel, SavedProgress::Key::TurretUnlockHpLevel};
    case TYPE::COIN:
        return {sets.RESOURCE, game().turretUnlockResourceLevel,
                SavedProgress::Key::TurretUnlockResourceLevel};
    case TYPE::SATELLITE:
        break;
    }
    return {sets.ALLIES, game().turretUnlockAlliesLevel, SavedProgress::Key::TurretUnlockAlliesLevel};
}

size_t FactoryView::NextSet(const Unlocks& unlocks) {
    // The level is the index of the last set unlocked, and set 0 is never offered. Levels -1 and 0
    // both give 1, and level 2 gives 3; with four sets, level 3 gives 4, which is past the end and
    // means that nothing is left to buy. Callers must compare the result with the number of sets
    // before indexing.
    return static_cast<size_t>(std::max(unlocks.level, 0)) + 1;
}

void FactoryView::SelectTab(TYPE chosen) {
    AudioManager::instance->btnClickSfx.play();
    for (TYPE type : tabOrder) {
        const Tab tab = TabOf(type);
        SetActive(tab.on, type == chosen);
        SetActive(tab.off, type != chosen);
    }
    for (TYPE type : tabOrder)
        ActiveView(TabOf(type).panel.get(), type == chosen);
    // Loading on every selection, not once, brings in whatever changed while the tab was closed.
    LoadTab(chosen);
}

void FactoryView::LoadTab(TYPE type) {
    const Tab tab = TabOf(type);
    // Without a template or a container there is nothing to build rows from or put them in, so the
    // unlock panel is left alone too.
    if (!tab.rowTemplate || !tab.container) return;
    UpgradeItemRows::Load(tab.rows, *tab.rowTemplate, *tab.container, UpgradeItemCategory::Of(type, game()));
    // Has to follow Load, because it names the rows that Load left in the list.
    RegisterRows(type);
    const Unlocks unlocks = UnlocksOf(type);
    // The unlock panel is the parent of the set's name.
    const bool offered = NextSet(unlocks) < unlocks.sets.size();
    if (lt::Entity* panel = tab.unlockName ? tab.unlockName->entity().parent() : nullptr)
        panel->setActive(offered);
    FitList(tab, offered);
    ShowUnlock(type);
}

// With every set unlocked the panel is gone, and the list reaches down into its room.
void FactoryView::FitList(const Tab& tab, bool panelShown) {
    lt::UiRect* rect = tab.container->getComponent<lt::UiRect>();
    if (!rect) return;
    // try_emplace stores the height only on the first call for a container and afterwards returns
    // the stored one. Reading sizeDelta.y each time would pick up the stretched value once the
    // panel had gone. The first call must therefore come while the rectangle still has its layout
    // height.
    const float withPanel = listHeights_.try_emplace(tab.container.get(), rect->sizeDelta.y).first->second;
    // The stretched height is the negated anchored position: a list at y -640 gets a sizeDelta.y
    // of 640.
    rect->sizeDelta.y = panelShown ? withPanel : -rect->anchoredPosition.y;
}

void FactoryView::UpdateData(TYPE type) {
    // Works on the rows already in the list; a tab not loaded since InitView has none to refresh.
    UpgradeItemRows::Refresh(TabOf(type).rows, game().dataManager->ItemsOf(type));
}

// Lists lay their rows out on every walk of the widget tree, so new texts need no rebuild.
void FactoryView::ShowUnlock(TYPE type) {
    const Unlocks unlocks = UnlocksOf(type);
    const size_t next = NextSet(unlocks);
    // Leaves the old texts in place when no set remains, as LoadTab has hidden their panel; it
    // also guards the index below.
    if (next >= unlocks.sets.size()) return;
    const Tab tab = TabOf(type);
    const ItemLock& set = unlocks.sets[next];
    // The first entry of the set supplies the text identifiers: "ABC" would give "ABC_SET_NAME"
    // and "ABC_SET_DES". With an empty attSet the name and description stay as they were, while
    // the price is still updated.
    if (!set.attSet.empty()) {
        SetText(tab.unlockName, Localized(set.attSet.front() + "_SET_NAME"));
        SetText(tab.unlockDes, Localized(set.attSet.front() + "_SET_DES"));
    }
    SetText(tab.unlockPrice, FormatNumber(set.unlockPrice));
    SetText(tab.unlockText, Localized(TextIdName(TextId::UNLOCK)));
}

void FactoryView::Unlock(TYPE type) {
    const Unlocks unlocks = UnlocksOf(type);
    const size_t next = NextSet(unlocks);
    if (next >= unlocks.sets.size()) return; // the panel is hidden; nothing is left to buy
    const int32_t price = unlocks.sets[next].unlockPrice;
    // Gold equal to the price is enough: at a price of 500, 500 buys the set and 499 brings up the
    // notice and changes nothing.
    if (game().currentGold < price) {
        ui().ShowNotice(TextIdName(TextId::ALERT_LACK_GOLD));
        return;
    }
    AudioManager::instance->upgradeSfx.play();
    const SavedProgress progress = SavedProgress::Of(scene());
    // The payment, the new level and its stored copy are grouped in one transaction, because a
    // payment without its set, or a set without its payment, would be wrong progress.
    progress.Transaction([&] {
        game().SubGold(price);
        unlocks.level = static_cast<int32_t>(next);
        progress.StoreInt(unlocks.key, unlocks.level);
    });
    // Runs after the level has changed, so UnlocksOf now yields the following set for the panel,
    // or none, in which case the panel goes and the list grows.
    LoadTab(type);
}

// The factory is open between runs, where the turret still holds the last run's stats: the bar
// shows what the next run starts with, the upgrades' values now.
void FactoryView::UpdateTextInBar() {
    const DataManager& data = *game().dataManager;
    const auto value = [](const std::vector<UpgradeItemModel>& list, size_t index) {
        // The index is not checked, so the upgrade lists must be filled before the bar is updated.
        return static_cast<float>(list[index].currentValue);
    };
    const std::vector<UpgradeItemModel>& attack = data.turretAttackUpgradeData;
    const std::vector<UpgradeItemModel>& hp = data.turretHpUpgradeData;
    SetText(attackValueTxt, FormatNumber(value(attack, IndexOf(AtkItem::ATK))));
    // Health alone is converted, from the upgrade's value to the turret's maximum; attack and
    // attack speed are shown as they are.
    SetText(hpValueTxt, FormatNumber(TurretController::HPMaxFor(value(hp, IndexOf(HpItem::HP)))));
    SetText(attackSpeedValueTxt, FormatNumber(value(attack, IndexOf(AtkItem::ATK_SPEED))));
}

void FactoryView::ActiveView(lt::FadeGroup* group, bool isActive) {
    MainBoard::ActiveView(group, isActive);
}

void FactoryView::RegisterRows(TYPE type) {
    const std::vector<lt::Ref<UpgradeItem>>& rows = TabOf(type).rows;
    // A reference, so the loop's progress is kept between calls. Only rows added since the last
    // call are registered; going over the earlier ones again would append their buttons twice, as
    // registerButton does not look for duplicates.
    size_t& registered = registeredRows_[IndexOf(type)];
    for (; registered < rows.size(); ++registered) {
        UpgradeItem* row = rows[registered].get();
        // A missing row still uses up its number, so the names of later rows match their positions
        // in the list.
        if (!row) continue;
        // The number counts from 0: for a type named "X" the third row is "X.2", its button has
        // the view's name in front, and its price text is "X.2.priceUpdateTxt".
        const std::string name =
            std::string(UpgradeItemModel::TypeName(type)) + "." + std::to_string(registered);
        if (row->upgradeBtn) registerButton(std::string(ViewName()) + "." + name, *row->upgradeBtn);
        for (auto [part, text] : {std::pair{"itemName", row->itemName},
                                  {"currentValueTxt", row->currentValueTxt},
                                  {"nextValueTxt", row->nextValueTxt},
                                  {"priceUpdateTxt", row->priceUpdateTxt}})
            if (text) registerText(name + "." + part, *text);
    }
}

void FactoryView::BindWidgets(ViewWidgets& widgets) {
    // The values follow the member order of TabNames. Nearly all are plain strings, so two swapped
    // by mistake would still compile and bind the wrong widgets.
    static constexpr TabNames tabs[] = {
        {TYPE::ATK, "atkTabOn", "atkTabOff", "attackView", "itemAttackObject", "attackObjectRoot", "attack",
         "UpgradeAttackRow", "unlockAtkName", "unlockAtkDes", "unlockAtkPrice", "unlockAtkText", "UnlockAtk",
         "ClickAtkTab"},
        {TYPE::HP, "defenseTabOn", "defenseTabOff", "hpView", "itemHpObject", "hpObjectRoot", "hp",
         "UpgradeHpRow", "unlockHpName", "unlockHpDes", "unlockHpPrice", "unlockHpText", "UnlockHp",
         "ClickDefenseTab"},
        {TYPE::COIN, "resourceTabOn", "resourceTabOff", "resourceView", "itemResourceObject",
         "coinObjectRoot", "resource", "UpgradeResourceRow", "unlockResourceName", "unlockResourceDes",
         "unlockResourcePrice", "unlockResourceText", "UnlockResource", "ClickResourceTab"},
        {TYPE::SATELLITE, "alliesTabOn", "alliesTabOff", "alliesView", "itemAlliesObject", "alliesObjectRoot",
         "allies", "UpgradeAlliesRow", "unlockAlliesName", "unlockAlliesDes", "unlockAlliesPrice",
         "unlockAlliesText", "UnlockAllies", "ClickAlliesTab"},
    };
    BaseView::BindWidgets(widgets);
    for (const TabNames& names : tabs)
        BindTab(widgets, names);
    attackValueTxt = BindText(widgets, "attackValueTxt");
    hpValueTxt = BindText(widgets, "hpValueTxt");
    attackSpeedValueTxt = BindText(widgets, "attackSpeedValueTxt");
    factoryTxt = BindText(widgets, "factoryTxt");
}

void FactoryView::BindTab(ViewWidgets& widgets, const TabNames& names) {
    // The object is const but its members are references, so these assignments land in the view's
    // fields.
    const Tab tab = TabOf(names.type);
    tab.on = widgets.entity(names.on);
    tab.off = widgets.entity(names.off);
    tab.panel = widgets.fade(names.panel);
    tab.container = widgets.entity(names.container);
    tab.unlockName = BindText(widgets, names.unlockName);
    tab.unlockDes = BindText(widgets, names.unlockDes);
    tab.unlockPrice = BindText(widgets, names.unlockPrice);
    tab.unlockText = BindText(widgets, names.unlockText);

    // Filled before it joins its entity, so the row binds its button to itself on creation.
    const std::string prefix = names.rowPrefix;
    UpgradeItem row;
    row.type = UpgradeItem::TYPE::FACTORY;
    row.itemName = widgets.text(prefix + "ItemName");
    row.currentValueTxt = widgets.text(prefix + "CurrentValueTxt");
    row.nextValueTxt = widgets.text(prefix + "NextValueTxt");
    row.priceUpdateTxt = widgets.text(prefix + "PriceUpdateTxt");
    row.upgradeBtn = widgets.button(prefix + "UpgradeBtn");
    row.owner = this;
    tab.rowTemplate = widgets.entity(names.rowTemplate).addComponent<UpgradeItem>(row);

    const TYPE type = names.type;
    // The lambda keeps its own reference to the template, since tab is a local that ends with this
    // call, and tests it at each press.
    BindOperation(widgets, names.rowOperation, [rowTemplate = tab.rowTemplate] {
        if (rowTemplate) rowTemplate->ProcessUpgradeItem();
    });
    // Capturing the type instead of the Tab makes each press look up the current widgets and
    // unlock level.
    BindOperation(widgets, names.unlockOperation, [this, type] { Unlock(type); });
    BindOperation(widgets, names.clickOperation, [this, type] { SelectTab(type); });
}

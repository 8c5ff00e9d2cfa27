#include "views/FactoryView.h"

#include "battle/TurretController.h"
#include "game/DataManager.h"
#include "game/GameManager.h"
#include "game/ItemLock.h"
#include "platform/core/Entity.h"
#include "platform/core/Scene.h"
#include "platform/services/Preferences.h"
#include "platform/ui/FadeGroup.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiText.h"
#include "views/AudioManager.h"
#include "views/MainBoard.h"
#include "views/NumberFormat.h"
#include "views/UIManager.h"
#include "views/UpgradeItem.h"
#include "views/UpgradeItemCategory.h"
#include "views/UpgradeItemRows.h"
#include "views/ViewWidgets.h"

#include <cctype>

namespace {

using TYPE = UpgradeItemModel::TYPE;

// The tabs in the order their panels are switched.
constexpr TYPE tabOrder[] = {TYPE::ATK, TYPE::HP, TYPE::COIN, TYPE::SATELLITE};

// The attack speed of the stats bar is attack item 2, shots per second.
constexpr size_t attackSpeedItem = 2;

} // namespace

void FactoryView::InitView() {
    for (TYPE type : tabOrder)
        TabOf(type).rows.clear();
    ClickAtkTab();
    UpdateTextInBar();
}

void FactoryView::SetLangText() {
    factoryTxt->text = Localized("TAB_FACTORY");
}

void FactoryView::SetLangUpgradeText() {
    for (TYPE type : tabOrder)
        ShowUnlock(type);
    for (TYPE type : tabOrder)
        UpdateData(type);
}

FactoryView::Tab FactoryView::TabOf(TYPE type) {
    switch (type) {
    case TYPE::ATK:
        return {atkTabOn,
                atkTabOff,
                attackView,
                itemAttackObject,
                attackObjectRoot,
                attackItemList,
                unlockAtkName,
                unlockAtkDes,
                unlockAtkPrice,
                unlockAtkText,
                &GameManager::turretUnlockAtkLevel,
                "TurretUnlockAtkLevel"};
    case TYPE::HP:
        return {defenseTabOn,
                defenseTabOff,
                hpView,
                itemHpObject,
                hpObjectRoot,
                hpItemList,
                unlockHpName,
                unlockHpDes,
                unlockHpPrice,
                unlockHpText,
                &GameManager::turretUnlockHpLevel,
                "TurretUnlockHpLevel"};
    case TYPE::COIN:
        return {resourceTabOn,
                resourceTabOff,
                resourceView,
                itemResourceObject,
                coinObjectRoot,
                resourceItemList,
                unlockResourceName,
                unlockResourceDes,
                unlockResourcePrice,
                unlockResourceText,
                &GameManager::turretUnlockResourceLevel,
                "TurretUnlockResourceLevel"};
    case TYPE::SATELLITE:
        break;
    }
    return {alliesTabOn,
            alliesTabOff,
            alliesView,
            itemAlliesObject,
            alliesObjectRoot,
            alliesItemList,
            unlockAlliesName,
            unlockAlliesDes,
            unlockAlliesPrice,
            unlockAlliesText,
            &GameManager::turretUnlockAlliesLevel,
            "TurretUnlockAlliesLevel"};
}

void FactoryView::SelectTab(TYPE chosen) {
    AudioManager::instance->btnClickSfx.play();
    for (TYPE type : tabOrder) {
        const Tab tab = TabOf(type);
        tab.on->setActive(type == chosen);
        tab.off->setActive(type != chosen);
    }
    for (TYPE type : tabOrder)
        MainBoard::ActiveView(TabOf(type).panel.get(), type == chosen);
    LoadTab(chosen);
}

// The unlock panel is the parent of the set's name; once every set is unlocked it goes.
void FactoryView::LoadTab(TYPE type) {
    const Tab tab = TabOf(type);
    tab.rowTemplate->owner = this;
    const bool firstLoad = tab.rows.empty();
    const UpgradeItemCategory category = UpgradeItemCategory::Of(type, *GameManager::instance);
    UpgradeItemRows::Load(tab.rows, *tab.rowTemplate, *tab.container, category);
    if (firstLoad) RegisterRows(tab.rows);
    if (static_cast<size_t>(category.unlockLevel) + 1 >= category.sets.size())
        tab.unlockName->entity().parent()->setActive(false);
    else
        ShowUnlock(type);
}

// A set without names has no texts to show; its price and the caption still do. The layout of
// the tab is rebuilt every time the widget tree is walked, so sizes follow the new texts.
void FactoryView::ShowUnlock(TYPE type) {
    const Tab tab = TabOf(type);
    const UpgradeItemCategory category = UpgradeItemCategory::Of(type, *GameManager::instance);
    const size_t next = static_cast<size_t>(category.unlockLevel) + 1;
    if (next >= category.sets.size()) return;
    const ItemLock& set = category.sets[next];
    if (!set.attSet.empty()) {
        tab.unlockName->text = Localized(set.attSet.front() + "_SET_NAME");
        tab.unlockDes->text = Localized(set.attSet.front() + "_SET_DES");
    }
    tab.unlockPrice->text = FormatNumber(set.unlockPrice);
    tab.unlockText->text = Localized("UNLOCK");
}

void FactoryView::Unlock(TYPE type) {
    const Tab tab = TabOf(type);
    GameManager& game = *GameManager::instance;
    const UpgradeItemCategory category = UpgradeItemCategory::Of(type, game);
    const size_t next = static_cast<size_t>(category.unlockLevel) + 1;
    if (next >= category.sets.size()) return; // every set is unlocked already
    const int32_t price = category.sets[next].unlockPrice;
    if (game.currentGold < price) {
        ui().ShowNotice("ALERT_LACK_GOLD");
        return;
    }
    AudioManager::instance->upgradeSfx.play();
    game.SubGold(price);
    game.*tab.unlockLevel += 1;
    scene().services().prefs->setInt(tab.unlockKey, game.*tab.unlockLevel);
    LoadTab(type);
}

void FactoryView::UpdateData(TYPE type) {
    UpgradeItemRows::Refresh(TabOf(type).rows, GameManager::instance->dataManager->ItemsOf(type));
}

void FactoryView::UpdateTextInBar() {
    GameManager& game = *GameManager::instance;
    if (const auto* turret = dynamic_cast<const TurretController*>(game.turretController)) {
        attackValueTxt->text = FormatNumber(turret->attack);
        hpValueTxt->text = FormatNumber(turret->HPMax);
    }
    const std::vector<UpgradeItemModel>& attack = game.dataManager->turretAttackUpgradeData;
    if (attackSpeedItem < attack.size())
        attackSpeedValueTxt->text = FormatNumber(static_cast<float>(attack[attackSpeedItem].currentValue));
}

void FactoryView::RegisterRows(const std::vector<lt::Ref<UpgradeItem>>& rows) {
    for (const lt::Ref<UpgradeItem>& row : rows)
        if (row && row->upgradeBtn && row->currentData)
            registerButton("FactoryItem." + row->currentData->nameID, *row->upgradeBtn);
}

void FactoryView::BindWidgets(ViewWidgets& widgets) {
    BaseView::BindWidgets(widgets);
    BindTab(widgets, TYPE::ATK, "atk", "Atk");
    BindTab(widgets, TYPE::HP, "defense", "Hp");
    BindTab(widgets, TYPE::COIN, "resource", "Resource");
    BindTab(widgets, TYPE::SATELLITE, "allies", "Allies");
    attackView = widgets.fade("attackView");
    hpView = widgets.fade("hpView");
    resourceView = widgets.fade("resourceView");
    alliesView = widgets.fade("alliesView");
    attackObjectRoot = widgets.entity("attackObjectRoot");
    hpObjectRoot = widgets.entity("hpObjectRoot");
    coinObjectRoot = widgets.entity("coinObjectRoot");
    alliesObjectRoot = widgets.entity("alliesObjectRoot");
    attackValueTxt = BindText(widgets, "attackValueTxt");
    hpValueTxt = BindText(widgets, "hpValueTxt");
    attackSpeedValueTxt = BindText(widgets, "attackSpeedValueTxt");
    factoryTxt = BindText(widgets, "factoryTxt");
    BindOperation(widgets, "ClickAtkTab", [this] { ClickAtkTab(); });
    BindOperation(widgets, "ClickDefenseTab", [this] { ClickDefenseTab(); });
    BindOperation(widgets, "ClickResourceTab", [this] { ClickResourceTab(); });
    BindOperation(widgets, "ClickAlliesTab", [this] { ClickAlliesTab(); });
    BindOperation(widgets, "UnlockAtk", [this] { UnlockAtk(); });
    BindOperation(widgets, "UnlockHp", [this] { UnlockHp(); });
    BindOperation(widgets, "UnlockResource", [this] { UnlockResource(); });
    BindOperation(widgets, "UnlockAllies", [this] { UnlockAllies(); });
}

// A tab's looks, unlock panel and row template; key prefixes the names of its looks and row
// ("atkTabOn", "atkRowName") and, capitalised, its template's operation ("FactoryView.ProcessAtkRow");
// unlockKey names its unlock panel's texts ("unlockAtkName").
void FactoryView::BindTab(ViewWidgets& widgets, TYPE type, const std::string& key,
                          const std::string& unlockKey) {
    const Tab tab = TabOf(type);
    tab.on = widgets.entity(key + "TabOn");
    tab.off = widgets.entity(key + "TabOff");
    tab.unlockName = BindText(widgets, "unlock" + unlockKey + "Name");
    tab.unlockDes = BindText(widgets, "unlock" + unlockKey + "Des");
    tab.unlockPrice = BindText(widgets, "unlock" + unlockKey + "Price");
    tab.unlockText = BindText(widgets, "unlock" + unlockKey + "Text");
    auto& row = widgets.entity(key + "Row").addComponent<UpgradeItem>();
    row.type = UpgradeItem::TYPE::FACTORY;
    row.itemName = widgets.text(key + "RowName");
    row.currentValueTxt = widgets.text(key + "RowCurrent");
    row.nextValueTxt = widgets.text(key + "RowNext");
    row.priceUpdateTxt = widgets.text(key + "RowPrice");
    row.upgradeBtn = widgets.button(key + "RowBtn");
    row.AdoptOwnWidgets();
    tab.rowTemplate = row;
    std::string capitalised = key;
    capitalised[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(capitalised[0])));
    BindOperation(widgets, "Process" + capitalised + "Row",
                  [template_ = lt::Ref<UpgradeItem>(row)] { template_->ProcessUpgradeItem(); });
}

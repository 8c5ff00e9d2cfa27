#pragma once

#include "game/UpgradeItemModel.h"
#include "views/BaseView.h"
#include "views/UpgradeItemOwner.h"

#include <cstdint>
#include <string>
#include <vector>

namespace lt {
class Entity;
class FadeGroup;
class UiText;
} // namespace lt

class GameManager;
class UpgradeItem;

// The factory screen of the tab bar: gold buys permanent upgrade levels on the same four
// tabs as the in-run board, and each tab's unlock panel sells the next attribute set of its
// category, whose upgrades then appear here and on the board. A stats bar repeats the turret's
// attack, maximum health and attack speed.
class FactoryView : public lt::Cloneable<FactoryView, BaseView>, public UpgradeItemOwner {
public:
    lt::Ref<lt::Entity> atkTabOn, atkTabOff, defenseTabOn, defenseTabOff;
    lt::Ref<lt::Entity> resourceTabOn, resourceTabOff, alliesTabOn, alliesTabOff;
    lt::Ref<lt::FadeGroup> attackView, hpView, resourceView, alliesView;
    lt::Ref<UpgradeItem> itemAttackObject, itemHpObject, itemResourceObject, itemAlliesObject;
    lt::Ref<lt::Entity> attackObjectRoot, hpObjectRoot, coinObjectRoot, alliesObjectRoot;
    std::vector<lt::Ref<UpgradeItem>> attackItemList, hpItemList, resourceItemList, alliesItemList;
    lt::Ref<lt::UiText> unlockAtkName, unlockAtkDes, unlockAtkPrice, unlockAtkText;
    lt::Ref<lt::UiText> unlockHpName, unlockHpDes, unlockHpPrice, unlockHpText;
    lt::Ref<lt::UiText> unlockResourceName, unlockResourceDes, unlockResourcePrice, unlockResourceText;
    lt::Ref<lt::UiText> unlockAlliesName, unlockAlliesDes, unlockAlliesPrice, unlockAlliesText;
    lt::Ref<lt::UiText> attackValueTxt, hpValueTxt, attackSpeedValueTxt;
    lt::Ref<lt::UiText> factoryTxt;

    // First frame: the attack tab's rows are built at once, the others on their first selection.
    void onStart() override { InitView(); }
    void onUpdate() override {}
    void InitView() override;
    void SetLangText() override;
    // After a language change: the unlock panels, then every created row.
    void SetLangUpgradeText();

    void ClickAtkTab() { SelectTab(UpgradeItemModel::TYPE::ATK); }
    void ClickDefenseTab() { SelectTab(UpgradeItemModel::TYPE::HP); }
    void ClickResourceTab() { SelectTab(UpgradeItemModel::TYPE::COIN); }
    void ClickAlliesTab() { SelectTab(UpgradeItemModel::TYPE::SATELLITE); }
    void LoadAttackItem() { LoadTab(UpgradeItemModel::TYPE::ATK); }
    void LoadHpItem() { LoadTab(UpgradeItemModel::TYPE::HP); }
    void LoadResourceItem() { LoadTab(UpgradeItemModel::TYPE::COIN); }
    void LoadAlliesItem() { LoadTab(UpgradeItemModel::TYPE::SATELLITE); }
    void ShowUnlockAtk() { ShowUnlock(UpgradeItemModel::TYPE::ATK); }
    void ShowUnlockHp() { ShowUnlock(UpgradeItemModel::TYPE::HP); }
    void ShowUnlockResource() { ShowUnlock(UpgradeItemModel::TYPE::COIN); }
    void ShowUnlockAllies() { ShowUnlock(UpgradeItemModel::TYPE::SATELLITE); }
    void UnlockAtk() { Unlock(UpgradeItemModel::TYPE::ATK); }
    void UnlockHp() { Unlock(UpgradeItemModel::TYPE::HP); }
    void UnlockResource() { Unlock(UpgradeItemModel::TYPE::COIN); }
    void UnlockAllies() { Unlock(UpgradeItemModel::TYPE::SATELLITE); }
    void UpdateAttackData() { UpdateData(UpgradeItemModel::TYPE::ATK); }
    void UpdateHpData() { UpdateData(UpgradeItemModel::TYPE::HP); }
    void UpdateResourceData() { UpdateData(UpgradeItemModel::TYPE::COIN); }
    void UpdateAlliesData() { UpdateData(UpgradeItemModel::TYPE::SATELLITE); }
    void UpdateTextInBar() override;

    std::string_view ViewName() const override { return "FactoryView"; }
    void BindWidgets(ViewWidgets& widgets) override;

private:
    struct Tab {
        lt::Ref<lt::Entity>& on;
        lt::Ref<lt::Entity>& off;
        lt::Ref<lt::FadeGroup>& panel;
        lt::Ref<UpgradeItem>& rowTemplate;
        lt::Ref<lt::Entity>& container;
        std::vector<lt::Ref<UpgradeItem>>& rows;
        lt::Ref<lt::UiText>& unlockName;
        lt::Ref<lt::UiText>& unlockDes;
        lt::Ref<lt::UiText>& unlockPrice;
        lt::Ref<lt::UiText>& unlockText;
        int32_t GameManager::*unlockLevel;
        const char* unlockKey; // where the unlock level is stored
    };
    Tab TabOf(UpgradeItemModel::TYPE type);
    void SelectTab(UpgradeItemModel::TYPE chosen);
    void LoadTab(UpgradeItemModel::TYPE type);
    void ShowUnlock(UpgradeItemModel::TYPE type);
    void Unlock(UpgradeItemModel::TYPE type);
    void UpdateData(UpgradeItemModel::TYPE type);
    void BindTab(ViewWidgets& widgets, UpgradeItemModel::TYPE type, const std::string& key,
                 const std::string& unlockKey);
    void RegisterRows(const std::vector<lt::Ref<UpgradeItem>>& rows);
};

#pragma once

#include "game/UpgradeItemModel.h"
#include "platform/core/Ref.h"
#include "views/BaseView.h"
#include "views/UpgradeItemOwner.h"

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace lt {
class Entity;
class FadeGroup;
class UiText;
} // namespace lt

class UpgradeItem;
struct ItemLock;

// The factory: gold buys permanent upgrade levels and unlocks attribute sets. Four tabs
// (attack, defence, resource, allies) list the rows of the unlocked sets, and each tab's unlock
// panel offers the next set of its category. A stats bar repeats the turret's attack, maximum
// health and attack speed.
class FactoryView : public lt::Cloneable<FactoryView, BaseView>, public UpgradeItemOwner {
public:
    lt::Ref<lt::Entity> atkTabOn, atkTabOff, defenseTabOn, defenseTabOff;
    lt::Ref<lt::Entity> resourceTabOn, resourceTabOff, alliesTabOn, alliesTabOff;
    lt::Ref<lt::FadeGroup> attackView, hpView, resourceView, alliesView;
    // The row template of each tab (type FACTORY); it becomes row 0.
    lt::Ref<UpgradeItem> itemAttackObject, itemHpObject, itemResourceObject, itemAlliesObject;
    lt::Ref<lt::Entity> attackObjectRoot, hpObjectRoot, coinObjectRoot, alliesObjectRoot;
    // The rows of each tab, index = catalogue index; built on the tab's first load.
    std::vector<lt::Ref<UpgradeItem>> attackItemList, hpItemList, resourceItemList, alliesItemList;
    lt::Ref<lt::UiText> unlockAtkName, unlockAtkDes, unlockAtkPrice, unlockAtkText;
    lt::Ref<lt::UiText> unlockHpName, unlockHpDes, unlockHpPrice, unlockHpText;
    lt::Ref<lt::UiText> unlockResourceName, unlockResourceDes, unlockResourcePrice, unlockResourceText;
    lt::Ref<lt::UiText> unlockAlliesName, unlockAlliesDes, unlockAlliesPrice, unlockAlliesText;
    lt::Ref<lt::UiText> attackValueTxt, hpValueTxt, attackSpeedValueTxt;
    lt::Ref<lt::UiText> factoryTxt;

    // First frame (the game's, as the view is never deactivated): the attack tab is built.
    void onStart() override { InitView(); }
    void onUpdate() override {}
    // Empty row lists, the attack tab, the stats bar.
    void InitView() override;
    void SetLangText() override;
    // After a language change: the unlock panels and every created row rewritten.
    void SetLangUpgradeText();

    void ClickAtkTab() { SelectTab(UpgradeItemModel::TYPE::ATK); }
    void ClickDefenseTab() { SelectTab(UpgradeItemModel::TYPE::HP); }
    void ClickResourceTab() { SelectTab(UpgradeItemModel::TYPE::COIN); }
    void ClickAlliesTab() { SelectTab(UpgradeItemModel::TYPE::SATELLITE); }
    void LoadAttackItem() { LoadTab(UpgradeItemModel::TYPE::ATK); }
    void LoadHpItem() { LoadTab(UpgradeItemModel::TYPE::HP); }
    void LoadResourceItem() { LoadTab(UpgradeItemModel::TYPE::COIN); }
    void LoadAlliesItem() { LoadTab(UpgradeItemModel::TYPE::SATELLITE); }
    void UpdateAttackData() { UpdateData(UpgradeItemModel::TYPE::ATK); }
    void UpdateHpData() { UpdateData(UpgradeItemModel::TYPE::HP); }
    void UpdateResourceData() { UpdateData(UpgradeItemModel::TYPE::COIN); }
    void UpdateAlliesData() { UpdateData(UpgradeItemModel::TYPE::SATELLITE); }
    void ShowUnlockAtk() { ShowUnlock(UpgradeItemModel::TYPE::ATK); }
    void ShowUnlockHp() { ShowUnlock(UpgradeItemModel::TYPE::HP); }
    void ShowUnlockResource() { ShowUnlock(UpgradeItemModel::TYPE::COIN); }
    void ShowUnlockAllies() { ShowUnlock(UpgradeItemModel::TYPE::SATELLITE); }
    void UnlockAtk() { Unlock(UpgradeItemModel::TYPE::ATK); }
    void UnlockHp() { Unlock(UpgradeItemModel::TYPE::HP); }
    void UnlockResource() { Unlock(UpgradeItemModel::TYPE::COIN); }
    void UnlockAllies() { Unlock(UpgradeItemModel::TYPE::SATELLITE); }
    // The stats bar; also after every gold purchase of a row.
    void UpdateTextInBar() override;
    GameManager& game() const override { return BaseView::game(); }
    static void ActiveView(lt::FadeGroup* group, bool isActive);

    std::string_view ViewName() const override { return "FactoryView"; }
    // Binds every field; each row's button is registered as "FactoryView.<category>.<index>"
    // ("FactoryView.HP.7") once its row exists.
    void BindWidgets(ViewWidgets& widgets) override;

private:
    // The fields of one tab.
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
    };
    void FitList(const Tab& tab, bool panelShown);
    // A category's attribute sets and its unlock level, a GameManager field stored under key.
    struct Unlocks {
        const std::vector<ItemLock>& sets;
        int32_t& level;
        std::string_view key;
    };
    struct TabNames;

    Tab TabOf(UpgradeItemModel::TYPE type);
    Unlocks UnlocksOf(UpgradeItemModel::TYPE type) const;
    // The set a tab offers next: one past the unlock level, a level below 0 read as 0; the
    // number of sets or more when every set is unlocked.
    static size_t NextSet(const Unlocks& unlocks);
    void SelectTab(UpgradeItemModel::TYPE chosen);
    void LoadTab(UpgradeItemModel::TYPE type);
    void UpdateData(UpgradeItemModel::TYPE type);
    void ShowUnlock(UpgradeItemModel::TYPE type);
    void Unlock(UpgradeItemModel::TYPE type);
    void RegisterRows(UpgradeItemModel::TYPE type);
    void BindTab(ViewWidgets& widgets, const TabNames& names);

    size_t registeredRows_[4] = {}; // by category: rows whose widgets are registered
    std::map<const lt::Entity*, float>
        listHeights_; // each list's height beside its unlock panel, as laid out
};

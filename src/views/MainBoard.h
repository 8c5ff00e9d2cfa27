#pragma once

#include "game/UpgradeItemModel.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "views/UpgradeItemOwner.h"

#include <string>
#include <vector>

namespace lt {
class Entity;
class FadeGroup;
class UiText;
} // namespace lt

class BaseView;
class UpgradeItem;
class ViewWidgets;

// The in-run upgrade board on the HUD: four tabs (attack, defence, resource, allies), one per
// upgrade category, each listing the rows of the attribute sets unlocked in the factory; rows
// buy in-run levels with the run's coins. A stats bar shows attack, maximum health and attack speed.
class MainBoard : public lt::BehaviourOf<MainBoard>, public UpgradeItemOwner {
public:
    // Content data: the tab looks, the row template of each tab (row 0 of its tab), the list
    // containers, the tab panels and the stats bar.
    lt::Ref<lt::Entity> atkTabOn, atkTabOff;
    lt::Ref<lt::Entity> defenseTabOn, defenseTabOff;
    lt::Ref<lt::Entity> resourceTabOn, resourceTabOff;
    lt::Ref<lt::Entity> alliesTabOn, alliesTabOff;
    lt::Ref<UpgradeItem> itemAttackObject, itemHpObject, itemResourceObject, itemAlliesObject;
    lt::Ref<lt::Entity> attackObjectRoot, hpObjectRoot, coinObjectRoot, allieseObjectRoot;
    lt::Ref<lt::FadeGroup> attackView, hpView, resourceView, alliesView;
    // The rows of each tab, index = catalogue index; empty until the tab is first loaded.
    std::vector<lt::Ref<UpgradeItem>> attackItemList, hpItemList, resourceItemList, allieseItemList;
    lt::Ref<lt::UiText> attackValueTxt, hpValueTxt, attackSpeedValueTxt;

    // Run start: the stats bar, then the attack tab.
    void IniteView();
    void ClickAtkTab() { SelectTab(UpgradeItemModel::TYPE::ATK); }
    void ClickDefenseTab() { SelectTab(UpgradeItemModel::TYPE::HP); }
    void ClickResourceTab() { SelectTab(UpgradeItemModel::TYPE::COIN); }
    void ClickAlliesTab() { SelectTab(UpgradeItemModel::TYPE::SATELLITE); }
    void LoadAttackItem() { LoadTab(UpgradeItemModel::TYPE::ATK); }
    void LoadHPItem() { LoadTab(UpgradeItemModel::TYPE::HP); }
    void LoadResourceItem() { LoadTab(UpgradeItemModel::TYPE::COIN); }
    void LoadAlliesItem() { LoadTab(UpgradeItemModel::TYPE::SATELLITE); }
    void UpdateAttackData() { UpdateData(UpgradeItemModel::TYPE::ATK); }
    void UpdateHpData() { UpdateData(UpgradeItemModel::TYPE::HP); }
    void UpdateResourceData() { UpdateData(UpgradeItemModel::TYPE::COIN); }
    void UpdateAlliesData() { UpdateData(UpgradeItemModel::TYPE::SATELLITE); }
    // After a language change: every created row rewritten; visibility stays.
    void SetLangUpgradeText();
    void UpdateTextInBar() override;
    // The HUD's controller: the board is handed it with the HUD's widgets.
    GameManager& game() const override;
    static void ActiveView(lt::FadeGroup* group, bool isActive);

    // Binds the board's widgets from the HUD's layout (main_board.json), puts an in-run row on
    // each tab's template, adds the tab operations and lets a script read the stats bar and
    // press the rows' buttons through the HUD.
    void BindWidgets(ViewWidgets& widgets, BaseView& hud);

private:
    struct Tab {
        lt::Ref<lt::Entity>& on;
        lt::Ref<lt::Entity>& off;
        lt::Ref<UpgradeItem>& rowTemplate;
        lt::Ref<lt::Entity>& container;
        lt::Ref<lt::FadeGroup>& panel;
        std::vector<lt::Ref<UpgradeItem>>& rows;
    };
    Tab TabOf(UpgradeItemModel::TYPE type);
    void SelectTab(UpgradeItemModel::TYPE chosen);
    void LoadTab(UpgradeItemModel::TYPE type);
    void UpdateData(UpgradeItemModel::TYPE type);
    void BindTab(ViewWidgets& widgets, UpgradeItemModel::TYPE type, const std::string& key);
    void RegisterRows(UpgradeItemModel::TYPE type, const std::vector<lt::Ref<UpgradeItem>>& rows);

    BaseView* hud_ = nullptr; // where the rows' buttons are registered for scripts
};

#pragma once

#include "game/UpgradeItemModel.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

#include <cstdint>

namespace lt {
class Entity;
class UiButton;
class UiText;
} // namespace lt

class GameManager;
class UpgradeItemOwner;

// One upgrade row: the item's name, its value now and after one more level, the price, and
// the button that buys the level. In-run rows spend the run's coins, factory rows gold.
class UpgradeItem : public lt::BehaviourOf<UpgradeItem> {
public:
    enum class TYPE { IN_GAME = 0, FACTORY = 1 };

    TYPE type = TYPE::IN_GAME; // content data, set on the template and so shared by its clones
    int32_t itemID = 0;
    lt::Ref<lt::UiText> itemName;
    lt::Ref<lt::UiText> currentValueTxt;
    lt::Ref<lt::UiText> nextValueTxt;
    lt::Ref<lt::UiText> priceUpdateTxt;
    UpgradeItemModel* currentData = nullptr; // owned by the catalogue, which lives as long as the game
    lt::Ref<lt::UiButton> upgradeBtn;
    // Whose controller the row buys through and whose stats bar a purchase refreshes; clones keep it.
    UpgradeItemOwner* owner = nullptr;

    void InitView(UpgradeItemModel& mData);
    void CheckEnable();
    void ProcessUpgradeItem();
    void UpgradeByCoin();
    void UpgradeByGold();

    // A clone of a row starts with its template's widgets and button listener; this takes
    // over the widgets at the same places in its own entity and binds the button to this row.
    // Run it on a template once its widget fields are set; clones run it when created.
    void AdoptOwnWidgets();

    // Created (the template at layout build, a clone at once): binds its own widgets and button.
    void onCreate() override { AdoptOwnWidgets(); }
    // Every frame while the row is active: the button is usable exactly when the price can be paid.
    void onUpdate() override { CheckEnable(); }

private:
    template <class T> lt::Ref<T> SamePlace(const lt::Ref<T>& part, const lt::Entity& source) const;
    void PlayPurchaseFeedback() const;
    // Takes the price from the purse with the purchase's sound, pulse and effects; false when short.
    bool Pay(int32_t& purse, int32_t price) const;
    UpgradeItemModel* CatalogueModel() const;
    GameManager& Game() const;
    void ApplyCoinPurchase(UpgradeItemModel& m);

    lt::Ref<lt::Entity> boundTo_; // the entity whose widgets the fields name
};

/*
 * Runs one upgrade row: it writes a catalogue model's name, values and price into the widgets,
 * enables the button while the purse covers the price, and carries out the purchase. A click takes
 * the price from the purse, raises the level in the catalogue, rewrites the row and then refreshes
 * the owner's stats bar. Coin rows raise the in-game level, gold rows the base level and the saved
 * progress. A row needs its widgets and owner set, and InitView called, before it can buy; until
 * InitView has run, purchases do nothing.
 */
#include "views/UpgradeItem.h"

#include "game/Common.h"
#include "game/DataManager.h"
#include "game/FireballControl.h"
#include "game/GameManager.h"
#include "game/GameScreens.h"
#include "game/SafeInt.h"
#include "game/SavedProgress.h"
#include "game/TurretControl.h"
#include "game/UpgradeItemIndex.h"
#include "platform/core/Assert.h"
#include "platform/core/Entity.h"
#include "platform/core/Scene.h"
#include "platform/render/ParticleEffect.h"
#include "platform/services/Haptics.h"
#include "platform/services/Localization.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiText.h"
#include "views/AudioManager.h"
#include "views/NumberFormat.h"
#include "views/UpgradeItemOwner.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>

namespace {

// Chances and shares: shown times a hundred with a per cent sign.
constexpr std::array<std::string_view, 16> percentageIds{
    "DOUBLE_SHOT_CHANCE",   "DOUBLE_SHOT_PER",   "CRIT_CHANCE",       "CRIT_PER",
    "MULTI_SHOT_CHANCE",    "BOUNCE_CHANCE",     "BOUNCE_PER",        "RANGER_BONUS",
    "SLOW_CHANCE",          "SLOW_PER",          "DAMAGE_RESISTANCE", "DODGE",
    "DAMAGE_RETURN_CHANCE", "DAMAGE_RETURN_PER", "LIFE_LEAK",         "DISCOUNT"};

// The match is on the exact identifier, which is also the key of the translated name. An item
// missing from the list is shown as a plain number.
bool IsPercentage(const std::string& nameID) {
    return std::find(percentageIds.begin(), percentageIds.end(), nameID) != percentageIds.end();
}

// A share of 0.25 is formatted as 25 and gets the sign; a plain value of 25 is formatted as it is.
std::string ValueText(double value, bool percentage) {
    return percentage ? FormatNumber(value * 100) + "%" : FormatNumber(value);
}

// The names from below source down to part, or nothing when part is not inside source.
std::optional<std::string> PathBelow(const lt::Entity& source, const lt::Entity& part) {
    // Built from the part upwards, each parent put in front: "label", then "btn/label", until
    // source is reached. The name of source is left out, so the path also fits a clone with
    // another name. When part is source itself the path is empty.
    std::string path;
    for (const lt::Entity* at = &part; at; at = at->parent()) {
        if (at == &source) return path;
        path = path.empty() ? at->name : at->name + "/" + path;
    }
    return std::nullopt;
}

} // namespace

// Maps a template's widget to the one at the same path under this row. An empty field stays empty,
// and an empty path means the row's own entity. When the clone has nothing at that path the result
// is null.
template <class T> lt::Ref<T> UpgradeItem::SamePlace(const lt::Ref<T>& part, const lt::Entity& source) const {
    if (!part) return part;
    const std::optional<std::string> path = PathBelow(source, part->entity());
    if (!path) return part; // a widget outside the row is shared by every clone
    lt::Entity* own = path->empty() ? &entity() : entity().find(*path);
    return own ? own->getComponent<T>() : nullptr;
}

void UpgradeItem::AdoptOwnWidgets() {
    const lt::Entity* source = boundTo_.get();
    // On a template's first run boundTo_ is empty, and on a repeated run it is this entity, so the
    // fields stay as they are. In a clone it still names the template, and the widgets are moved
    // over.
    if (source && source != &entity()) {
        itemName = SamePlace(itemName, *source);
        currentValueTxt = SamePlace(currentValueTxt, *source);
        nextValueTxt = SamePlace(nextValueTxt, *source);
        priceUpdateTxt = SamePlace(priceUpdateTxt, *source);
        upgradeBtn = SamePlace(upgradeBtn, *source);
    }
    // Set after the widgets are moved, so that a clone made from this row maps its paths from
    // here.
    boundTo_ = entity();
    if (!upgradeBtn) return;
    // Drops the listener copied from the template, which would buy through the template's row, and
    // keeps a repeated run from buying twice per click.
    upgradeBtn->onClick.removeAllListeners();
    upgradeBtn->onClick.addListener([row = lt::Ref<UpgradeItem>(this)] {
        if (row) row->ProcessUpgradeItem();
    });
}

void UpgradeItem::InitView(UpgradeItemModel& mData) {
    // Keeps a pointer, not a copy: the model must stay at its address while the row uses it, so
    // the catalogue's vector must not reallocate under it.
    currentData = &mData;
    itemName->text = std::string(scene().services().localization->text(mData.nameID));
    const bool percentage = IsPercentage(mData.nameID);
    currentValueTxt->text = ValueText(mData.currentValue, percentage);
    nextValueTxt->text = ValueText(mData.nextValue, percentage);
    if (type == TYPE::FACTORY)
        priceUpdateTxt->text = FormatNumber(mData.upgradeGold);
    else if (type == TYPE::IN_GAME)
        priceUpdateTxt->text = FormatNumber(mData.upgradeCoin);
}

void UpgradeItem::CheckEnable() {
    // This runs every frame, possibly before InitView has given the row a model. The comparison
    // below agrees with Pay: a purse of 50 covers a price of 50.
    if (!upgradeBtn || !currentData) return;
    const GameManager& game = Game();
    if (type == TYPE::IN_GAME)
        upgradeBtn->interactable = game.currentCoin >= currentData->upgradeCoin;
    else if (type == TYPE::FACTORY)
        upgradeBtn->interactable = game.currentGold >= currentData->upgradeGold;
}

void UpgradeItem::ProcessUpgradeItem() {
    if (type == TYPE::IN_GAME)
        UpgradeByCoin();
    else if (type == TYPE::FACTORY)
        UpgradeByGold();
}

void UpgradeItem::PlayPurchaseFeedback() const {
    // The audio manager must exist by the first purchase; it also holds the vibration setting.
    AudioManager& audio = *AudioManager::instance;
    if (audio.isVibration) scene().services().haptics->lightImpact();
    audio.upgradeSfx.play();
    Game().PlayClickFx();
}

GameManager& UpgradeItem::Game() const {
    LT_ASSERT(owner, "an upgrade row was not handed its owner at assembly");
    return owner->game();
}

UpgradeItemModel* UpgradeItem::CatalogueModel() const {
    std::vector<UpgradeItemModel>& list = Game().dataManager->ItemsOf(currentData->type);
    const auto index = static_cast<size_t>(itemID);
    // With five items, 0 to 4 are valid and anything else gives null. The sign is tested on itemID
    // itself, because the cast turns a negative number into a huge index.
    return itemID >= 0 && index < list.size() ? &list[index] : nullptr;
}

// The purse is the controller's own field, passed by reference, so the method can change it
// although it is const. A short purse returns before any sound or change.
bool UpgradeItem::Pay(int32_t& purse, int32_t price) const {
    if (purse < price) return false;
    PlayPurchaseFeedback();
    // Must come before the refresh below, or the screens would show the balance from before the
    // purchase.
    purse = SafeInt::Sub(purse, price);
    GameManager& game = Game();
    game.uiManager->RefreshCurrencyText();
    if (lt::ParticleEffect* fx = game.upgradeTurretFx.get()) fx->play();
    return true;
}

void UpgradeItem::UpgradeByCoin() {
    // The run's coins are never stored.
    if (!currentData || !Pay(Game().currentCoin, currentData->upgradeCoin)) return;
    if (UpgradeItemModel* m = CatalogueModel()) ApplyCoinPurchase(*m);
    if (owner) owner->UpdateTextInBar();
}

void UpgradeItem::ApplyCoinPurchase(UpgradeItemModel& m) {
    // The level goes up first, so that InitView shows the new value and the next price.
    m.UpInGameLevel();
    InitView(m);
    GameManager& game = Game();
    TurretControl* turret = game.turretController;
    switch (m.type) {
    case UpgradeItemModel::TYPE::ATK:
        if (turret) turret->UpdateAttack();
        break;
    case UpgradeItemModel::TYPE::HP:
        if (turret) {
            turret->UpdateHP();
            turret->UpdateShieldHP();
        }
        break;
    case UpgradeItemModel::TYPE::COIN:
        break;
    case UpgradeItemModel::TYPE::SATELLITE: {
        // Every allies row re-counts the fireballs, whichever item it raised.
        const std::vector<UpgradeItemModel>& satellites = game.dataManager->turretSatelliteUpgradeData;
        // The number is read from the count item rather than from m, after the level was raised,
        // so a purchase of that item is already included.
        const size_t count = IndexOf(SatelliteItem::SATELLITE_COUNT);
        if (count < satellites.size())
            game.fireBallManager->ShowFireBall(Common::RoundHalfEven(satellites[count].currentValue));
        break;
    }
    }
}

// The level and the gold that paid for it are stored together.
void UpgradeItem::UpgradeByGold() {
    GameManager& game = Game();
    SavedProgress::Of(scene()).Transaction([&] {
        // This return leaves just the lambda, before the level, the bar or the stored currency is
        // touched.
        if (!currentData || !Pay(game.currentGold, currentData->upgradeGold)) return;
        if (UpgradeItemModel* m = CatalogueModel()) {
            m->UpBaseLevel();
            InitView(*m);
            // The other categories reach the turret when it is next initialised.
            TurretControl* turret = game.turretController;
            if (m->type == UpgradeItemModel::TYPE::ATK && turret) turret->UpdateAttack();
        }
        if (owner) owner->UpdateTextInBar();
        // Called inside the transaction and after Pay, so the reduced gold is stored along with
        // the new level.
        game.SaveCurrency();
    });
}

/*
 * Gives battle rules one place to reach the running game: its random source, its texts and the
 * turret's upgrade values. Everything goes through GameManager::instance, so a game controller
 * must exist before these helpers are called.
 */
#include "battle/Battle.h"

#include "battle/SilentBattleScreens.h"
#include "battle/SilentBattleSounds.h"
#include "game/DataManager.h"
#include "game/GameManager.h"
#include "platform/core/Assert.h"
#include "platform/core/Entity.h"
#include "platform/core/Scene.h"
#include "platform/services/Localization.h"

namespace {

// Stateless, so one pair serves every scene and thread.
SilentBattleScreens silentScreens;
SilentBattleSounds silentSounds;

// The index is not checked, so the list must already hold an entry for the item.
float valueOf(const std::vector<UpgradeItemModel>& items, size_t n) {
    return static_cast<float>(items[n].currentValue);
}

} // namespace

// Starts with the silent pair, so both pointers are valid from the start.
Battle::Battle() : screens(&silentScreens), sounds(&silentSounds) {}

Battle& Battle::get() {
    LT_ASSERT(GameManager::instance, "no game controller is running");
    Battle* battle = GameManager::instance->entity().getComponent<Battle>();
    LT_ASSERT(battle, "the game controller's entity has no Battle: the battle scene was not assembled");
    return *battle;
}

GameManager& Battle::game() {
    return *GameManager::instance;
}

lt::Random& Battle::random() {
    return *game().scene().services().random;
}

std::string Battle::text(const std::string& textId) {
    return std::string(game().scene().services().localization->text(textId));
}

// Reads the current value on each call, so a changed upgrade shows at the next one.
float Battle::ATK(AtkItem item) {
    return valueOf(game().dataManager->turretAttackUpgradeData, IndexOf(item));
}

float Battle::HP(HpItem item) {
    return valueOf(game().dataManager->turretHpUpgradeData, IndexOf(item));
}

float Battle::SATELLITE(SatelliteItem item) {
    return valueOf(game().dataManager->turretSatelliteUpgradeData, IndexOf(item));
}

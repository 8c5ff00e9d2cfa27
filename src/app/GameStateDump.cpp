/*
 * Takes a snapshot of a running session as one JSON object. DumpGameState reads the plain counters
 * itself and leaves the nested parts to helpers that each turn one component or list into JSON.
 * Most of it is reached through the session, but the sound settings come from the global
 * AudioManager instance. The battle's generator, turret and fireballs and the game's data manager
 * must exist, so the session has to be fully built.
 */
#include "app/GameStateDump.h"

#include "app/GameSession.h"
#include "battle/Battle.h"
#include "battle/EnemyGenerator.h"
#include "battle/Fireball.h"
#include "battle/FireballManager.h"
#include "battle/TurretController.h"
#include "game/DataManager.h"
#include "game/GameManager.h"
#include "platform/services/Localization.h"
#include "platform/services/Preferences.h"
#include "platform/ui/FadeGroup.h"
#include "platform/ui/UiText.h"
#include "views/AudioManager.h"
#include "views/BaseView.h"
#include "views/UIManager.h"

namespace {

const char* turretStateName(TurretController::STATE state) {
    switch (state) {
    case TurretController::STATE::WAIT:
        return "WAIT";
    case TurretController::STATE::ATTACK:
        return "ATTACK";
    case TurretController::STATE::DEFEAT:
        return "DEFEAT";
    }
    // Reached only by a value outside the enumeration. With no default case, compilers can warn
    // when a new state is not handled above.
    return "";
}

// Shield and health are reported separately, each with its maximum, just as the component holds
// them at this moment.
nlohmann::json turret(const TurretController& t) {
    return {{"currentState", turretStateName(t.currentState)},
            {"HP", t.HP},
            {"HPMax", t.HPMax},
            {"ShieldHP", t.ShieldHP},
            {"ShieldHPMax", t.ShieldHPMax},
            {"attack", t.attack},
            {"attackRange", t.attackRange},
            {"shootingRate", t.shootingRate}};
}

nlohmann::json items(const std::vector<UpgradeItemModel>& list) {
    // Made an array explicitly, because a default JSON value is null and an empty list would then
    // be dumped as null instead of []. Rows keep the list's order.
    nlohmann::json rows = nlohmann::json::array();
    for (const auto& item : list)
        rows.push_back({{"nameID", item.nameID},
                        {"baseLevel", item.baseLevel},
                        {"inGameLevel", item.inGameLevel},
                        {"currentValue", item.currentValue},
                        {"nextValue", item.nextValue},
                        {"upgradeCoin", item.upgradeCoin},
                        {"upgradeGold", item.upgradeGold}});
    return rows;
}

nlohmann::json upgrades(const DataManager& data) {
    // Each inner pair starts with a string, which is how the library knows to build an object and
    // not an array of arrays.
    return {{"ATK", items(data.turretAttackUpgradeData)},
            {"HP", items(data.turretHpUpgradeData)},
            {"COIN", items(data.turretCoinUpgradeData)},
            {"SATELLITE", items(data.turretSatelliteUpgradeData)}};
}

// The player's sound settings: both volumes and both switches.
nlohmann::json audio() {
    const AudioManager* holder = AudioManager::instance;
    // Becomes JSON null, which tells a session without an audio manager apart from one with the
    // volumes at zero.
    if (!holder) return nullptr;
    // The list holds pointers to members, so the sound is looked up in the holder through ->*. The
    // first sound's volume stands for the whole list, and an empty list reports 0.
    const float sound = holder->soundList.empty() ? 0.0f : (holder->*holder->soundList.front()).volume();
    return {{"musicVolume", holder->backgroundMusic.volume()},
            {"soundVolume", sound},
            {"isVibration", holder->isVibration},
            {"isAlarm", holder->isAlarm}};
}

nlohmann::json views(const UIManager& ui) {
    nlohmann::json all = nlohmann::json::object();
    // Keyed by the entry's field, which need not be the ViewName that the contact sheet compares.
    for (const auto& [field, view] : ui.views()) {
        nlohmann::json texts = nlohmann::json::object();
        // A text whose pointer is empty is left out, so a missing name means there is no such
        // text, while an empty string means it is there but blank.
        for (const auto& [name, text] : view->texts())
            if (text) texts[name] = text->text;
        // May be null: such a view is dumped with alpha 0 and both flags false, the same as one
        // that is fully faded out and takes no touches.
        const lt::FadeGroup* fade = view->fadeGroup.get();
        all[field] = {{"alpha", fade ? fade->alpha : 0.0f},
                      {"interactable", fade && fade->interactable},
                      {"blocksTouches", fade && fade->blocksTouches},
                      {"texts", texts}};
    }
    return all;
}

nlohmann::json prefs(const lt::Preferences& store) {
    nlohmann::json all = nlohmann::json::object();
    // An entry carries its value in one field for both kinds and isFloat tells them apart. Whole
    // numbers are cast so that they are written as JSON integers: a saved Gold of 2500 appears as
    // 2500, with no decimal part.
    for (const auto& entry : store.entries()) {
        if (entry.isFloat)
            all[entry.key] = entry.value;
        else
            all[entry.key] = static_cast<int64_t>(entry.value);
    }
    return all;
}

// The list can still hold empty pointers and enemies already destroyed. Each test adds 0 or 1, so
// one live, one destroyed and one empty entry count as 1.
int liveEnemies(const GameManager& game) {
    int live = 0;
    for (const auto& enemy : game.enemyList)
        live += enemy && !enemy->destroyed();
    return live;
}

// Counts the balls for which CanBurn holds, not the length of the list, so a listed ball that
// cannot burn adds nothing.
int burningFireballs(const FireballManager& fireballs) {
    int burning = 0;
    for (const auto& ball : fireballs.fireBallList)
        burning += ball && ball->CanBurn();
    return burning;
}

} // namespace

nlohmann::json DumpGameState(GameSession& session) {
    const GameManager& game = session.game();
    const Battle& battle = session.battle();
    // These are the services the session was built on, so the language and preferences below
    // belong to this game.
    const lt::Services& services = session.scene().services();
    // The library's default object sorts its keys, so the dumped text is in alphabetical order
    // whatever the order here, and rows can be added anywhere.
    return {{"state", GameManager::StateName(game.currentState)},
            {"timeScale", session.scene().time().timeScale},
            {"currentCoin", game.currentCoin},
            {"currentGold", game.currentGold},
            {"goldInGame", game.goldInGame},
            {"currentGem", game.currentGem},
            {"gemsInGame", game.gemsInGame},
            {"currentCrystal", game.currentCrystal},
            {"currentWorld", game.currentWorld},
            {"bestWave", game.bestWave},
            {"remainRetrive", game.remainRetrive},
            {"currentKilledEnemy", game.currentKilledEnemy},
            {"currentKilledBoss", game.currentKilledBoss},
            {"currentWave", battle.generator->currentWave},
            {"currentTurnInWave", battle.generator->currentTurnInWave},
            {"turret", turret(*battle.turret)},
            {"enemies", liveEnemies(game)},
            {"fireballs", burningFireballs(*battle.fireballs)},
            {"upgrades", upgrades(*game.dataManager)},
            {"views", views(session.ui())},
            {"audio", audio()},
            {"language", std::string(services.localization->language())},
            {"prefs", prefs(*services.prefs)}};
}

/*
 * Sets up a battle whose load stays even from frame to frame, for measuring a steady frame. The
 * constructor does all the preparation: it steps the world once, switches the game to playing,
 * writes the upgrade values, starts the turret and fireballs, and then places enemies and shots on
 * rings around the origin. After that the caller only steps the world. Content and layout are read
 * from disk once per program and shared by later battles.
 */
#pragma once

#include "battle/Battle.h"
#include "battle/BattleLayoutReader.h"
#include "battle/EnemyController.h"
#include "battle/EnemyGenerator.h"
#include "battle/FireballManager.h"
#include "battle/TurretController.h"
#include "battle/TurretProjectile.h"
#include "battle/sim/BattleWorld.h"
#include "game/ContentLoader.h"
#include "game/DataManager.h"
#include "game/GameManager.h"

#include <cmath>

// A battle in full swing that stays so, for measuring a steady frame: half the enemies
// walking in slowly, half attacking at the turret (a fifth of them from range), shots in
// flight through empty space (two for every three enemies), 8 fireballs burning the
// attackers, the turret firing. Nothing dies, so nothing is spawned either.
class CrowdedBattle {
public:
    static const ContentLoader::Content& Shipped() {
        static const ContentLoader::Content content = ContentLoader(LT_ASSETS_DIR "/config").Load();
        return content;
    }
    static const BattleLayout& Layout() {
        static const BattleLayout layout = BattleLayoutReader::ReadFile(LT_ASSETS_DIR "/scene/battle.json");
        return layout;
    }

    explicit CrowdedBattle(int enemies) : world_({Shipped(), Layout(), {}, 3, LT_ASSETS_DIR}) {
        world_.step();
        GameManager& game = world_.game();
        game.currentState = GameManager::GAME_STATE::PLAYING;
        auto& data = world_.data();
        // So large that the attackers' hits don't bring the turret down while frames are measured.
        data.turretHpUpgradeData[0].currentValue = 1e9;
        data.turretAttackUpgradeData[0].currentValue = 1;
        data.turretAttackUpgradeData[2].currentValue = 4;
        data.turretSatelliteUpgradeData[1].currentValue = 1;
        data.turretSatelliteUpgradeData[2].currentValue = 4;
        world_.battle().turret->InitTurret();
        world_.battle().fireballs->ShowFireBall(8);
        const lt::Entity& melee = Kind(Enemy::AttackType::MELEE);
        const lt::Entity& ranged = Kind(Enemy::AttackType::RANGE);
        const int walking = enemies / 2;
        // Takes the odd one: 31 enemies give 15 walking and 16 attacking.
        const int attacking = enemies - walking;
        for (int i = 0; i < walking; ++i)
            Spawn(melee, OnRing(4.5f, i, walking), 0.01f);
        // Every fifth, starting with the first, fights from range: 10 of 50. Speed 0 is also what
        // tells Spawn to put the enemy in its attack state.
        for (int i = 0; i < attacking; ++i)
            Spawn(i % 5 ? melee : ranged, OnRing(0.5f, i, attacking), 0);
        const lt::Entity& shot = *world_.battle().turret->turretProjectile;
        const int shots = enemies * 2 / 3;
        // Radii run from 2.6 to 2.6 + 0.002 * 199 = 2.998, between the attackers at 0.5 and the
        // walkers at 4.5, so the shots meet nobody.
        for (int i = 0; i < shots; ++i) {
            lt::Entity& p = world_.scene().pool().take(
                shot, OnRing(2.6f + 0.002f * static_cast<float>(i % 200), i, shots));
            p.getComponent<TurretProjectile>()->Initial({0, 0, 1}, 0.0001f, 0, false);
        }
    }
    void step() { world_.step(); }
    BattleWorld& world() { return world_; }

private:
    static lt::Vec3 OnRing(float radius, int i, int count) {
        // Spreads the count evenly over a full turn: i = 1 of 4 gives a quarter turn, the point
        // (0, radius). The count must not be 0, which holds as the loops then make no call.
        const float a = 6.2831853f * static_cast<float>(i) / static_cast<float>(count);
        return {radius * std::cos(a), radius * std::sin(a), 0};
    }
    // The first kind of the content that fights so.
    const lt::Entity& Kind(Enemy::AttackType type) {
        for (const EnemyTemplateData& data : Shipped().enemyTemplates)
            if (data.currentType == type && !data.isBoss)
                return *world_.battle().generator->enemyTemplates.at(data.name);
        // Without a matching kind the first template is used, so the map must not be empty.
        return *world_.battle().generator->enemyTemplates.begin()->second;
    }
    void Spawn(const lt::Entity& kind, lt::Vec3 at, float speed) {
        lt::Entity& enemy = world_.scene().instantiate(kind, at);
        auto& controller = *enemy.getComponent<EnemyController>();
        controller.InitEnemy();
        // Set after InitEnemy, so these values stand whatever it assigned.
        controller.HP = 1e9;
        controller.moveSpeed = speed;
        if (speed == 0) controller.currentState = EnemyController::STATE::ATTACK;
        // Enemies made here must be added to the game's list by hand.
        world_.game().enemyList.emplace_back(&enemy);
    }

    BattleWorld world_;
};

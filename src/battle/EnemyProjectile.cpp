/*
 * Carries an enemy's shot from Initial, which sets its flight and damage, through one step a frame
 * to the turret, where it deals the damage and returns to the pool.
 */
#include "battle/EnemyProjectile.h"

#include "battle/Battle.h"
#include "battle/Tags.h"
#include "battle/TurretController.h"
#include "game/GameManager.h"
#include "platform/core/Entity.h"
#include "platform/core/Scene.h"

void EnemyProjectile::Initial(lt::Vec3 direction, float speed, float mAttack) {
    moveDirection = direction;
    moveSpeed = speed;
    attack = mAttack;
}

void EnemyProjectile::onUpdate() {
    if (Battle::game().currentState == GameManager::GAME_STATE::HOME_MENU) {
        scene().pool().giveBack(entity());
        return;
    }
    entity().translate(moveDirection * moveSpeed);
}

void EnemyProjectile::onTrigger(lt::Entity& other) {
    if (other.tag != Tags::Tower) return;
    if (auto* turret = other.getComponent<TurretController>()) {
        turret->Damage(attack);
        // The effect appears only if the turret outlives the hit; the shot goes back either way.
        if (turret->HP > 0 && projectileFx) scene().pool().take(*projectileFx, entity().position());
    }
    scene().pool().giveBack(entity());
}

/*
 * Moves a launched shot, applies its damage on contact and returns it to the pool. Initial has to
 * follow each take from the pool, because it replaces the values left from an earlier flight.
 */
#include "battle/TurretProjectile.h"

#include "battle/Battle.h"
#include "battle/EnemyController.h"
#include "battle/Tags.h"
#include "game/FloatingText.h"
#include "game/GameManager.h"
#include "platform/core/Entity.h"
#include "platform/core/Scene.h"

void TurretProjectile::Initial(lt::Vec3 direction, float speed, float mAttack, bool mIsCrit) {
    moveDirection = direction;
    moveSpeed = speed;
    attack = mAttack;
    isCrit = mIsCrit;
}

void TurretProjectile::onUpdate() {
    entity().translate(moveDirection * moveSpeed);
}

void TurretProjectile::onTrigger(lt::Entity& other) {
    if (other.tag == Tags::Enemy) HitEnemy(other);
    if (other.tag == Tags::OutMap) scene().pool().giveBack(entity());
}

void TurretProjectile::HitEnemy(lt::Entity& enemy) {
    auto* target = enemy.getComponent<EnemyController>();
    // Without an EnemyController the shot deals no damage and flies on.
    if (!target) return;
    target->Damage(attack);
    // Tested after the damage, so the hit effect appears only on enemies that survive.
    if (target->HP > 0 && projectileFx) scene().pool().take(*projectileFx, entity().position());
    if (isCrit)
        Battle::game().SpawnEffectTxt(Battle::text("LAB_CRIT_PER"), FloatingText::TYPE::CRIT,
                                      enemy.position());
    // Comes last, because the effect above still needs the shot's position.
    scene().pool().giveBack(entity());
}

#pragma once

#include "game/TurretControl.h"
#include "platform/base/Vec3.h"
#include "platform/base/WiredPart.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

#include <cstdint>
#include <vector>

namespace lt {
class Collider;
class Entity;
class ParticleEffect;
} // namespace lt

class EnemyController;

// The player's one tower: stats from the upgrade catalogue, regeneration, the target
// search, the firing rules, the damage it takes and its death.
class TurretController : public lt::BehaviourOf<TurretController>, public TurretControl {
public:
    enum class STATE { WAIT = 0, ATTACK = 1, DEFEAT = 2 };

    // Content data
    lt::Ref<lt::Entity> turretCenter;
    lt::Ref<lt::Entity> firePoint;
    lt::Ref<lt::Entity> barrel; // content data: turned to each shot's aim, for the eye only
    lt::Ref<lt::Entity> attackRangeSpr;
    uint32_t enemyMask = 0;
    lt::Ref<lt::Entity> turretProjectile; // template carrying a TurretProjectile
    lt::Ref<lt::ParticleEffect> shieldFx;
    lt::Ref<lt::ParticleEffect> dustFx;

    float attackRange = 0;
    float shootingRate = 0;
    double nextFire = 0; // a point on the game clock
    STATE currentState = STATE::WAIT;
    lt::Ref<EnemyController> currentTarget;
    float HP = 0;
    float HPMax = 0;
    float ShieldHP = 0;
    float ShieldHPMax = 0;
    float RegenHP = 0;
    float RegenShield = 0;
    float regenTimer = 0;
    float regenShieldTimer = 0;
    float attack = 0;

    // TurretControl
    void InitTurret() override;
    void RemoveAllEnemiesInRange() override;

    void LoadTurretConfig();
    // Hit points come in whole points: the health upgrade's value, rounded half to even.
    static float HPMaxFor(float hpValue);
    void UpdateAttack() override;
    void UpdateHP() override;
    void UpdateShieldHP() override;
    float Attack() const override { return attack; }
    float MaxHP() const override { return HPMax; }
    void UpdateAttackRange();
    void UpdateRegenHP();
    void UpdateRegenShield();
    void Damage(float damage);
    void FillHP(float moreHP);
    void Die();

    // Firing
    void Fire();
    void MultiFire();
    void Crit();
    void SecondFire();

    // Every frame while the game is being played: regenerate, search, fire.
    void onUpdate() override;

private:
    bool IsFindEnemy();
    void NormalShot();
    void Launch(lt::Vec3 aim, float damage, float speed, bool crit);
    float CloseRangeDamage(const lt::Entity& enemy) const;
    void PlayShield(bool holds);
    lt::Routine SecondFireIE();
    lt::Routine ShowRetrie();
    lt::Routine ShowGameOver();

    std::vector<lt::Collider*> found_; // reused by the range queries
    lt::WiredPart shieldWired_{"TurretController.shieldFx"};
};

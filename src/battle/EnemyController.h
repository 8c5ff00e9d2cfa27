#pragma once

#include "platform/base/Vec3.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

#include <cstdint>
#include <string>

namespace lt {
class BoxCollider;
class Entity;
} // namespace lt

class Animator;
class TurretController;
struct Enemy;

// One enemy: stats from its record scaled by the wave, a straight walk at the turret,
// attacks at a fixed interval in melee or from range, and a death that pays its rewards.
class EnemyController : public lt::BehaviourOf<EnemyController> {
public:
    enum class STATE { IDLE = 0, ATTACK = 1, MOVE = 2, DIE = 3 };
    enum class TYPE { MELEE = 0, RANGE = 1 };

private:
    // What every frame reads comes first, side by side, in the cache line after the
    // behaviour's own: a crowd's walking and attacking costs one line an enemy, not three.
    lt::Ref<TurretController> turret_;

public:
    STATE currentState = STATE::MOVE;
    float moveSpeed = 0;
    float attackRange = 0;
    lt::Vec3 moveDir{};
    double nextFire = 0; // a point on the game clock

    // Content data
    int32_t enemyID = 0;
    bool isBoss = false;
    TYPE currentType = TYPE::MELEE;
    float attackSpeed = 0;               // seconds of game time between two attacks
    lt::Ref<lt::Entity> enemyProjectile; // template carrying an EnemyProjectile
    std::string firePosName = "FirePos"; // the child where ranged shots appear
    lt::Ref<lt::Entity> bloodFx;         // death effect template, pooled

    float HP = 0;
    float attack = 0;
    float originalScaleX = 0;
    int32_t baseKillCoin = 0;
    int32_t killGold = 0;
    float killGoldRate = 0;

    void InitEnemy();
    void Damage(float damage);
    void Die();
    void FaceToTurret();

    // Every frame outside the home screen: walk, attack, stand idle or resume by the game state.
    void onUpdate() override;

private:
    const Enemy& Record() const;
    void LoadEnemyConfig();
    float DrawMoveSpeed() const;
    void StepState();
    void Move();
    void Idle();
    void Resume();
    void StartToAttack();
    lt::Routine StopAttackIE();
    void Attack();
    void DodgeOrResist();
    void ReturnDamage();
    void Deliver();
    void LaunchProjectile();
    void SetFlags(bool walk, bool attacking);
    lt::Vec3 TurretPosition() const;

    lt::Ref<Animator> mAnimator;
    lt::Ref<lt::BoxCollider> col;
    lt::Ref<lt::Entity> firePos;
};

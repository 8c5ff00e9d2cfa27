/*
 * Runs one enemy from spawn to death. InitEnemy must run once the entity stands at its spawn
 * point, because it loads the wave-scaled stats and fixes the walking direction from that
 * position. After that onUpdate follows the game state: walk until the turret is in range, then
 * start timed attacks, or stand idle when the run is won or lost. Each attack is a routine that
 * waits, lets the turret's defences cut the attack value, then hits directly or launches a shot.
 * Damage from outside and damage returned by the turret both end in Die, which pays the rewards
 * and destroys the entity.
 */
#include "battle/EnemyController.h"

#include "battle/Animator.h"
#include "battle/Battle.h"
#include "battle/BattleSounds.h"
#include "battle/EnemyProjectile.h"
#include "battle/RangeUnit.h"
#include "battle/TurretController.h"
#include "game/ConfigManager.h"
#include "game/GameManager.h"
#include "game/WaveControl.h"
#include "platform/base/Log.h"
#include "platform/core/Collider.h"
#include "platform/core/Entity.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/services/Haptics.h"

#include <algorithm>
#include <cmath>

namespace {

// A speed of 10 walks 0.5 world units per second.
constexpr float walkUnit = 0.05f;         // world units per second per speed point
constexpr float projectileSpeed = 0.035f; // world units per frame
constexpr float hitDelay = 0.15f;
constexpr float attackPoseTime = 0.2f;
constexpr int soundOneIn = 10;
constexpr int soundDraw = 5;

using GAME_STATE = GameManager::GAME_STATE;

// Points that practically coincide give a zero vector instead of a division by zero, so the caller
// gets no direction at all.
lt::Vec3 unitTowards(lt::Vec3 from, lt::Vec3 to) {
    const lt::Vec3 d = to - from;
    const float length = d.length();
    return length > 0.00001f ? d / length : lt::Vec3{};
}

bool oneInTen() {
    return Battle::random().range(0, soundOneIn - 1) == soundDraw;
}

} // namespace

// enemyID indexes the list without a check, so it must name an existing record before InitEnemy or
// any later draw of speed.
const Enemy& EnemyController::Record() const {
    return Battle::game().configManager->enemyConfig.enemyList[static_cast<size_t>(enemyID)];
}

// The order matters: the turret comes first because direction and facing are measured against it,
// the animator must be found before SetFlags, and originalScaleX must be set before FaceToTurret
// uses it.
void EnemyController::InitEnemy() {
    turret_ = Battle::get().turret;
    LoadEnemyConfig();
    mAnimator = lt::Ref<Animator>(entity().getComponent<Animator>());
    col = lt::Ref<lt::BoxCollider>(entity().getComponent<lt::BoxCollider>());
    firePos = lt::Ref<lt::Entity>(entity().find(firePosName));
    if (col) col->setEnabled(true);
    currentState = STATE::MOVE;
    SetFlags(true, false);
    const lt::Vec3 d = unitTowards(entity().position(), TurretPosition());
    // The direction is flattened to the plane and not computed again here, so the walk stays a
    // straight line.
    moveDir = {d.x, d.y, 0};
    // The absolute value keeps a template authored with a mirrored x from turning the facing
    // round.
    originalScaleX = std::fabs(entity().localScale().x);
    FaceToTurret();
}

void EnemyController::LoadEnemyConfig() {
    const Enemy& record = Record();
    const auto& common = Battle::game().configManager->enemyCommonConfig;
    const int32_t W = Battle::game().enemyGenerator->CurrentWave();
    const float w = static_cast<float>(W);
    // Growth is linear in the wave: with hp 100, waveUpHP 0.1 and wave 5, the enemy starts with
    // 150.
    HP = record.hp * (1 + common.waveUpHP * w);
    moveSpeed = DrawMoveSpeed();
    nextFire = 1 / record.atkSpeed;
    attack = record.atk * (1 + common.waveUpAtk * w);
    // Ranged kinds have a range of their own from the record, while melee kinds share the game's
    // single value.
    attackRange = currentType == TYPE::RANGE ? record.atkRange * rangeUnit : Battle::game().enemyAttackRange;
    // Integer division raises the coins in steps: with waveCountForUpCoin 3 and waveUpCoin 2, wave
    // 7 adds 7 / 3 = 2 steps, so 4 coins. The max keeps a zero count from dividing by zero.
    baseKillCoin = record.baseKillCoin + (W / std::max(1, common.waveCountForUpCoin)) * common.waveUpCoin;
    killGold = record.killGold;
    killGoldRate = record.killGoldRate;
}

// The record's speed, slowed by the attack upgrades once their second set is unlocked.
float EnemyController::DrawMoveSpeed() const {
    const float speed = Record().moveSpeed;
    // The chance is drawn only past the unlock level. Speed 10 with SLOW_PER 0.3 becomes 7.
    if (Battle::game().turretUnlockAtkLevel > 1 &&
        Battle::random().value() <= Battle::ATK(AtkItem::SLOW_CHANCE))
        return speed * (1 - Battle::ATK(AtkItem::SLOW_PER));
    return speed;
}

void EnemyController::FaceToTurret() {
    // The sign of x mirrors the enemy towards the turret. Height takes the same magnitude, so the
    // scale stays uniform.
    const float x = TurretPosition().x >= entity().position().x ? originalScaleX : -originalScaleX;
    entity().setLocalScale({x, originalScaleX, 0});
}

void EnemyController::onUpdate() {
    switch (Battle::game().currentState) {
    case GAME_STATE::HOME_MENU:
        return;
    case GAME_STATE::WIN:
        Idle();
        return;
    case GAME_STATE::GAME_OVER:
        // Idle has already set the state, so StepState finds IDLE and does not resume until the
        // game is playing again.
        Idle();
        StepState();
        return;
    default:
        StepState();
    }
}

void EnemyController::StepState() {
    switch (currentState) {
    case STATE::MOVE:
        Move();
        break;
    case STATE::ATTACK:
        // An enemy in range stays in ATTACK; only Idle followed by Resume makes it walk again.
        if (time().time >= nextFire) StartToAttack();
        break;
    case STATE::IDLE:
        if (Battle::game().currentState == GAME_STATE::PLAYING) Resume();
        break;
    case STATE::DIE:
        break;
    }
}

void EnemyController::Move() {
    entity().translate(moveDir * (moveSpeed * time().deltaTime * walkUnit));
    const lt::Vec3 toTurret = TurretPosition() - entity().position();
    // The range is tested after the step, so the first attack can start on the next frame at the
    // earliest.
    if (toTurret.length() <= attackRange) currentState = STATE::ATTACK;
}

void EnemyController::Idle() {
    // A dead enemy must stay in DIE, or Resume could set it walking again.
    if (currentState == STATE::DIE) return;
    moveSpeed = 0;
    currentState = STATE::IDLE;
    SetFlags(false, false);
}

void EnemyController::Resume() {
    currentState = STATE::MOVE;
    // Idle zeroed the speed, so it is drawn afresh, and the slowing chance is rolled again with
    // it.
    moveSpeed = DrawMoveSpeed();
    SetFlags(true, false);
}

void EnemyController::StartToAttack() {
    // The next attack counts from now rather than from the missed due time, so a long frame does
    // not cause a burst of catch-up attacks.
    nextFire = time().time + attackSpeed;
    if (mAnimator) mAnimator->SetBool(Animator::FLAG::Attack, true);
    startRoutine(StopAttackIE());
}

// Each attack has a routine of its own; with a short interval they overlap and all hit.
lt::Routine EnemyController::StopAttackIE() {
    co_await wait(hitDelay);
    Attack();
    co_await wait(attackPoseTime);
    SetFlags(false, false);
}

// Each step works on what the one before left. Attack 100 with resistance 0.2 becomes 80; a return
// share of 0.25 takes 20 off the enemy's HP and leaves 60 to deliver.
void EnemyController::Attack() {
    DodgeOrResist();
    ReturnDamage();
    Deliver();
    if (Battle::get().sounds->isVibration()) scene().services().haptics->mediumImpact();
    if (oneInTen()) Battle::get().sounds->Play(BattleSounds::SFX::SWORD_ATK);
}

// The turret's defences lower this enemy's own attack, lastingly.
void EnemyController::DodgeOrResist() {
    const float dodge = Battle::HP(HpItem::DODGE);
    if (Battle::random().value() <= dodge) {
        attack = 0;
        lt::Log::debug("Ne don " + std::to_string(dodge));
        return;
    }
    attack -= attack * Battle::HP(HpItem::DAMAGE_RESISTANCE);
    if (attack == 0) lt::Log::debug("Ne don " + std::to_string(dodge));
}

void EnemyController::ReturnDamage() {
    if (Battle::random().value() > Battle::HP(HpItem::DAMAGE_RETURN_CHANCE)) return;
    const float share = Battle::HP(HpItem::DAMAGE_RETURN_PER);
    const float r = attack * share;
    if (r <= 0) return;
    if (attack - r <= 0) {
        attack = 0;
        return;
    }
    attack -= attack * share;
    // An overlapping attack may find the enemy already dead. Stopping here keeps Die from running
    // twice and paying twice.
    if (currentState == STATE::DIE) return;
    Battle::get().damageDealt += std::min(r, HP);
    if (HP - r > 0) {
        HP -= r;
    } else {
        HP = 0;
        Die();
    }
}

// The hit goes out even when the returned damage has just killed the attacker.
void EnemyController::Deliver() {
    if (currentType == TYPE::RANGE)
        LaunchProjectile();
    else if (turret_)
        turret_->Damage(attack);
}

void EnemyController::LaunchProjectile() {
    if (!enemyProjectile) return;
    // Without the named child the shot starts at the enemy's own position.
    const lt::Vec3 origin = firePos ? firePos->position() : entity().position();
    const lt::Vec3 u = unitTowards(origin, TurretPosition());
    lt::Entity& shot = scene().pool().take(*enemyProjectile, origin);
    shot.setRotation(0);
    shot.setRight({u.x, u.y, 0});
    if (auto* projectile = shot.getComponent<EnemyProjectile>())
        projectile->Initial({u.x, u.y, 0}, projectileSpeed, attack);
}

void EnemyController::Damage(float damage) {
    if (currentState == STATE::DIE) return;
    // Counted before HP changes and capped by it, so a hit of 50 on 30 HP adds only 30.
    Battle::get().damageDealt += std::min(damage, HP);
    if (HP - damage > 0) {
        HP -= damage;
    } else {
        HP = 0;
        Die();
    }
}

void EnemyController::Die() {
    GameManager& game = Battle::game();
    // The state is set first because Damage and ReturnDamage test it to ignore further hits.
    currentState = STATE::DIE;
    if (col) col->setEnabled(false);
    if (oneInTen()) Battle::get().sounds->Play(BattleSounds::SFX::ENEMY_DEATH);
    ++game.currentKilledEnemy;
    if (isBoss) ++game.currentKilledBoss;
    if (bloodFx) scene().pool().take(*bloodFx, entity().position());
    const int32_t gold = killGoldRate >= Battle::random().value() ? killGold : 0;
    game.GenGift(baseKillCoin, gold, entity().position());
    if (turret_)
        turret_->HP = std::min(turret_->HPMax, turret_->HP + Record().hp * Battle::HP(HpItem::LIFE_LEAK));
    // Deliver may still run on this object after Die returns, so attack, turret_ and firePos must
    // stay usable until that attack finishes.
    scene().destroy(&entity());
}

void EnemyController::SetFlags(bool walk, bool attacking) {
    if (!mAnimator) return;
    mAnimator->SetBool(Animator::FLAG::Walk, walk);
    mAnimator->SetBool(Animator::FLAG::Attack, attacking);
}

lt::Vec3 EnemyController::TurretPosition() const {
    return turret_ ? turret_->entity().position() : lt::Vec3{};
}

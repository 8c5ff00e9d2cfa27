/*
 * Runs the turret as a small state machine. In each frame of play it regenerates, refreshes health
 * and range, then either searches for a target (WAIT) or fires at the one it has once the game
 * clock reaches nextFire (ATTACK). Attack and firing interval are read from the upgrades only in
 * LoadTurretConfig and UpdateAttack. Damage leads to Die, which ends play and starts a delayed end
 * screen; LoadTurretConfig brings the turret back to WAIT.
 */
#include "battle/TurretController.h"

#include <cmath>

#include "battle/Battle.h"
#include "battle/BattleScreens.h"
#include "battle/BattleSounds.h"
#include "battle/EnemyController.h"
#include "battle/RangeUnit.h"
#include "battle/TurretProjectile.h"
#include "game/Common.h"
#include "game/GameManager.h"
#include "platform/core/Collider.h"
#include "platform/core/Entity.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/render/ParticleEffect.h"

namespace {

constexpr float degreesPerRadian = 180.0f / 3.14159265358979323846f;

// The range marker's scale per configured range point.
constexpr float rangeMarkerUnit = 0.5f / 25.0f;
constexpr float closeRange = 0.6f;
constexpr float shotSpeed = 0.1f;
constexpr float critShotSpeed = 0.15f;
constexpr float secondShotDelay = 0.1f;
constexpr float deathViewDelay = 1.0f;
constexpr float dustHealthShare = 0.3f;
constexpr float shieldRegenShare = 0.1f;
constexpr float sweepRangeFactor = 3.0f;
// The timers sum float frame steps: sixty steps of 1/60 s fall just short of 1.
constexpr float tickTolerance = 1e-5f;

bool playing() {
    return Battle::game().currentState == GameManager::GAME_STATE::PLAYING;
}

// The regeneration rule shared by health and shield: one tick per full second below the
// maximum, the excess time dropped; at or above the maximum the pool is cut back to it.
void Regenerate(float& pool, float max, float& timer, float perTick, float dt) {
    // A tick may overshoot: 99.5 of 100 plus 2 gives 101.5, and the next call cuts it to 100.
    if (pool < max) {
        timer += dt;
        if (timer + tickTolerance >= 1) {
            timer = 0;
            pool += perTick;
        }
    } else {
        pool = max;
    }
}

} // namespace

void TurretController::InitTurret() {
    LoadTurretConfig();
}

void TurretController::LoadTurretConfig() {
    currentState = STATE::WAIT;
    HP = HPMax = HPMaxFor(Battle::HP(HpItem::HP));
    Battle::get().screens->UpdateTurretHPSlider(HP, HPMax);
    attack = Battle::ATK(AtkItem::ATK);
    RegenHP = Battle::HP(HpItem::REGEN);
    // Shots per second become seconds between shots: a speed of 4 gives 0.25, so the speed must
    // not be zero.
    shootingRate = 1 / Battle::ATK(AtkItem::ATK_SPEED);
    attackRange = Battle::ATK(AtkItem::ATK_RANGE) * rangeUnit;
    ShieldHP = ShieldHPMax = Battle::HP(HpItem::SHIELD);
    PlayShield(ShieldHP > 0);
}

float TurretController::HPMaxFor(float hpValue) {
    return static_cast<float>(Common::RoundHalfEven(hpValue));
}

void TurretController::UpdateAttack() {
    attack = Battle::ATK(AtkItem::ATK);
    shootingRate = 1 / Battle::ATK(AtkItem::ATK_SPEED);
}

// Only the maximum changes here: current health climbs to a raised one through regeneration or
// FillHP, and Regenerate cuts it to a lowered one.
void TurretController::UpdateHP() {
    HPMax = HPMaxFor(Battle::HP(HpItem::HP));
    Battle::get().screens->UpdateTurretHPSlider(HP, HPMax);
}

void TurretController::UpdateShieldHP() {
    ShieldHP = ShieldHPMax = Battle::HP(HpItem::SHIELD);
    // An effect already playing is left alone, so a refill does not restart it.
    if (ShieldHP <= 0)
        PlayShield(false);
    else if (shieldFx && !shieldFx->isPlaying())
        PlayShield(true);
}

void TurretController::UpdateAttackRange() {
    // Reread every frame of play: 25 range points give a reach of 1.35 world units and a marker
    // scale of 0.5.
    attackRange = Battle::ATK(AtkItem::ATK_RANGE) * rangeUnit;
    const float s = Battle::ATK(AtkItem::ATK_RANGE) * rangeMarkerUnit;
    if (attackRangeSpr) attackRangeSpr->setLocalScale({s, s, s});
}

void TurretController::UpdateRegenHP() {
    RegenHP = Battle::HP(HpItem::REGEN);
    Regenerate(HP, HPMax, regenTimer, RegenHP, time().deltaTime);
}

void TurretController::UpdateRegenShield() {
    RegenShield = Battle::HP(HpItem::SHIELD_CD);
    // A tenth of the configured value returns per tick: 20 gives 2 shield points a second.
    Regenerate(ShieldHP, ShieldHPMax, regenShieldTimer, RegenShield * shieldRegenShare, time().deltaTime);
}

// Hits count only while a run is being played: after the turret's death, a win or the return
// home a projectile still in flight changes nothing.
void TurretController::Damage(float damage) {
    if (!playing()) return;
    // A hit is never split: the shield takes it whole or not at all. With 5 shield points, a hit
    // of 5 empties it, while a hit of 8 leaves it at 5 and takes 8 from health.
    if (ShieldHP - damage >= 0) {
        ShieldHP -= damage;
        if (ShieldHP <= 0) PlayShield(false);
        return;
    }
    const float h = HP - damage;
    if (h > 0) {
        HP = h;
    } else {
        HP = 0;
        Die();
    }
    if (HP <= dustHealthShare * HPMax && Battle::random().range(0, 2) == 1 && dustFx) dustFx->play();
    UpdateHP();
}

void TurretController::FillHP(float moreHP) {
    HP = std::min(HP + moreHP, HPMax);
}

void TurretController::Die() {
    currentState = STATE::DEFEAT;
    // Leaving PLAYING makes Damage ignore further hits, so they cannot start a second end screen.
    Battle::game().currentState = GameManager::GAME_STATE::GAME_OVER;
    if (Battle::game().remainRetrive <= 0)
        startRoutine(ShowGameOver());
    else
        startRoutine(ShowRetrie());
}

lt::Routine TurretController::ShowRetrie() {
    co_await wait(deathViewDelay);
    Battle::get().sounds->Play(BattleSounds::SFX::GAME_OVER);
    Battle::get().screens->ShowRetriveView();
}

lt::Routine TurretController::ShowGameOver() {
    co_await wait(deathViewDelay);
    Battle::get().sounds->Play(BattleSounds::SFX::GAME_OVER);
    Battle::get().screens->ShowResultView();
}

void TurretController::RemoveAllEnemiesInRange() {
    scene().physics().overlapCircle(entity().position(), sweepRangeFactor * attackRange, enemyMask, found_);
    // Die must not lead to another range query of this turret, which would refill found_ under the
    // loop.
    for (lt::Collider* collider : found_) {
        auto* enemy = collider->entity().getComponent<EnemyController>();
        if (enemy && enemy->currentState != EnemyController::STATE::DIE) enemy->Die();
    }
}

void TurretController::onUpdate() {
    // DEFEAT is tested as well, so a return to PLAYING alone does not wake the turret; its state
    // must be reset too.
    if (currentState == STATE::DEFEAT || !playing()) return;
    UpdateRegenHP();
    UpdateRegenShield();
    UpdateHP();
    UpdateAttackRange();
    if (currentState == STATE::WAIT) {
        if (IsFindEnemy()) currentState = STATE::ATTACK;
        return;
    }
    // A target that is gone (removed with the run's enemies) counts as dead.
    if (!currentTarget || currentTarget->HP <= 0)
        currentState = STATE::WAIT;
    else if (time().time >= nextFire)
        Fire();
}

bool TurretController::IsFindEnemy() {
    if (!turretCenter) return false;
    scene().physics().overlapCircle(turretCenter->position(), attackRange, enemyMask, found_);
    if (found_.empty()) return false;
    lt::Entity* nearest = Common::FindNearestObject(found_, *turretCenter);
    // The nearest collider may belong to an entity without an EnemyController; the target is then
    // empty and the search repeats next frame.
    currentTarget = lt::Ref<EnemyController>(nearest ? nearest->getComponent<EnemyController>() : nullptr);
    return static_cast<bool>(currentTarget);
}

void TurretController::Fire() {
    // Counted from now rather than from the old due time, so a late frame brings no catch-up
    // shots.
    nextFire = time().time + shootingRate;
    // Multi-shot is rolled first and replaces everything below; a crit in turn rules out the
    // second shot.
    if (Common::IsRate(Battle::ATK(AtkItem::MULTI_SHOT_CHANCE), Battle::random())) {
        MultiFire();
        return;
    }
    if (Common::IsRate(Battle::ATK(AtkItem::CRIT_CHANCE), Battle::random())) {
        Crit();
    } else {
        NormalShot();
        if (Common::IsRate(Battle::ATK(AtkItem::DOUBLE_SHOT_CHANCE), Battle::random())) SecondFire();
    }
    Battle::get().sounds->Play(BattleSounds::SFX::TURRET_SHOT);
}

void TurretController::NormalShot() {
    const lt::Entity& target = currentTarget->entity();
    Launch(target.position(), CloseRangeDamage(target), shotSpeed, false);
}

void TurretController::Crit() {
    // Starts from plain attack, without the close-range bonus: attack 10 with CRIT_PER 0.5 deals
    // 15.
    Launch(currentTarget->entity().position(), attack * (Battle::ATK(AtkItem::CRIT_PER) + 1), critShotSpeed,
           true);
}

void TurretController::MultiFire() {
    // Clamped before the cast, since a negative int would become a huge size_t. Rounding is half
    // to even, so 2.5 gives two targets.
    const size_t n =
        static_cast<size_t>(std::max(0, Common::RoundHalfEven(Battle::ATK(AtkItem::MULTI_SHOT_TARGET))));
    scene().physics().overlapCircle(entity().position(), attackRange, enemyMask, found_);
    for (size_t i = 0; i < found_.size() && i < n; ++i) {
        const lt::Entity& enemy = found_[i]->entity();
        Launch(enemy.position(), CloseRangeDamage(enemy), shotSpeed, false);
    }
}

void TurretController::SecondFire() {
    startRoutine(SecondFireIE());
}

// The target is read when the wait is over: it may have died, or been replaced by a new one.
lt::Routine TurretController::SecondFireIE() {
    co_await wait(secondShotDelay);
    if (currentTarget && !currentTarget->entity().destroyed())
        Launch(currentTarget->entity().position(), attack * Battle::ATK(AtkItem::DOUBLE_SHOT_PER), shotSpeed,
               false);
}

float TurretController::CloseRangeDamage(const lt::Entity& enemy) const {
    // The bound is included: at exactly 0.6 units, attack 10 with a bonus of 0.2 deals 12.
    if (entity().position().planarDistance(enemy.position()) <= closeRange)
        return attack * (Battle::ATK(AtkItem::RANGER_BONUS) + 1);
    return attack;
}

void TurretController::Launch(lt::Vec3 aim, float damage, float speed, bool crit) {
    if (!turretProjectile || !firePoint) return;
    const lt::Vec3 origin = firePoint->position();
    const lt::Vec3 d = aim - origin;
    // An aim on the fire point gives a zero direction instead of a division by zero, and the
    // barrel keeps its angle.
    const lt::Vec3 u = d.length() > 0.00001f ? d / d.length() : lt::Vec3{};
    if (barrel && d.length() > 0.00001f) barrel->setRotation(lt::arcTangent2(u.y, u.x) * degreesPerRadian);
    lt::Entity& shot = scene().pool().take(*turretProjectile, origin);
    shot.setRotation(0);
    shot.setRight({u.x, u.y, 0});
    if (auto* projectile = shot.getComponent<TurretProjectile>())
        projectile->Initial({u.x, u.y, 0}, speed, damage, crit);
}

void TurretController::PlayShield(bool holds) {
    if (!shieldWired_.present(shieldFx)) return;
    if (holds)
        shieldFx->play();
    else
        shieldFx->stop();
}

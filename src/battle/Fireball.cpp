/*
 * Orbits a target and burns enemies on contact. Each touch hides the sprite and disables the
 * collider through Show, and a routine turns both back on after the recovery time.
 */
#include "battle/Fireball.h"

#include "battle/Battle.h"
#include "battle/EnemyController.h"
#include "battle/Tags.h"
#include "platform/core/Collider.h"
#include "platform/core/Entity.h"
#include "platform/core/Scene.h"
#include "platform/render/SpriteRenderer.h"

namespace {
constexpr float damageUnit = 0.01f;
} // namespace

void Fireball::onCreate() {
    mRen = lt::Ref<lt::SpriteRenderer>(entity().getComponent<lt::SpriteRenderer>());
    mCol = lt::Ref<lt::CircleCollider>(entity().getComponent<lt::CircleCollider>());
}

void Fireball::Stunt() {
    Show(false);
}

void Fireball::Live() {
    Show(true);
}

bool Fireball::CanBurn() const {
    // The collider's switch is the only record of whether the fireball is active.
    return mCol && mCol->enabled();
}

void Fireball::Show(bool shown) {
    if (mRen) mRen->visible = shown;
    if (mCol) mCol->setEnabled(shown);
}

void Fireball::onUpdate() {
    if (target) entity().rotateAround(target->position(), {0, 0, 1}, degreesPerSecond * time().deltaTime);
}

void Fireball::onTrigger(lt::Entity& other) {
    if (other.tag != Tags::Enemy) return;
    auto* enemy = other.getComponent<EnemyController>();
    if (!enemy) return;
    if (enemy->currentState != EnemyController::STATE::DIE) {
        // Lowers HP without going through Damage, so damageDealt does not grow. SATELLITE_DAMAGE
        // 50 takes 0.5 health.
        const float h = enemy->HP - damageUnit * Battle::SATELLITE(SatelliteItem::SATELLITE_DAMAGE);
        if (h > 0) {
            enemy->HP = h;
        } else {
            enemy->HP = 0;
            enemy->Die();
        }
    }
    if (enemy->HP > 0 && projectileFx) scene().pool().take(*projectileFx, entity().position());
    startRoutine(StuntIE());
}

lt::Routine Fireball::StuntIE() {
    Stunt();
    // The wait is the reciprocal of the stat: 0.5 gives 2 seconds, 2 gives half a second. It must
    // be above zero.
    co_await wait(1 / Battle::SATELLITE(SatelliteItem::SATELLITE_STUN_TIME));
    Live();
}

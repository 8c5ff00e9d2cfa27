#pragma once

#include "platform/base/Vec3.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace lt {
class Entity;
}

// A turret shot: flies straight a fixed distance per frame and damages the first enemy it
// touches. Taken from the object pool at launch and given back on its first hit.
class TurretProjectile : public lt::BehaviourOf<TurretProjectile> {
public:
    lt::Vec3 moveDirection{};
    float moveSpeed = 0;              // world units per frame, whatever the game speed
    lt::Ref<lt::Entity> projectileFx; // hit effect template, pooled
    float attack = 0;
    bool isCrit = false;

    void Initial(lt::Vec3 direction, float speed, float mAttack, bool mIsCrit);

    // Every frame: one step along the flight.
    void onUpdate() override;
    // An enemy is hit and the shot goes back to the pool; an "OutMap" collider only collects it.
    void onTrigger(lt::Entity& other) override;

private:
    void HitEnemy(lt::Entity& enemy);
};

#pragma once

#include "platform/base/Vec3.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace lt {
class Entity;
}

// A ranged enemy's shot: created anew at each attack, flies a fixed distance per frame
// and is destroyed when it reaches the turret.
class EnemyProjectile : public lt::BehaviourOf<EnemyProjectile> {
public:
    lt::Vec3 moveDirection{};
    float moveSpeed = 0;              // world units per frame, whatever the game speed
    lt::Ref<lt::Entity> projectileFx; // hit effect template, pooled
    float attack = 0;

    void Initial(lt::Vec3 direction, float speed, float mAttack);

    // Every frame: one step along the flight; a shot outliving its run goes away with it.
    void onUpdate() override;
    // Only the turret ("Tower") is hit; anything else is flown through.
    void onTrigger(lt::Entity& other) override;
};

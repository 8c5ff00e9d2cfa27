#pragma once

#include "platform/base/Vec3.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace lt {
class Entity;
}

// A ranged enemy's shot: taken from the scene's pool at each attack, flies a fixed distance
// per frame and goes back to the pool when it reaches the turret, so a crowd of archers makes
// no new entities (nor copies of their names) once its first volleys are in the air.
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

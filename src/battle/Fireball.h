#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace lt {
class CircleCollider;
class Entity;
class SpriteRenderer;
} // namespace lt

// A satellite circling the turret that burns the enemies it touches, then is gone for a
// while. It orbits and burns whatever the game state.
class Fireball : public lt::BehaviourOf<Fireball> {
public:
    lt::Ref<lt::Entity> target; // the centre of the orbit
    float degreesPerSecond = 45;
    lt::Ref<lt::Entity> projectileFx; // hit effect template, pooled

    void Stunt();
    void Live();
    // Shown and touching: neither beyond the count nor recovering.
    bool CanBurn() const;

    // At creation: finds its sprite and collider.
    void onCreate() override;
    // Every frame: turns about the target, counterclockwise.
    void onUpdate() override;
    // An enemy touched loses health directly and may die; the fireball then recovers.
    void onTrigger(lt::Entity& other) override;

private:
    void Show(bool shown);
    lt::Routine StuntIE();

    lt::Ref<lt::SpriteRenderer> mRen;
    lt::Ref<lt::CircleCollider> mCol;
};

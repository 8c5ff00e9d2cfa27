#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/render/SpriteName.h"

#include <array>
#include <string_view>

namespace lt {
class SpriteRenderer;
}

class Animator;

// Shows an enemy's pose from its animation flags: the attack picture while "Attack" is set,
// the two walking pictures in turn while "Walk" is, the first walking picture standing.
class EnemyPose : public lt::BehaviourOf<EnemyPose> {
public:
    static constexpr std::array<std::string_view, 2> walkSuffixes{"_walk1", "_walk2"};
    static constexpr std::string_view attackSuffix = "_attack";

    // The pictures by pose: the walking ones by step, then the attack (content data).
    std::array<lt::SpriteName, walkSuffixes.size() + 1> pictures;
    float stepSeconds = 0.25f; // one walking picture, in game time

    // Names the pictures from their common start: <set>_walk1, <set>_walk2, <set>_attack.
    void SetSpriteSet(std::string_view set);
    // At creation: finds the sprite and the flags of its own entity.
    void onCreate() override;
    // Every frame: the picture of the current flags.
    void onUpdate() override;

private:
    static constexpr size_t attackPose = walkSuffixes.size();
    static constexpr size_t noPose = attackPose + 1;

    void Show(size_t pose);

    lt::Ref<lt::SpriteRenderer> sprite_;
    lt::Ref<Animator> animator_;
    float walked_ = 0;
    size_t shown_ = noPose; // the pose last written to the sprite; only this writes it
};

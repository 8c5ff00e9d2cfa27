#pragma once

#include "battle/Animator.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/render/SpriteName.h"

#include <array>
#include <string_view>

namespace lt {
class SpriteRenderer;
}

// Shows an enemy's pose from its animation flags: the attack picture while "Attack" is set,
// the two walking pictures in turn while "Walk" is, the first walking picture standing.
class EnemyPose : public lt::BehaviourOf<EnemyPose> {
public:
    static constexpr std::array<std::string_view, 2> walkSuffixes{"_walk1", "_walk2"};
    static constexpr std::string_view attackSuffix = "_attack";

private:
    static constexpr size_t attackPose = walkSuffixes.size();
    static constexpr size_t noPose = attackPose + 1;

    // What every frame reads comes first, side by side: a crowd's poses cost it one cache line.
    Animator::Flags flags_{}; // as the entity's animator last told them
    bool driven_ = false;     // an animator tells this pose its flags
    float walked_ = 0;
    size_t shown_ = noPose; // the pose last written to the sprite; only this writes it

public:
    float stepSeconds = 0.25f; // one walking picture, in game time
    // The pictures by pose: the walking ones by step, then the attack (content data).
    std::array<lt::SpriteName, walkSuffixes.size() + 1> pictures;

    // Names the pictures from their common start: <set>_walk1, <set>_walk2, <set>_attack.
    void SetSpriteSet(std::string_view set);
    // At creation: finds the sprite and asks the animator of its own entity for the flags.
    void onCreate() override;
    // Every frame: the picture of the current flags.
    void onUpdate() override;
    // By the animator, as its flags change; may touch only this pose.
    void ShowFlags(const Animator::Flags& flags);
    // By the animator, as it is freed: the pose stands still from then on.
    void LoseFlags();

private:
    void Show(size_t pose);

    lt::Ref<lt::SpriteRenderer> sprite_;
};

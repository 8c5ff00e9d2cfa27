#include "battle/EnemyPose.h"

#include "battle/Animator.h"
#include "platform/core/Entity.h"
#include "platform/core/GameTime.h"
#include "platform/render/SpriteRenderer.h"

#include <cmath>
#include <string>

void EnemyPose::SetSpriteSet(std::string_view set) {
    for (size_t pose = 0; pose < pictures.size(); ++pose)
        pictures[pose] = std::string(set).append(pose == attackPose ? attackSuffix : walkSuffixes[pose]);
}

void EnemyPose::onCreate() {
    sprite_ = lt::Ref<lt::SpriteRenderer>(entity().getComponent<lt::SpriteRenderer>());
    animator_ = lt::Ref<Animator>(entity().getComponent<Animator>());
}

void EnemyPose::onUpdate() {
    const Animator* flags = animator_.get();
    if (!flags) return;
    if (flags->GetBool(Animator::FLAG::Attack)) {
        Show(attackPose);
        return;
    }
    if (flags->GetBool(Animator::FLAG::Walk)) walked_ += time().deltaTime;
    Show(static_cast<size_t>(std::floor(walked_ / stepSeconds)) % walkSuffixes.size());
}

// Writes the picture only when the pose changes.
void EnemyPose::Show(size_t pose) {
    if (pose == shown_) return;
    lt::SpriteRenderer* renderer = sprite_.get();
    if (!renderer) return;
    renderer->sprite = pictures[pose];
    shown_ = pose;
}

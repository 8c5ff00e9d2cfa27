/*
 * Turns the flags an animator pushes in through ShowFlags into one of the pictures SetSpriteSet
 * named. Each frame onUpdate picks a pose, attack before walking, and Show writes it if it
 * changed.
 */
#include "battle/EnemyPose.h"

#include "platform/core/Entity.h"
#include "platform/core/GameTime.h"
#include "platform/render/SpriteRenderer.h"

#include <cmath>
#include <string>

namespace {
bool isSet(const Animator::Flags& flags, Animator::FLAG flag) {
    return flags[static_cast<size_t>(flag)];
}
} // namespace

void EnemyPose::SetSpriteSet(std::string_view set) {
    for (size_t pose = 0; pose < pictures.size(); ++pose)
        pictures[pose] = std::string(set).append(pose == attackPose ? attackSuffix : walkSuffixes[pose]);
}

void EnemyPose::onCreate() {
    sprite_ = lt::Ref<lt::SpriteRenderer>(entity().getComponent<lt::SpriteRenderer>());
    if (Animator* animator = entity().getComponent<Animator>()) animator->Drive(*this);
}

void EnemyPose::onUpdate() {
    if (!driven_) return;
    if (isSet(flags_, Animator::FLAG::Attack)) {
        Show(attackPose);
        return;
    }
    if (isSet(flags_, Animator::FLAG::Walk)) walked_ += time().deltaTime;
    // Walking time picks the step: 0.6 s at 0.25 s a step is step 2, and 2 modulo 2 gives picture
    // 0.
    Show(static_cast<size_t>(std::floor(walked_ / stepSeconds)) % walkSuffixes.size());
}

void EnemyPose::ShowFlags(const Animator::Flags& flags) {
    flags_ = flags;
    driven_ = true;
}

void EnemyPose::LoseFlags() {
    driven_ = false;
}

// Writes the picture only when the pose changes.
void EnemyPose::Show(size_t pose) {
    if (pose == shown_) return;
    lt::SpriteRenderer* renderer = sprite_.get();
    // Without a renderer shown_ stays as it was, so the write is tried again next frame.
    if (!renderer) return;
    renderer->sprite = pictures[pose];
    shown_ = pose;
}

/*
 * Keeps an animated sprite's flags and passes them to the pose it drives, at once and then
 * whenever a flag really changes.
 */
#include "battle/Animator.h"

#include "battle/EnemyPose.h"

void Animator::SetBool(FLAG flag, bool value) {
    bool& stored = flags_[static_cast<size_t>(flag)];
    if (stored == value) return;
    stored = value;
    if (EnemyPose* pose = pose_.get()) pose->ShowFlags(flags_);
}

void Animator::Drive(EnemyPose& pose) {
    pose_ = lt::Ref<EnemyPose>(pose);
    pose.ShowFlags(flags_);
}

void Animator::detached() {
    if (EnemyPose* pose = pose_.get()) pose->LoseFlags();
}

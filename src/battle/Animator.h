#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

#include <array>

class EnemyPose;

// The boolean flags an animated sprite is driven by. The pose reads them to pick a
// picture; rules only set them. A flag never set reads false.
class Animator : public lt::Cloneable<Animator> {
public:
    enum class FLAG { Walk, Attack };
    using Flags = std::array<bool, 2>;

    Animator() = default;
    // A copy drives no pose until its own entity's pose asks for its flags.
    Animator(const Animator& other) : Cloneable(other), flags_(other.flags_) {}

    void SetBool(FLAG flag, bool value);
    bool GetBool(FLAG flag) const { return flags_[static_cast<size_t>(flag)]; }
    // When the pose is created: it is given the flags now and every change as it is made, so
    // that its every-frame update reads its own copy instead of reaching for this component.
    void Drive(EnemyPose& pose);
    // When the component is freed: its pose stops showing flags.
    void detached() override;

private:
    Flags flags_{};
    lt::Ref<EnemyPose> pose_;
};

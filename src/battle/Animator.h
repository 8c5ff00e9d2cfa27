#pragma once

#include "platform/core/Component.h"

#include <array>

// The boolean flags an animated sprite is driven by. The renderer reads them to pick a
// pose; rules only set them. A flag never set reads false.
class Animator : public lt::Cloneable<Animator> {
public:
    enum class FLAG { Walk, Attack };

    void SetBool(FLAG flag, bool value) { flags_[static_cast<size_t>(flag)] = value; }
    bool GetBool(FLAG flag) const { return flags_[static_cast<size_t>(flag)]; }

private:
    std::array<bool, 2> flags_{};
};

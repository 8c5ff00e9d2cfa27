#pragma once

#include "platform/services/Haptics.h"

namespace lt {

// No vibrator: the pulses are only counted, so tests can see them asked for.
class HeadlessHaptics : public Haptics {
public:
    void lightImpact() override { ++lightImpacts_; }
    void mediumImpact() override { ++mediumImpacts_; }

    int lightImpacts() const { return lightImpacts_; }
    int mediumImpacts() const { return mediumImpacts_; }

private:
    int lightImpacts_ = 0;
    int mediumImpacts_ = 0;
};

} // namespace lt

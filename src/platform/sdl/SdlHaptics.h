#pragma once

#include "platform/services/Haptics.h"

namespace lt {

// A desktop has no vibrator: the pulses go to the debug log, where a tester can see them.
class SdlHaptics : public Haptics {
public:
    void lightImpact() override;
    void mediumImpact() override;
};

} // namespace lt

#pragma once

namespace lt {

// Short vibration pulses; a device without a vibrator ignores them.
class Haptics {
public:
    virtual ~Haptics() = default;
    virtual void lightImpact() = 0;
    virtual void mediumImpact() = 0;
};

} // namespace lt

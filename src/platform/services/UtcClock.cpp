#include "platform/services/UtcClock.h"

#include <chrono>

namespace lt {

namespace {
class SystemUtcClock final : public UtcClock {
public:
    // The system clock counts Unix time, which is UTC without leap seconds.
    double nowSeconds() const override {
        const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
        return std::chrono::duration<double>(sinceEpoch).count();
    }
};
} // namespace

const UtcClock& UtcClock::system() {
    static const SystemUtcClock clock;
    return clock;
}

} // namespace lt

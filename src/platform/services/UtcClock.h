#pragma once

namespace lt {

// Wall-clock time in UTC, for the few rules that count real hours whatever the game does. Game
// rules count the game clock; only what the outside world times (an ad network's validity
// window) reads this.
class UtcClock {
public:
    virtual ~UtcClock() = default;

    // Seconds since 1970-01-01 00:00 UTC.
    virtual double nowSeconds() const = 0;

    // The machine's own clock.
    static const UtcClock& system();
};

} // namespace lt

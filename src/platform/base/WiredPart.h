#pragma once

namespace lt {

// A part that assembly must have wired: a template, an effect, a helper's owner. Code that
// finds it missing skips its work, so the game plays on, and the first miss says so in one
// warning naming the part; later misses stay quiet, so a guard run every frame does not flood
// the log. Optional parts keep their plain checks.
//
//   lt::WiredPart shieldWired_{"TurretController.shieldFx"};
//   if (!shieldWired_.present(shieldFx)) return;
class WiredPart {
public:
    explicit constexpr WiredPart(const char* name) : name_(name) {}

    // True when the part is there; the first time it is not, logs "not wired at assembly: <name>".
    template <class Part> bool present(const Part& part) { return present(static_cast<bool>(part)); }
    bool present(bool there);

private:
    const char* name_;
    bool reported_ = false;
};

} // namespace lt

#pragma once

#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

#include <vector>

namespace lt {

class Behaviour;
struct GameTime;

// Runs every live routine of a scene. Routines are walked in the order they were
// started; a routine is destroyed only outside the walk, so stopping one (even the
// running one) from inside a routine is safe.
class RoutineScheduler {
public:
    explicit RoutineScheduler(const GameTime& time) : time_(time) {}
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    void start(Behaviour& owner, Routine routine);
    void stopAll(const Behaviour& owner);
    // Resumes every routine whose wait is over; finished and stopped ones are freed.
    void step();
    size_t liveCount() const;

private:
    struct Entry {
        Routine::Handle handle;
        Ref<Behaviour> owner;
        const Behaviour* ownerAddress;
        bool stopped = false;
    };
    bool ready(const Routine::promise_type& p) const;
    void run(Entry& entry);
    void compact();

    const GameTime& time_;
    std::vector<Entry> entries_;
    int depth_ = 0; // inside a walk or a running routine: nothing may be freed
};

} // namespace lt

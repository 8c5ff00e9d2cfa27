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
    void stopAll(Behaviour& owner);
    // Resumes every routine whose wait is over; finished and stopped ones are freed.
    void step();
    size_t liveCount() const;

private:
    // The routine's wait as it last suspended is copied here, so that a walk over a crowd's
    // waiting routines reads this list and not each routine's frame.
    struct Entry {
        Routine::Handle handle;
        Ref<Behaviour> owner;
        uint64_t serial; // in order of starting, so the list ascends by it
        bool stopped = false;
        bool done = false;
        Routine::Wait wait = Routine::Wait::None;
        double until = 0;
        int64_t suspendedFrame = 0;
    };
    bool ready(const Entry& entry) const;
    void run(size_t index);
    void compact();

    const GameTime& time_;
    std::vector<Entry> entries_;
    uint64_t nextSerial_ = 0;
    int depth_ = 0; // inside a walk or a running routine: nothing may be freed
};

} // namespace lt

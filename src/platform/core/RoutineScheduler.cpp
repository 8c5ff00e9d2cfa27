#include "platform/core/RoutineScheduler.h"

#include "platform/base/Log.h"
#include "platform/base/Prefetch.h"
#include "platform/core/Assert.h"
#include "platform/core/Behaviour.h"
#include "platform/core/GameTime.h"

#include <algorithm>
#include <exception>

namespace lt {

namespace {
// A wait of 0.4 s at 60 frames a second must end on frame 24 although the clock is a sum of floats.
constexpr double clockTolerance = 1e-6;
constexpr size_t frameLookAhead = 8; // routines
} // namespace

void Routine::promise_type::unhandled_exception() {
    try {
        std::rethrow_exception(std::current_exception());
    } catch (const std::exception& e) {
        Log::error(std::string("routine stopped by an exception: ") + e.what());
    } catch (...) {
        Log::error("routine stopped by an unknown exception");
    }
}

RoutineScheduler::~RoutineScheduler() {
    for (auto& entry : entries_)
        entry.handle.destroy();
}

void RoutineScheduler::start(Behaviour& owner, Routine routine) {
    Routine::Handle handle = routine.release();
    if (!handle) return;
    handle.promise().time = &time_;
    entries_.push_back({handle, Ref<Behaviour>(owner), nextSerial_});
    if (owner.routineCount_++ == 0) owner.firstRoutineSerial_ = nextSerial_;
    ++nextSerial_;
    run(entries_.size() - 1);
}

// Most behaviours that stop or go inactive have no routine: they need no walk. The others'
// routines are looked for from the first the owner started while it had some, to the last:
// in a crowd, each has one or two among thousands.
void RoutineScheduler::stopAll(Behaviour& owner) {
    uint32_t left = owner.routineCount_;
    if (left == 0) return;
    const Ref<Behaviour> ref(owner);
    auto entry = std::lower_bound(entries_.begin(), entries_.end(), owner.firstRoutineSerial_,
                                  [](const Entry& e, uint64_t serial) { return e.serial < serial; });
    for (; left > 0 && entry != entries_.end(); ++entry) {
        if (!(entry->owner == ref)) continue;
        entry->stopped = true;
        --left;
    }
}

bool RoutineScheduler::ready(const Entry& entry) const {
    if (entry.suspendedFrame >= time_.frameCount) return false;
    switch (entry.wait) {
    case Routine::Wait::Seconds:
        return time_.time + clockTolerance >= entry.until;
    case Routine::Wait::Condition:
        return entry.handle.promise().condition();
    case Routine::Wait::Frame:
    case Routine::Wait::None:
        return true;
    }
    return true;
}

// Entries are found by index: resuming may start routines and grow entries_.
void RoutineScheduler::run(size_t index) {
    // Not const: the web build's coroutine handle resumes only through a handle that is not.
    Routine::Handle handle = entries_[index].handle;
    Routine::promise_type& promise = handle.promise();
    promise.wait = Routine::Wait::None;
    ++depth_;
    handle.resume();
    --depth_;
    Entry& entry = entries_[index];
    entry.done = handle.done();
    entry.wait = promise.wait;
    entry.until = promise.until;
    entry.suspendedFrame = promise.suspendedFrame;
}

void RoutineScheduler::step() {
    ++depth_;
    const size_t count = entries_.size();
    for (size_t i = 0; i < count; ++i) {
        // A crowd's routine frames lie all over the heap: asking for one a few turns ahead
        // hides most of the wait for it.
        if (i + frameLookAhead < count) prefetch(entries_[i + frameLookAhead].handle.address());
        const Entry& entry = entries_[i];
        // A behaviour's routines are stopped as it is freed, so one not stopped has its owner;
        // looking the owner up for each of a crowd's routines would cost a miss apiece.
        if (entry.stopped || entry.done) continue;
        LT_ASSERT(entry.owner, "a routine outlived its behaviour unstopped");
        if (ready(entry)) run(i);
    }
    --depth_;
    compact();
}

// Once a frame, after the walk: freeing as routines end would close up the list once per
// ended routine.
void RoutineScheduler::compact() {
    std::erase_if(entries_, [](Entry& entry) {
        if (!entry.stopped && !entry.done) return false;
        entry.handle.destroy();
        if (Behaviour* owner = entry.owner.get()) --owner->routineCount_;
        return true;
    });
}

size_t RoutineScheduler::liveCount() const {
    size_t live = 0;
    for (const auto& entry : entries_)
        live += !(entry.stopped || !entry.owner || entry.done);
    return live;
}

} // namespace lt

#pragma once

#include "Engine/Core/Routine.h"

#include <unordered_map>
#include <vector>

namespace Velmora::Detail {

class RoutineScheduler;

/// One started routine: the coroutines that it has entered, innermost last, and what it waits for.
struct RunningRoutine {
    RoutineScheduler* scheduler = nullptr;
    Handle owner;
    /// Found once at the start: a routine of a component ends once the component's object is inactive.
    bool ownedByComponent = false;
    Routine root;
    std::vector<Routine::Coroutine, Recycler::Allocator<Routine::Coroutine>> stack;
    Yield* wait = nullptr;
    Yield::Moment moment = Yield::Moment::Frame;
    int waitFrame = 0;
    std::uint64_t waitPass = 0;
    bool stopped = false;
    bool finished = false;
    bool running = false;

    static Routine::Coroutine Entry(Routine& routine) { return routine.coroutine_; }
};

/// The routines of one engine. Each is resumed at the moment that its wait names, once that wait is over.
class RoutineScheduler {
public:
    RoutineScheduler() = default;
    RoutineScheduler(const RoutineScheduler&) = delete;
    ~RoutineScheduler();

    RoutineHandle Start(Handle owner, Routine routine);
    void StopOwnedBy(Handle owner);
    void Stop(RunningRoutine& routine);
    void Step(Yield::Moment moment);
    /// Ends every routine, for the end of the run.
    void Clear();

private:
    void Resume(RunningRoutine& routine);
    void Finish(RunningRoutine& routine);
    bool MayGoOn(const RunningRoutine& routine) const;

    std::vector<std::shared_ptr<RunningRoutine>> routines_;
    std::unordered_map<Handle, int, std::hash<Handle>, std::equal_to<>,
                       Recycler::Allocator<std::pair<const Handle, int>>>
        owned_;
    std::array<std::uint64_t, 3> passes_{};
};

} // namespace Velmora::Detail

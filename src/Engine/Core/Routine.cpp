/*
 * Runs coroutines that span frames for an owner object. StartRoutine passes a coroutine to the
 * current world's scheduler, which keeps a stack of entered coroutines for it and resumes the
 * innermost until one waits on a Yield. Step is called with a moment, asks the waits due at that
 * moment whether they are over and resumes those that are. Stopping, losing the owner or running
 * to the end all lead to Finish, which marks the record and destroys the frames. Finished records
 * stay in the list until the end of a Step, so a stop in the middle of a pass does not shift the
 * others.
 */
#include "Engine/Core/Routine.h"

#include "Engine/Core/Clock.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/RoutineScheduler.h"
#include "Engine/Core/World.h"

namespace Velmora {

// Destroying the outer frame also destroys an awaited Routine held in it, so letting go of the
// root releases the whole nest.
Routine::~Routine() {
    if (coroutine_)
        coroutine_.destroy();
}

// Does not run the awaited coroutine itself. It puts it on top of the shared stack and returns to
// the loop in RoutineScheduler::Resume, which then resumes the new top.
void Routine::await_suspend(Coroutine caller) {
    Detail::RunningRoutine* running = caller.promise().running;
    coroutine_.promise().running = running;
    running->stack.push_back(coroutine_);
}

// Runs when the awaited coroutine has ended, and also at once for an empty Routine, hence the test
// of the handle. Rethrowing here lets the awaiting coroutine catch the error.
void Routine::await_resume() const {
    if (coroutine_ && coroutine_.promise().error)
        std::rethrow_exception(coroutine_.promise().error);
}

// Keeps a bare pointer. The Yield must live until the co_await ends, as a temporary or a local of
// the suspended coroutine does.
void Yield::await_suspend(Routine::Coroutine routine) {
    routine.promise().running->wait = this;
}

namespace {
// A wait that ends on the same instant as a frame of stepped time ends in that frame, despite rounding.
constexpr double EndTolerance = 1e-7;

double GameNow() {
    return Detail::clock ? Detail::clock->GameNow() : 0;
}
double RealNow() {
    return Detail::clock ? Detail::clock->Real() : 0;
}
} // namespace

// The end is fixed at construction, not at the co_await. A Seconds(0.5f) made at 10.0 ends at
// 10.5, and with the tolerance a frame at 10.49999995 already counts.
Seconds::Seconds(float seconds) : end_(GameNow() + seconds) {}

bool Seconds::IsOver() {
    return GameNow() >= end_ - EndTolerance;
}

RealSeconds::RealSeconds(float seconds) : end_(RealNow() + seconds) {}

bool RealSeconds::IsOver() {
    return RealNow() >= end_ - EndTolerance;
}

// The owner is asked as well, because a routine whose owner has died is not marked as finished
// until a later Step comes to it.
bool RoutineHandle::IsRunning() const {
    const auto running = running_.lock();
    return running && !running->finished && !running->stopped && running->owner.IsAlive();
}

void RoutineHandle::Stop() const {
    if (const auto running = running_.lock())
        running->scheduler->Stop(*running);
}

// A refused start returns an empty handle and destroys the unstarted coroutine with the parameter.
// The activity test matches the one in MayGoOn.
RoutineHandle StartRoutine(Owner owner, Routine routine) {
    Object* object = owner.Identity().Get();
    if (!routine || !object)
        return {};
    if (const auto* component = dynamic_cast<const Component*>(object); component && !component->GetObject().IsActive())
        return {};
    return World::Current().Routines().Start(owner.Identity(), std::move(routine));
}

void StopRoutines(Owner owner) {
    if (World* world = World::Find())
        world->Routines().StopOwnedBy(owner.Identity());
}

namespace Detail {

RoutineScheduler::~RoutineScheduler() {
    Clear();
}

void RoutineScheduler::Clear() {
    // Destroying a coroutine may run destructors that stop other routines; take the list out first.
    auto routines = std::move(routines_);
    for (const auto& routine : routines) {
        // Set before the frames go, so that a destructor that stops this same routine finds it
        // finished and changes nothing.
        routine->stopped = routine->finished = true;
        routine->stack.clear();
        routine->root = Routine();
    }
    owned_.clear();
}

RoutineHandle RoutineScheduler::Start(Handle owner, Routine routine) {
    auto running = Recycler::MakeShared<RunningRoutine>();
    running->scheduler = this;
    running->owner = owner;
    running->ownedByComponent = dynamic_cast<const Component*>(owner.Get()) != nullptr;
    // Taken before the move below empties `routine`. Moving passes the handle on without moving
    // the frame, so `entry` stays valid.
    const Routine::Coroutine entry = RunningRoutine::Entry(routine);
    entry.promise().running = running.get();
    running->root = std::move(routine);
    running->stack.push_back(entry);
    routines_.push_back(running);
    // Must come before Resume: a routine that ends without waiting goes through Finish there,
    // which takes this count back.
    ++owned_[owner];
    Resume(*running);
    return RoutineHandle(running);
}

// Works the stack until something waits. If Slam awaits Shake, the stack grows from [Slam] to
// [Slam, Shake] and the loop goes round to run Shake. When Shake ends it is popped, and Slam goes
// on in the same call.
void RoutineScheduler::Resume(RunningRoutine& routine) {
    // A shared owner, such as a state, stays in memory while its routine runs, even if it lets go of itself.
    const Object* owner = routine.owner.Get();
    const auto pin = owner ? owner->Pin() : nullptr;
    // While this is set, Stop leaves the frames alone and Step passes the routine by, since a
    // coroutine must not be destroyed or resumed while it executes.
    routine.running = true;
    while (!routine.stack.empty() && !routine.stopped) {
        const Routine::Coroutine top = routine.stack.back();
        routine.wait = nullptr;
        top.resume();
        if (top.done()) {
            // The frame outlives the pop, because the awaiting coroutine or `root` still owns it.
            // An inner error is left for await_resume; an error of the outermost coroutine has no
            // caller left and is reported here.
            routine.stack.pop_back();
            if (routine.stack.empty() && top.promise().error)
                Guarded(Resident(routine.owner), [&] { std::rethrow_exception(top.promise().error); });
            continue;
        }
        // Notes the frame and the pass in which the wait began, so that Step can tell a later
        // moment from the present one.
        if (routine.wait) {
            routine.moment = routine.wait->When();
            routine.waitFrame = clock ? clock->WaitFrame() : 0;
            routine.waitPass = passes_[static_cast<std::size_t>(routine.moment)];
            break;
        }
    }
    routine.running = false;
    if (routine.stack.empty() || routine.stopped)
        Finish(routine);
}

// Runs its body once per routine, which keeps the owner's count right even if a local's destructor
// stops the routine again.
void RoutineScheduler::Finish(RunningRoutine& routine) {
    if (routine.finished)
        return;
    routine.finished = routine.stopped = true;
    routine.wait = nullptr;
    routine.stack.clear();
    if (const auto owned = owned_.find(routine.owner); owned != owned_.end() && --owned->second == 0)
        owned_.erase(owned);
    // The coroutine's locals may belong to game code; destroy them last.
    Routine frames = std::move(routine.root);
}

void RoutineScheduler::Stop(RunningRoutine& routine) {
    routine.stopped = true;
    // A routine that stops itself ends when it reaches its next wait.
    if (!routine.running)
        Finish(routine);
}

// The count gives a quick way out for owners without routines. The walk goes by index and holds a
// shared pointer, because destructors run by Stop may start routines and make the list reallocate.
void RoutineScheduler::StopOwnedBy(Handle owner) {
    if (!owned_.contains(owner))
        return;
    for (std::size_t i = 0; i < routines_.size(); ++i)
        if (routines_[i]->owner == owner && !routines_[i]->finished) {
            const auto keep = routines_[i];
            Stop(*keep);
        }
}

bool RoutineScheduler::MayGoOn(const RunningRoutine& routine) const {
    const Object* owner = routine.owner.Get();
    if (!owner)
        return false;
    return !routine.ownedByComponent || static_cast<const Component*>(owner)->GetObject().IsActive();
}

// The length is read once, so routines started during this pass are not asked in it. The copied
// pointer keeps the record alive if the list grows meanwhile.
void RoutineScheduler::Step(Yield::Moment moment) {
    const std::uint64_t pass = ++passes_[static_cast<std::size_t>(moment)];
    const int frame = clock ? clock->frame : 0;
    for (std::size_t i = 0, count = routines_.size(); i < count; ++i) {
        const auto routine = routines_[i];
        if (routine->finished || routine->running || routine->moment != moment)
            continue;
        if (!MayGoOn(*routine)) {
            Stop(*routine);
            continue;
        }
        // A wait for the end of the frame begun during pass 5 has waitPass 5: it is passed over in
        // pass 5 and asked in pass 6. One begun between passes 5 and 6 is also asked in pass 6.
        if (moment == Yield::Moment::Frame ? routine->waitFrame >= frame : routine->waitPass >= pass)
            continue;
        // `failed` starts as true and is cleared after IsOver returns, so a condition that throws
        // ends its routine.
        bool over = false, failed = true;
        Guarded(Resident(routine->owner), [&] {
            over = routine->wait->IsOver();
            failed = false;
        });
        if (failed)
            Stop(*routine);
        else if (over)
            Resume(*routine);
    }
    std::erase_if(routines_, [](const auto& routine) { return routine->finished; });
}

} // namespace Detail
} // namespace Velmora

/*
 * Keeps observers and timers as entries of one deque and calls them from Update, observers first.
 * While an update runs, removing an entry only marks it, and Compact erases the marked ones at the
 * end, so the indices and references that the update's loops hold stay valid. Adding a callback
 * first looks for a live entry of the same kind with the same callback. The engine's
 * BehaviourTrees phase steps the shared clock with the frame's delta.
 */
#include "Engine/BehaviourTrees/Clock.h"

#include "Engine/Core/Engine.h"
#include "Engine/Core/Errors.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Time.h"

#include <algorithm>

namespace Velmora {
namespace {

/// The clock of every tree in the game, updated once per frame after the components' updates.
struct SharedClock : Object {
    Clock clock;

    SharedClock() { Engine::At(Phase::BehaviourTrees).Subscribe(this, &SharedClock::Step); }
    void Step() { clock.Update(Time::Delta()); }
};

EngineLocal<SharedClock> sharedClock;

} // namespace

Clock& Clock::Shared() {
    return sharedClock->clock;
}

void Clock::Update(float deltaSeconds) {
    // Tested before the guard below is made: otherwise the guard's destructor would clear the
    // outer update's flag and compact the entries under its loops.
    if (updating_)
        throw InvalidOperationError("A clock was updated from inside its own update");
    // Clears the flag and compacts on every way out of the update, a throw included.
    struct Updating {
        Clock& clock;
        explicit Updating(Clock& c) : clock(c) { clock.updating_ = true; }
        ~Updating() {
            clock.updating_ = false;
            clock.Compact();
        }
    } updating(*this);

    elapsed_ += deltaSeconds;
    // Only the entries that were there when the update began; those added since wait for the next.
    const std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count; ++i)
        if (Entry& entry = entries_[i]; entry.kind == Kind::Observer && !entry.removed)
            Call(entry);
    for (std::size_t i = 0; i < count; ++i) {
        Entry& entry = entries_[i];
        if (entry.kind != Kind::Timer || entry.removed || entry.due > elapsed_)
            continue;
        // `repeats` counts the calls still to come after this one, so 2 gives three calls in all.
        // At 0 the entry is marked before its last call, and a callback that adds its timer again
        // then gets a new entry.
        if (entry.repeats == 0) {
            MarkRemoved(entry);
        } else {
            // Forever is negative, so it is never counted down.
            entry.repeats -= entry.repeats > 0 ? 1 : 0;
            // Counted from the time it was due, not from now, so late frames add no drift: due at
            // 1.0 with an interval of 1.0 and called at 1.3, it is next due at 2.0. A timer is
            // called at most once per update, so a long frame is caught up over the following
            // ones.
            entry.due += entry.interval;
        }
        // Comes after the rescheduling, so that a callback restarting or removing its own timer
        // has the last word.
        Call(entry);
    }
}

Subscription Clock::AddUpdateObserver(Callback<> observer) {
    if (const Entry* existing = Find(Kind::Observer, observer))
        return existing->token;
    const Subscription token = Subscription::Next();
    entries_.push_back({Kind::Observer, std::move(observer), token});
    return token;
}

void Clock::RemoveUpdateObserver(const Callback<>& observer) {
    if (Entry* entry = Find(Kind::Observer, observer))
        MarkRemoved(*entry);
}

bool Clock::HasUpdateObserver(const Callback<>& observer) const {
    return Find(Kind::Observer, observer) != nullptr;
}

Subscription Clock::AddTimer(float seconds, int repeats, Callback<> callback) {
    // A negative delay counts as 0.
    const double delay = std::max(0.0f, seconds);
    if (Entry* existing = Find(Kind::Timer, callback)) {
        existing->due = elapsed_ + delay;
        existing->interval = delay;
        existing->repeats = repeats;
        return existing->token;
    }
    const Subscription token = Subscription::Next();
    entries_.push_back({Kind::Timer, std::move(callback), token, elapsed_ + delay, delay, repeats});
    return token;
}

void Clock::RemoveTimer(const Callback<>& callback) {
    if (Entry* entry = Find(Kind::Timer, callback))
        MarkRemoved(*entry);
}

bool Clock::HasTimer(const Callback<>& callback) const {
    return Find(Kind::Timer, callback) != nullptr;
}

void Clock::Remove(Subscription token) {
    for (Entry& entry : entries_)
        if (entry.token == token && !entry.removed)
            MarkRemoved(entry);
}

Clock::Entry* Clock::Find(Kind kind, const Callback<>& callback) {
    return const_cast<Entry*>(std::as_const(*this).Find(kind, callback));
}

const Clock::Entry* Clock::Find(Kind kind, const Callback<>& callback) const {
    for (const Entry& entry : entries_)
        if (entry.kind == kind && !entry.removed && entry.callback.SameAs(callback))
            return &entry;
    return nullptr;
}

void Clock::MarkRemoved(Entry& entry) {
    entry.removed = true;
    anyRemoved_ = true;
    if (!updating_)
        Compact();
}

void Clock::Call(Entry& entry) {
    // An entry whose callback has become empty is dropped when its turn comes; Count leaves it out
    // even before that.
    if (!entry.callback) {
        MarkRemoved(entry);
        return;
    }
    Guarded(entry.callback.OwnerIdentity().Get(), [&] { entry.callback(); });
}

void Clock::Compact() {
    if (!anyRemoved_)
        return;
    anyRemoved_ = false;
    std::erase_if(entries_, [](const Entry& entry) { return entry.removed; });
}

int Clock::Count(Kind kind) const {
    return static_cast<int>(std::count_if(entries_.begin(), entries_.end(), [&](const Entry& entry) {
        return entry.kind == kind && !entry.removed && static_cast<bool>(entry.callback);
    }));
}

} // namespace Velmora

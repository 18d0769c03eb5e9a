#pragma once

#include "Engine/Core/Event.h"

#include <deque>

namespace Velmora {

/// Drives behaviour trees: timers and observers that are called on each update. Every tree of a game runs on the
/// shared clock, which the engine updates once per frame with game time; tests may update their own.
///
/// Observers and timers may come and go during an update. One removed during an update is not called again, and one
/// added during an update is first called on the next. Callbacks are told apart by owner and method, so that adding
/// one again does not add a second; lambdas are told apart by the token that adding them returns.
class Clock {
public:
    Clock() = default;
    Clock(const Clock&) = delete;
    Clock& operator=(const Clock&) = delete;

    static Clock& Shared();

    /// Calls the observers, then the timers that are due. An observer that throws is logged and the others go on.
    void Update(float deltaSeconds);

    /// Called on every update from the next one on, until removed.
    Subscription AddUpdateObserver(Callback<> observer);
    void RemoveUpdateObserver(const Callback<>& observer);
    bool HasUpdateObserver(const Callback<>& observer) const;

    /// Called `seconds` from now, and then `repeats` more times (or forever, given Forever) at that interval.
    /// A timer added again is restarted. A timer of 0 seconds goes off on the next update.
    Subscription AddTimer(float seconds, int repeats, Callback<> callback);
    void RemoveTimer(const Callback<>& callback);
    bool HasTimer(const Callback<>& callback) const;
    static constexpr int Forever = -1;

    /// Removes an observer or a timer by the token that adding it returned.
    void Remove(Subscription token);
    /// How many observers and timers are waiting: for tests and tools.
    int ObserverCount() const { return Count(Kind::Observer); }
    int TimerCount() const { return Count(Kind::Timer); }

private:
    enum class Kind { Observer, Timer };
    struct Entry {
        Kind kind;
        Callback<> callback;
        Subscription token;
        double due = 0;
        double interval = 0;
        int repeats = 0;
        bool removed = false;
    };

    Entry* Find(Kind kind, const Callback<>& callback);
    const Entry* Find(Kind kind, const Callback<>& callback) const;
    void MarkRemoved(Entry& entry);
    void Call(Entry& entry);
    void Compact();
    int Count(Kind kind) const;

    // A deque, so that entries stay where they are while callbacks add more.
    std::deque<Entry> entries_;
    double elapsed_ = 0;
    bool updating_ = false;
    bool anyRemoved_ = false;
};

} // namespace Velmora

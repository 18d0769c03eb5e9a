#pragma once

#include "Basics/TrackedVariable.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "RilletTools/Common/Timer.h"

#include <optional>

namespace Velmora::Common {
class IntegerVariable;
class FlagVariable;
} // namespace Velmora::Common

namespace Velmora::Game {

/// Whole hit points with a critical threshold, counted and timed invulnerability, and one death. The value is
/// clamped to [0, max] on every change, but setting a new maximum leaves the current value alone.
class Health : public MonoBehaviour {
public:
    /// The two kinds of listener list that a meter raises.
    using HealthMessageHandler = Event<Ref<Health>>;
    using HealthChangeHandler = Event<Ref<Health>, int>;

    HealthMessageHandler Died;
    /// (health, new value minus old value), after every change of the current value.
    HealthChangeHandler Changed;
    HealthMessageHandler MaxChanged;
    Event<> OnDead, OnCriticalHealth, OnTookDamage, OnTookDamageNonlethal, OnHealed;
    Event<bool> InvulnerableChanged, TimedInvulnerableChanged;

    int max = 3;
    /// Critical while Critical >= Current.
    int Critical = 1;
    Common::IntegerVariable* currentHealthVariable = nullptr;
    /// Reset to 0 outside the critical range, raised once per change inside it.
    Common::FlagVariable* isCriticalVariable = nullptr;

    /// Idempotent: the player's controller may call it before the component wakes.
    void Initialize();

    void TakeDamage(int damage);
    void Heal(int amount);
    /// Neither looks at IsAlive nor revives.
    void ResetTo(int value);
    void SetToMax();

    void AddInvulnerable();
    /// Not floored at zero: an unmatched removal needs an extra add to balance it.
    void RemoveInvulnerable();
    void ResetInvulnerable();
    /// Keeps a running timer that lasts longer.
    void SetInvulnerableTimer(float seconds);

    int Current() const { return current_; }
    int Max() const { return max; }
    void SetMax(int value);
    bool IsAlive() const { return isAlive_; }
    bool IsFull() const { return current_ == max; }
    bool IsCritical() const { return Critical >= current_; }
    bool IsInvulnerable() const { return isInvulnerable_.Value(); }
    bool IsTimedInvulnerable() const { return isTimedInvulnerable_.Value(); }
    int InvulnerableFlags() const { return invulnerableFlags_; }

private:
    void Awake() override { Initialize(); }
    void Update() override;

    void ApplyChange(int newValue);
    void Die();
    void RefreshInvulnerability();
    void OnInvulnerableChanged(bool, bool now) { InvulnerableChanged.Invoke(now); }
    void OnTimedInvulnerableChanged(bool, bool now) { TimedInvulnerableChanged.Invoke(now); }

    std::optional<RilletTools::Timer> invulnerableTimer_;
    int invulnerableFlags_ = 0;
    Basics::TrackedVariable<bool> isInvulnerable_{false};
    Basics::TrackedVariable<bool> isTimedInvulnerable_{false};
    bool initialized_ = false;
    int current_ = 0;
    bool isAlive_ = false;
};

} // namespace Velmora::Game

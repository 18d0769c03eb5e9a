/*
 * Keeps a clamped health count and, apart from it, a record of invulnerability. Damage, healing
 * and resets go through ApplyChange, which publishes the new value; TakeDamage then adds its own
 * events and ends in Die at zero. Invulnerability comes from a count of holders and a timer, which
 * RefreshInvulnerability folds into two tracked flags. Initialize has to come first, since it
 * fills the health and ties the flags to their callbacks.
 */
#include "VelmoraGame/Combat/Health.h"

#include "Common/Blackboards/BlackboardVariables.h"
#include "Engine/Content/Type.h"

#include <algorithm>

namespace Velmora::Game {

void Health::Initialize() {
    // Later calls do nothing, so they cannot refill the health.
    if (initialized_)
        return;
    initialized_ = true;
    isAlive_ = true;
    current_ = max;
    if (currentHealthVariable)
        currentHealthVariable->SetValue(current_);
    isInvulnerable_ = Basics::TrackedVariable<bool>(false, {this, &Health::OnInvulnerableChanged});
    isTimedInvulnerable_ = Basics::TrackedVariable<bool>(false, {this, &Health::OnTimedInvulnerableChanged});
}

void Health::TakeDamage(int damage) {
    if (!isAlive_)
        return;
    // With max 10, health 3 and damage 5 the clamp gives 0, and listeners get a change of -3, not
    // -5.
    ApplyChange(std::clamp(current_ - damage, 0, max));
    OnTookDamage.Invoke();
    if (current_ == 0) {
        Die();
        return;
    }
    OnTookDamageNonlethal.Invoke();
    if (IsCritical())
        OnCriticalHealth.Invoke();
}

void Health::Heal(int amount) {
    if (!isAlive_)
        return;
    ApplyChange(std::clamp(current_ + amount, 0, max));
    OnHealed.Invoke();
}

void Health::ResetTo(int value) {
    // Works on the dead too but does not revive them, and reaching 0 this way raises no death
    // event.
    ApplyChange(std::clamp(value, 0, max));
}

void Health::SetToMax() {
    ApplyChange(max);
}

void Health::SetMax(int value) {
    max = value;
    MaxChanged.Invoke(this);
}

void Health::ApplyChange(int newValue) {
    const int delta = newValue - current_;
    current_ = newValue;
    if (currentHealthVariable)
        currentHealthVariable->SetValue(current_);
    // Raised even for a change of 0, and after the variable is set, so listeners find both values
    // up to date.
    Changed.Invoke(this, delta);
    if (isCriticalVariable) {
        // With Critical 2, health 3 takes the first branch and health 2 the second.
        if (Critical < current_)
            isCriticalVariable->ForceValueTo(false);
        else
            isCriticalVariable->Raise();
    }
}

void Health::Die() {
    // Cleared first, so a listener that deals more damage cannot cause a second death.
    isAlive_ = false;
    Died.Invoke(this);
    OnDead.Invoke();
}

void Health::AddInvulnerable() {
    // Counted, so two overlapping holders need two removals.
    ++invulnerableFlags_;
    RefreshInvulnerability();
}

void Health::RemoveInvulnerable() {
    --invulnerableFlags_;
    RefreshInvulnerability();
}

void Health::ResetInvulnerable() {
    invulnerableFlags_ = 0;
    invulnerableTimer_.reset();
    RefreshInvulnerability();
}

void Health::SetInvulnerableTimer(float seconds) {
    // A running timer is only ever lengthened: with 1.5 seconds left, a request for 1 is ignored
    // and one for 2 replaces it.
    if (!invulnerableTimer_ || seconds > invulnerableTimer_->CountdownRemaining())
        invulnerableTimer_ = RilletTools::Timer::CreateWithCountdown(seconds);
    RefreshInvulnerability();
}

void Health::RefreshInvulnerability() {
    isInvulnerable_ = invulnerableFlags_ > 0 || invulnerableTimer_.has_value();
    isTimedInvulnerable_ = invulnerableTimer_.has_value();
}

void Health::Update() {
    if (invulnerableTimer_ && invulnerableTimer_->CoutdownOver()) {
        // The refresh asks whether a timer exists, not how much time it has left, so it has to be
        // dropped first.
        invulnerableTimer_.reset();
        RefreshInvulnerability();
    }
}

} // namespace Velmora::Game

namespace Velmora {
using Game::Health;

VELMORA_TYPE(Health, MonoBehaviour) {
    type.Field("OnDead", &Health::OnDead);
    type.Field("OnCriticalHealth", &Health::OnCriticalHealth);
    type.Field("OnTookDamage", &Health::OnTookDamage);
    type.Field("OnTookDamageNonlethal", &Health::OnTookDamageNonlethal);
    type.Field("OnHealed", &Health::OnHealed);
    type.Field("InvulnerableChanged", &Health::InvulnerableChanged);
    type.Field("TimedInvulnerableChanged", &Health::TimedInvulnerableChanged);
    type.Field("max", &Health::max);
    type.Field("Critical", &Health::Critical);
    type.Field("currentHealthVariable", &Health::currentHealthVariable);
    type.Field("isCriticalVariable", &Health::isCriticalVariable);
    type.Method("TakeDamage", &Health::TakeDamage);
    type.Method("Heal", &Health::Heal);
    type.Method("ResetTo", &Health::ResetTo);
    type.Method("SetToMax", &Health::SetToMax);
    type.Method("AddInvulnerable", &Health::AddInvulnerable);
    type.Method("RemoveInvulnerable", &Health::RemoveInvulnerable);
    type.Method("ResetInvulnerable", &Health::ResetInvulnerable);
    type.Method("SetInvulnerableTimer", &Health::SetInvulnerableTimer);
}
} // namespace Velmora

/*
 * Keeps a spendable meter and the stun that follows when it runs out. Update regenerates the meter
 * or advances the stun according to `state`, then clamps the result. Spending goes from TrySpend
 * through CanSpend to Deplete, which may call Stun; recovery goes through AfterRecovery, which may
 * call Unstun. Infinity conditions are counted apart from `state`, and Current() reads the
 * counter, so the two have to change together.
 */
#include "VelmoraGame/Combat/Stamina.h"

#include "Common/Blackboards/BlackboardVariables.h"
#include "Engine/Content/Type.h"
#include "Engine/Core/Errors.h"
#include "Engine/Core/Time.h"

#include <algorithm>

namespace Velmora::Game {

void Stamina::BadState(const char* what, int value) {
    throw OutOfRangeError("Stamina: no {} {}", what, value);
}

void Stamina::Update() {
    switch (state) {
    case State::Regular:
        Regenerate();
        break;
    case State::Stunned:
        UpdateStun();
        break;
    case State::Ifinite:
        break;
    default:
        BadState("state", static_cast<int>(state));
    }
    // Current() is `max` in infinite mode, so this keeps the stored value full for when the mode
    // ends. Otherwise it trims overshoot and applies a lowered `max`.
    current_ = std::clamp(Current(), 0.0f, max);
}

void Stamina::Regenerate() {
    // The stopwatch starts with an infinite elapsed time, so a meter that was never spent has no
    // pause to wait out.
    if (lastSpend_.ElapsedSeconds() > fillCooldownAfterSpend)
        current_ += Time::Delta() * fillPerSecond;
}

void Stamina::UpdateStun() {
    switch (stunMode) {
    case StunMode::StunUntilFull:
        current_ += stunnedFillPerSecond * Time::Delta();
        if (current_ >= max)
            Unstun();
        break;
    case StunMode::FixedTime: {
        const float elapsed = stunTimer_.ElapsedSeconds();
        // A frame rarely ends exactly with the stun, so the excess is credited: with `stunTime` 1,
        // 1.05 s elapsed and 20 a second, the meter gains 0.05 * 20 = 1. The pause after spending
        // does not apply to this part.
        if (elapsed > stunTime) {
            Unstun();
            // The regeneration the meter would have had since the stun ended.
            current_ = fillOnUnstun ? max : current_ + (elapsed - stunTime) * fillPerSecond;
        }
        break;
    }
    default:
        BadState("stun mode", static_cast<int>(stunMode));
    }
}

void Stamina::Deplete(float amount) {
    if (IsOnInfiniteMode())
        return;
    const float value = current_ - amount;
    // Landing exactly on zero counts as empty too: from 30, a cost of 30 and a cost of 40 both
    // leave 0 and go on to the stun. A cost of 10 leaves 20 and returns early after restarting the
    // regeneration pause.
    if (value < 0) {
        current_ = 0;
    } else {
        current_ = std::min(value, max);
        if (current_ != 0) {
            lastSpend_.Restart();
            return;
        }
    }
    if (stunWhenEmpty)
        Stun();
    lastSpend_.Restart();
}

bool Stamina::CanSpend(float cost) const {
    switch (state) {
    case State::Regular:
        // With `canOverSpend` even an empty meter can pay while the state is Regular.
        return cost <= Current() || canOverSpend;
    case State::Ifinite:
        return true;
    case State::Stunned:
        return false;
    }
    // BadState does not return, so this path needs no return value.
    BadState("state", static_cast<int>(state));
}

bool Stamina::TrySpend(float cost) {
    if (!CanSpend(cost))
        return false;
    // The meter changes before OnSpendEvent, so its listeners read the new value; if the cost
    // empties it, the stun events come first.
    Deplete(cost);
    OnSpendEvent.Invoke();
    return true;
}

void Stamina::Stun() {
    // Stunning again raises no second event, but the timer below restarts, so a fixed-time stun
    // runs its full length from the latest call.
    if (!IsStunned()) {
        state = State::Stunned;
        StunChanged.Invoke(true);
        OnStunnedEvent.Invoke();
    }
    if (isStunnedVariable)
        isStunnedVariable->SetValue(true);
    stunTimer_.Restart();
}

// Raises its events without checking for a stun; the callers in this class make sure of one first.
void Stamina::Unstun() {
    state = State::Regular;
    StunChanged.Invoke(false);
    OnUnstunnedEvent.Invoke();
    if (isStunnedVariable)
        isStunnedVariable->SetValue(false);
}

void Stamina::AfterRecovery() {
    if (!IsStunned())
        return;
    // A fixed-time stun ends at whatever amount was recovered, while a stun until full holds until
    // the meter reaches `max`.
    if (IsFixedTimeStun() || Current() >= max)
        Unstun();
}

void Stamina::Recover(float amount) {
    current_ = std::clamp(current_ + amount, 0.0f, max);
    AfterRecovery();
}

void Stamina::ResetTo(float value) {
    current_ = std::clamp(value, 0.0f, max);
    AfterRecovery();
}

void Stamina::RecoverToMax() {
    // Leaving the stun first means that AfterRecovery finds none, and the events are raised once.
    if (IsStunned())
        Unstun();
    Recover(max);
}

void Stamina::SetMax(float value) {
    max = value;
    MaxChanged.Invoke(this);
}

void Stamina::InfinityConditionUp() {
    ++infinityCounter_;
    current_ = max;
    // Conditions stack, and the first one alone changes the state. After two ups and one down the
    // counter is 1 and the meter is still infinite.
    if (infinityCounter_ != 1)
        return;
    // Leave a stun through its own exit, so its flag and listeners do not keep reporting it.
    if (IsStunned())
        Unstun();
    // Has to follow Unstun, which sets the state to Regular.
    state = State::Ifinite;
}

void Stamina::InfinityConditionDown() {
    // Compares the count before the decrement, so the state changes as it goes from 1 to 0.
    if (infinityCounter_-- == 1)
        state = State::Regular;
}

float Stamina::StunAlpha() const {
    if (!IsStunned())
        return 1;
    switch (stunMode) {
    case StunMode::FixedTime:
        // A quarter of a second into a one-second stun gives 0.25.
        return stunTimer_.ElapsedSeconds() / stunTime;
    case StunMode::StunUntilFull:
        return Fill();
    }
    BadState("stun mode", static_cast<int>(stunMode));
}

} // namespace Velmora::Game

namespace Velmora {
using Game::Stamina;

VELMORA_TYPE(Stamina, MonoBehaviour) {
    type.Field("StunChanged", &Stamina::StunChanged);
    type.Field("OnUnstunnedEvent", &Stamina::OnUnstunnedEvent);
    type.Field("OnStunnedEvent", &Stamina::OnStunnedEvent);
    type.Field("OnSpendEvent", &Stamina::OnSpendEvent);
    type.Field("isStunnedVariable", &Stamina::isStunnedVariable);
    type.Field("max", &Stamina::max);
    type.Field("fillPerSecond", &Stamina::fillPerSecond);
    type.Field("fillCooldownAfterSpend", &Stamina::fillCooldownAfterSpend);
    type.Field("canOverSpend", &Stamina::canOverSpend);
    type.Field("stunWhenEmpty", &Stamina::stunWhenEmpty);
    type.Field("stunMode", &Stamina::stunMode);
    type.Field("state", &Stamina::state);
    type.Field("stunTime", &Stamina::stunTime);
    type.Field("fillOnUnstun", &Stamina::fillOnUnstun);
    type.Field("stunnedFillPerSecond", &Stamina::stunnedFillPerSecond);
    type.Method("Deplete", &Stamina::Deplete);
    type.Method("Recover", &Stamina::Recover);
    type.Method("RecoverToMax", &Stamina::RecoverToMax);
    type.Method("ResetTo", &Stamina::ResetTo);
    type.Method("Stun", &Stamina::Stun);
    type.Method("Unstun", &Stamina::Unstun);
    type.Method("InfinityConditionUp", &Stamina::InfinityConditionUp);
    type.Method("InfinityConditionDown", &Stamina::InfinityConditionDown);
}
} // namespace Velmora

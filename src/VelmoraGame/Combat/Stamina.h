#pragma once

#include "Common/Timers/Stopwatch.h"
#include "Engine/Content/Described.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"

namespace Velmora::Common {
class BoolVariable;
}

namespace Velmora::Game {

/// A float meter that regenerates after a pause, is spent and depleted, and is stunned when it empties. Counted
/// infinity conditions hold it full and make every cost payable.
///
///     Regular --emptied--> Stunned --stun over / Recover / ResetTo--> Regular
///     Regular or Stunned --first infinity condition--> Ifinite --last one removed--> Regular
class Stamina : public MonoBehaviour {
public:
    enum class State { Regular = 0, Stunned = 1, Ifinite = 2 };
    enum class StunMode { FixedTime = 0, StunUntilFull = 1 };

    Event<bool> StunChanged;
    Event<Ref<Stamina>> MaxChanged;
    Event<> OnUnstunnedEvent, OnStunnedEvent, OnSpendEvent;

    Common::BoolVariable* isStunnedVariable = nullptr;
    float max = 100;
    float fillPerSecond = 20;
    /// Seconds after the last depletion before regeneration starts.
    float fillCooldownAfterSpend = 0.5f;
    /// A cost larger than the current value may still be paid, emptying the meter.
    bool canOverSpend = true;
    bool stunWhenEmpty = true;
    StunMode stunMode = StunMode::FixedTime;
    State state = State::Regular;
    float stunTime = 1;
    bool fillOnUnstun = false;
    float stunnedFillPerSecond = 15;

    bool CanSpend(float cost) const;
    bool TrySpend(float cost);
    void Deplete(float amount);
    void Recover(float amount);
    void RecoverToMax();
    void ResetTo(float value);
    /// The stored value is clamped to the new maximum at the next frame.
    void SetMax(float value);
    void Stun();
    void Unstun();
    void InfinityConditionUp();
    void InfinityConditionDown();

    float Current() const { return IsOnInfiniteMode() ? max : current_; }
    float Max() const { return max; }
    float Fill() const { return Current() / max; }
    bool IsFull() const { return max <= Current(); }
    bool IsStunned() const { return state == State::Stunned; }
    bool IsOnInfiniteMode() const { return infinityCounter_ > 0; }
    bool IsFixedTimeStun() const { return stunMode == StunMode::FixedTime; }
    bool IsStunTillFull() const { return stunMode == StunMode::StunUntilFull; }
    /// Progress of the current stun, 0 to 1; 1 when not stunned.
    float StunAlpha() const;

private:
    void Awake() override { current_ = max; }
    void Update() override;

    void Regenerate();
    void UpdateStun();
    void AfterRecovery();
    [[noreturn]] static void BadState(const char* what, int value);

    float current_ = 0;
    Common::Stopwatch stunTimer_ = Common::Stopwatch::CreateWithInfiniteElapsed();
    Common::Stopwatch lastSpend_ = Common::Stopwatch::CreateWithInfiniteElapsed();
    int infinityCounter_ = 0;
};

VELMORA_ENUM(Stamina::State, Regular, Stunned, Ifinite);
VELMORA_ENUM(Stamina::StunMode, FixedTime, StunUntilFull);

} // namespace Velmora::Game

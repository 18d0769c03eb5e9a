#pragma once

#include "Engine/Content/Described.h"
#include "RilletTools/Common/Timer.h"
#include "VelmoraGame/EnemyLogic/Attacks/Nodes/Hits/StepComponents/HitActionStepComponentBase.h"

namespace Velmora::Game {

/// Bends its step's duration: at least (`Hold`), at most (`Interrupt`) or exactly (`HoldAndInterrupt`) `duration`
/// seconds from the step's start.
class StepDurationManipulation : public HitActionStepComponentBase {
public:
    enum class Mode { Hold, Interrupt, HoldAndInterrupt };

    StepDurationManipulation(Mode mode, float duration) : mode_(mode), duration_(duration) {}

    // These throw OutOfRangeError for a mode outside the list.
    std::optional<float> CalculateDuration() override;
    std::optional<float> CalculateDurationOverride() override;
    bool LockingStep() override;
    bool RequireStop() override;
    void Begin() override { timer_.StartCountdown(duration_); }

private:
    bool Holds() const;
    bool Interrupts() const;

    Mode mode_;
    float duration_;
    RilletTools::Timer timer_;
};
VELMORA_ENUM(StepDurationManipulation::Mode, Hold, Interrupt, HoldAndInterrupt);

/// Ends its step with success on the first update after the attack has hit, and then drops the tell.
class FinishStepOnHit : public HitActionStepComponentBase {
public:
    explicit FinishStepOnHit(bool cancelPreps) : cancelPreps_(cancelPreps) {}

    bool RequireStop() override { return hasHit_; }
    void Begin() override;
    void Cancel() override { StopListening(); }
    void Finish() override { StopListening(); }

private:
    void OnHitUnit() { hasHit_ = true; }
    void StopListening();

    bool hasHit_ = false;
    bool cancelPreps_;
};

} // namespace Velmora::Game

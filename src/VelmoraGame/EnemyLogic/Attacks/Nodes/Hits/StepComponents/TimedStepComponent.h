#pragma once

#include "VelmoraGame/EnemyLogic/Attacks/Nodes/Hits/StepComponents/HitActionStepComponentBase.h"

namespace Velmora::Game {

/// A component that does one thing at one moment of its step: a fraction of the step's duration plus an offset in
/// seconds, never before the start. With forceFire it also fires when the step ends before that moment.
/// Subclasses that override Begin, Update or Finish call these versions.
class TimedStepComponent : public HitActionStepComponentBase {
public:
    virtual float NormalizedFireTimeBase() const = 0;
    virtual float FireTimeOffset() const { return 0; }
    virtual bool ForceFire() const = 0;

    /// Seconds from the step's start.
    float FireTimeAbsolute() const;
    bool Fired() const { return fired_; }
    void Fire();

    void Begin() override;
    void Update() override;
    void Finish() override;

protected:
    virtual void OnUpdate() {}
    virtual void OnFired() = 0;

private:
    bool fired_ = false;
};

} // namespace Velmora::Game

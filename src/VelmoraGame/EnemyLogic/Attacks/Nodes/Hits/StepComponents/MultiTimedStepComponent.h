#pragma once

#include "VelmoraGame/EnemyLogic/Attacks/Nodes/Hits/StepComponents/HitActionStepComponentBase.h"

namespace Velmora::Game {

/// A component that does one thing at a start moment and then again at an interval, `Repeats` more times at most.
/// It fires at most once per update. Moments are fractions of the step's duration; the start may lie before 0.
class MultiTimedStepComponent : public HitActionStepComponentBase {
public:
    virtual float NormalizedStartTimeBase() const = 0;
    virtual float NormalizedInterval() const = 0;
    virtual float Repeats() const = 0;
    virtual float StartTimeOffset() const { return 0; }

    float StartTimeAbsolute() const;
    float NextFireTime() const;
    bool Started() const { return started_; }

    void Begin() override;
    void Update() override;
    void Finish() override;

protected:
    virtual void OnFired() = 0;

private:
    void CheckStart();
    void CheckRepeat();
    void FireFirst();

    bool started_ = false;
    int timesFired_ = 0;
};

} // namespace Velmora::Game

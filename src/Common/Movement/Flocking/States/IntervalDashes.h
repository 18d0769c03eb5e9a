#pragma once

#include "Common/Movement/Flocking/FlockingSeeker2D.h"
#include "Engine/Core/Curve.h"
#include "RilletTools/Common/Timer.h"

#include <memory>

namespace Velmora::Common {

/// A short dash that comes after a random pause, again and again, while a seeker stands near its target.
class FlockingSeeker2D::IntervalDash {
public:
    struct PresetBase {
        float intervalMin = 1;
        float intervalMax = 2;
        float speed = 5;
        float distance = 1;
        AnimationCurve speedCurve = AnimationCurve::Linear(0, 1, 1, 1);

        virtual ~PresetBase() = default;
        float Duration() const { return distance / speed; }
        virtual std::unique_ptr<IntervalDash> Build(FlockingSeeker2D& seeker) const = 0;
    };

    IntervalDash(FlockingSeeker2D& seeker, const PresetBase& preset) : seeker_(&seeker), preset_(&preset) {}
    virtual ~IntervalDash() = default;

    /// A new pause begins.
    void Reset();
    /// Zero while pausing and on the frame a dash starts; the dash's velocity while it lasts.
    Vec2 CurrentVelocity();
    bool Moving() const { return moving_; }
    Vec2 Direction() const { return direction_; }

    virtual bool ShouldMove() const { return true; }
    /// Where the next dash goes.
    virtual Vec2 CalculateDirection() = 0;

protected:
    FlockingSeeker2D& Seeker() const { return *seeker_; }

private:
    Vec2 MovingVelocity();

    RilletTools::Timer timer_;
    Vec2 direction_{};
    bool moving_ = false;
    FlockingSeeker2D* seeker_;
    const PresetBase* preset_;
};

/// Sideways around the target, to either side.
class FlockingSeeker2D::OscillationDash final : public FlockingSeeker2D::IntervalDash {
public:
    struct Preset : PresetBase {
        int oscillationAngleRange = 60;
        std::unique_ptr<IntervalDash> Build(FlockingSeeker2D& seeker) const override;
    };

    OscillationDash(FlockingSeeker2D& seeker, const Preset& preset) : IntervalDash(seeker, preset), preset_(&preset) {}
    Vec2 CalculateDirection() override;

private:
    const Preset* preset_;
};

/// Into a ring around the target, and out of the bands straight beside, above and below it.
class FlockingSeeker2D::PositioningDash final : public FlockingSeeker2D::IntervalDash {
public:
    struct Preset : PresetBase {
        float targetRangeMin = 2;
        float targetRangeMax = 4;
        float dashAngleRange = 15;
        float targetAngleMax = 45;
        std::unique_ptr<IntervalDash> Build(FlockingSeeker2D& seeker) const override;
    };

    PositioningDash(FlockingSeeker2D& seeker, const Preset& preset) : IntervalDash(seeker, preset), preset_(&preset) {}
    Vec2 CalculateDirection() override;

private:
    /// -1 too near, +1 too far, 0 in the ring.
    int RangeCheck() const;
    const Preset* preset_;
};

} // namespace Velmora::Common

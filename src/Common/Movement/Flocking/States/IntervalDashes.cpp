/*
 * Runs the cycle of random pause and short dash, and picks where each dash goes. CurrentVelocity
 * is the driver: once the pause is over it fixes a direction, on later calls it returns the dash's
 * velocity, and after the duration Reset begins the next pause. One timer measures both phases,
 * and moving_ tells which one is running.
 */
#include "Common/Movement/Flocking/States/IntervalDashes.h"

#include "Common/Geometry/MathExtensions.h"
#include "Engine/Core/Random.h"

#include <cmath>

namespace Velmora::Common {

namespace {
/// Below this product of lengths two vectors have no angle between them.
constexpr float AngleEpsilon = 1e-15f;

/// The angle from `from` to the x axis, in degrees: its size is the angle between the two, and it is positive when
/// `from` points along or below the axis.
float AngleToXAxis(Vec2 from) {
    const float lengths = glm::length(from);
    if (lengths < AngleEpsilon)
        return 0;
    // Rounding can push the ratio just past 1, where acos has no result.
    const float cosine = std::clamp(from.x / lengths, -1.0f, 1.0f);
    const float size = std::acos(cosine) * RadiansToDegrees;
    return from.y <= 0 ? size : -size;
}
} // namespace

using IntervalDash = FlockingSeeker2D::IntervalDash;

void IntervalDash::Reset() {
    timer_.StartCountdown(preset_->intervalMin + (preset_->intervalMax - preset_->intervalMin) * Random::Value());
    moving_ = false;
}

Vec2 IntervalDash::CurrentVelocity() {
    if (!timer_.CoutdownOver() && !timer_.Stopped())
        return {};
    if (moving_)
        return MovingVelocity();
    if (!ShouldMove())
        return {};
    moving_ = true;
    direction_ = CalculateDirection();
    // From here the timer measures the dash, so MovingVelocity's elapsed time starts near zero.
    timer_.Restart();
    return {};
}

Vec2 IntervalDash::MovingVelocity() {
    const float elapsed = timer_.ElapsedSeconds();
    const float duration = preset_->Duration();
    // The curve is read by the share of the dash done: 0.1 of 0.2 seconds reads it at 0.5. The
    // velocity is taken before Reset, so the last frame still moves.
    const Vec2 velocity = preset_->speedCurve.Evaluate(elapsed / duration) * preset_->speed * direction_;
    if (elapsed > duration)
        Reset();
    return velocity;
}

std::unique_ptr<IntervalDash> FlockingSeeker2D::OscillationDash::Preset::Build(FlockingSeeker2D& seeker) const {
    return std::make_unique<OscillationDash>(seeker, *this);
}

Vec2 FlockingSeeker2D::OscillationDash::CalculateDirection() {
    const Vec2 from = Seeker().FromTarget();
    const auto range = static_cast<float>(preset_->oscillationAngleRange);
    const Vec2 side = Normalized(MathExtensions::RotatedByRandom({from.y, -from.x}, range));
    return Random::Value() > 0.5f ? -side : side;
}

std::unique_ptr<IntervalDash> FlockingSeeker2D::PositioningDash::Preset::Build(FlockingSeeker2D& seeker) const {
    return std::make_unique<PositioningDash>(seeker, *this);
}

int FlockingSeeker2D::PositioningDash::RangeCheck() const {
    const float distance = Seeker().DistanceToTarget();
    if (distance < preset_->targetRangeMin)
        return -1;
    if (distance > preset_->targetRangeMax)
        return 1;
    return 0;
}

Vec2 FlockingSeeker2D::PositioningDash::CalculateDirection() {
    // Outside the ring the sign sets the way: +1 dashes towards the target, -1 turns the same
    // vector away from it.
    if (const int range = RangeCheck(); range != 0)
        return Normalized(MathExtensions::RotatedByRandom(Seeker().ToTarget(), preset_->dashAngleRange)) *
               static_cast<float>(range);
    const Vec2 from = Seeker().FromTarget();
    // fmod keeps the sign, so the band lies between -90 and 90: 120 gives 30, and -100 gives -10.
    const float band = std::fmod(AngleToXAxis(from), 90.0f);
    if (std::abs(band) <= preset_->targetAngleMax)
        return Random::InsideUnitCircle();
    const Vec2 side = Normalized(Vec2(-from.y, from.x));
    // The sidestep shrinks the angle's size. At 80 degrees the seeker is almost straight below the
    // target, and side is about (0.98, 0.17), towards the x axis; a negative band needs the
    // opposite turn.
    return MathExtensions::RotatedByRandom(band < 0 ? -side : side, preset_->dashAngleRange);
}

} // namespace Velmora::Common

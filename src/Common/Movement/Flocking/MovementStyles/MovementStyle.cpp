/*
 * Turns movement style assets into follow states for seekers, and describes the tuning fields of
 * the styles and their dash presets. GenerateState makes a new state on each call, so seekers that
 * share a style do not share timers or directions. The state is handed the style itself and keeps
 * a pointer to it, so the asset must outlive it.
 */
#include "Common/Movement/Flocking/MovementStyles/MovementStyle.h"

#include "Common/Movement/Flocking/States/FollowStates.h"
#include "Engine/Content/Type.h"

namespace Velmora::Common {

std::shared_ptr<FlockingSeeker2D::State> DirectToTarget::GenerateState() const {
    return std::make_shared<DirectToTargetState>(*this);
}

std::shared_ptr<FlockingSeeker2D::State> FlockingFollow::GenerateState() const {
    return std::make_shared<FlockingFollowState>(*this);
}

std::shared_ptr<FlockingSeeker2D::State> DashingFlockingFollow::GenerateState() const {
    return std::make_shared<IntervalFlockingFollowState>(*this);
}

} // namespace Velmora::Common

namespace Velmora {
using Common::DashingFlockingFollow;
using Common::DirectToTarget;
using Common::FlockingFollow;
using Common::MovementStyle;
using OscillationDashPreset = Common::FlockingSeeker2D::OscillationDash::Preset;
using PositioningDashPreset = Common::FlockingSeeker2D::PositioningDash::Preset;

namespace {
// Both dash presets inherit these fields from PresetBase, so they are described once here, under
// the same names for each.
template <class Preset>
void DescribeIntervalDash(TypeBuilder<Preset>& type) {
    type.Field("intervalMin", &Preset::intervalMin);
    type.Field("intervalMax", &Preset::intervalMax);
    type.Field("speed", &Preset::speed);
    // Distance over speed gives a dash's duration, 1 / 5 = 0.2 seconds by default, so speed must
    // not be zero.
    type.Field("distance", &Preset::distance);
    type.Field("speedCurve", &Preset::speedCurve);
}
} // namespace

VELMORA_TYPE(OscillationDashPreset) {
    DescribeIntervalDash(type);
    type.Field("oscillationAngleRange", &OscillationDashPreset::oscillationAngleRange);
}

VELMORA_TYPE(PositioningDashPreset) {
    DescribeIntervalDash(type);
    type.Field("targetRangeMin", &PositioningDashPreset::targetRangeMin);
    type.Field("targetRangeMax", &PositioningDashPreset::targetRangeMax);
    type.Field("dashAngleRange", &PositioningDashPreset::dashAngleRange);
    type.Field("targetAngleMax", &PositioningDashPreset::targetAngleMax);
}

VELMORA_TYPE(MovementStyle, Asset) {}
VELMORA_TYPE(DirectToTarget, MovementStyle) {}

VELMORA_TYPE(FlockingFollow, MovementStyle) {
    type.Field("pushForce", &FlockingFollow::pushForce);
    type.Field("oscillationPauseMin", &FlockingFollow::oscillationPauseMin);
    type.Field("oscillationPauseMax", &FlockingFollow::oscillationPauseMax);
    type.Field("oscillationDuration", &FlockingFollow::oscillationDuration);
    type.Field("oscillationAngleRange", &FlockingFollow::oscillationAngleRange);
}

VELMORA_TYPE(DashingFlockingFollow, MovementStyle) {
    type.Field("pushForce", &DashingFlockingFollow::pushForce);
    // From this distance outwards the agent walks; nearer, the dashes take over unless wind or
    // corners prevent it. It also serves as the agent's stopping distance.
    type.Field("directFollowRange", &DashingFlockingFollow::directFollowRange);
    type.Field("positionDash", &DashingFlockingFollow::positionDash);
    type.Field("oscillationDash", &DashingFlockingFollow::oscillationDash);
}
} // namespace Velmora

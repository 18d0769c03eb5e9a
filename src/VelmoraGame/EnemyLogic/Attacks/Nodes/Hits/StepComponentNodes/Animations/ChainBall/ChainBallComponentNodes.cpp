/*
 * Builds the step components of the chain-ball attacks and registers both their parameter structs
 * and the nodes that carry them. Most nodes hand their authored parameters straight to the
 * component they make. The exceptions are the cancel tracker, which fills in pull parameters in
 * code, and the wait for the ball's return, which has no settings. Each call makes a new
 * component, so two steps built from the same node do not share one.
 */
#include "VelmoraGame/EnemyLogic/Attacks/Nodes/Hits/StepComponentNodes/Animations/ChainBall/ChainBallComponentNodes.h"

#include "Engine/Content/Type.h"
#include "VelmoraGame/EnemyLogic/Projectiles/EnemyChainBall.h"

namespace Velmora::Game {
namespace {

/// Seconds of the pull of a ball that is pulled back on a cancel.
constexpr float TrackedPullDuration = 0.5f;

} // namespace

std::shared_ptr<HitActionStepComponentBase> SpinBallComponentNode::BuildComponent() const {
    return std::make_shared<SpinBallStepComponent>(parameters);
}

std::shared_ptr<HitActionStepComponentBase> ThrowBallComponentNode::BuildComponent() const {
    return std::make_shared<ThrowBallStepComponent>(parameters);
}

// Uses the same component class as TrackBallForCancelNode, but here each registered pull setting
// comes from the author.
std::shared_ptr<HitActionStepComponentBase> PullBallComponentNode::BuildComponent() const {
    return std::make_shared<PullBallStepComponent>(parameters);
}

std::shared_ptr<HitActionStepComponentBase> TrackBallForCancelNode::BuildComponent() const {
    // normalizedStart is not set here and keeps the default from the struct. The designators must
    // stay in the order in which the struct declares its members, or this does not compile.
    return std::make_shared<PullBallStepComponent>(PullBallStepComponent::Parameters{
        .cancelPullsOnlyMode = true, .cancelOnHit = cancelOnHit, .pullDuration = TrackedPullDuration});
}

std::shared_ptr<HitActionStepComponentBase> DashToBallComponentNode::BuildComponent() const {
    return std::make_shared<DashToBallStepComponent>(parameters);
}

// The component built here is ChangeBallHitboxParameters; the settings are the Parameters struct
// nested in it.
std::shared_ptr<HitActionStepComponentBase> UpdateBallHitbox::BuildComponent() const {
    return std::make_shared<ChangeBallHitboxParameters>(parameters);
}

std::shared_ptr<HitActionStepComponentBase> WaitForBallReturnNode::BuildComponent() const {
    return std::make_shared<WaitForBallReturnStepComponent>();
}

} // namespace Velmora::Game

namespace Velmora {
using namespace Game;
using SpinBallParameters = SpinBallStepComponent::Parameters;
using ThrowBallParameters = ThrowBallStepComponent::Parameters;
using PullBallParameters = PullBallStepComponent::Parameters;
using DashToBallParameters = DashToBallStepComponent::Parameters;
using BallHitboxParameters = ChangeBallHitboxParameters::Parameters;
using BallLaunch = BallThrowStepComponent::Launch;

// The parameter structs are registered without a base, so a struct has to list its launch fields
// itself.
VELMORA_TYPE(SpinBallParameters) {
    type.Field("throwTime", &SpinBallParameters::throwTime);
    // This and the next two members are named through BallLaunch, the part that the spin and throw
    // parameters have in common. A field added to the launch has to be registered in both blocks
    // to be available to both nodes.
    type.Field("ballOverride", &BallLaunch::ballOverride);
    type.Field("hitboxActions", &BallLaunch::hitboxActions);
    type.Field("isCritical", &BallLaunch::isCritical);
    type.Field("spinPeriod", &SpinBallParameters::spinPeriod);
    type.Field("throwDuration", &SpinBallParameters::throwDuration);
    type.Field("curve", &SpinBallParameters::curve);
    type.Field("range", &SpinBallParameters::range);
}

// Has the same launch fields as the spin, but the flight is set by a speed and a range, where the
// spin has a throw duration, a curve and a range.
VELMORA_TYPE(ThrowBallParameters) {
    type.Field("throwTime", &ThrowBallParameters::throwTime);
    type.Field("ballOverride", &BallLaunch::ballOverride);
    type.Field("hitboxActions", &BallLaunch::hitboxActions);
    type.Field("isCritical", &BallLaunch::isCritical);
    type.Field("speed", &ThrowBallParameters::speed);
    type.Field("range", &ThrowBallParameters::range);
}

// cancelPullsOnlyMode can be authored through PullBallComponentNode, while TrackBallForCancelNode
// always turns it on.
VELMORA_TYPE(PullBallParameters) {
    type.Field("cancelPullsOnlyMode", &PullBallParameters::cancelPullsOnlyMode);
    type.Field("cancelOnHit", &PullBallParameters::cancelOnHit);
    type.Field("normalizedStart", &PullBallParameters::normalizedStart);
    type.Field("pullDuration", &PullBallParameters::pullDuration);
}

// These settings reach the component through DashToBallComponentNode, which passes the whole
// struct on.
VELMORA_TYPE(DashToBallParameters) {
    type.Field("normalizedStart", &DashToBallParameters::normalizedStart);
    type.Field("dashTarget", &DashToBallParameters::dashTarget);
    type.Field("dashSpeed", &DashToBallParameters::dashSpeed);
}

VELMORA_TYPE(BallHitboxParameters) {
    type.Field("time", &BallHitboxParameters::time);
    type.Field("isCritical", &BallHitboxParameters::isCritical);
    type.Field("hitboxActions", &BallHitboxParameters::hitboxActions);
}

// The settings sit one level down, under "parameters", not directly on the node. The other nodes
// here that own a Parameters struct do the same.
VELMORA_TYPE(SpinBallComponentNode, SingleStepComponentNode) {
    type.Field("parameters", &SpinBallComponentNode::parameters);
}

VELMORA_TYPE(ThrowBallComponentNode, SingleStepComponentNode) {
    type.Field("parameters", &ThrowBallComponentNode::parameters);
}

VELMORA_TYPE(PullBallComponentNode, SingleStepComponentNode) {
    type.Field("parameters", &PullBallComponentNode::parameters);
}

// The one setting an author can change on this node; the pull lasts 0.5 seconds whatever is
// authored, as the time is a constant in this file.
VELMORA_TYPE(TrackBallForCancelNode, SingleStepComponentNode) {
    type.Field("cancelOnHit", &TrackBallForCancelNode::cancelOnHit);
}

VELMORA_TYPE(DashToBallComponentNode, SingleStepComponentNode) {
    type.Field("parameters", &DashToBallComponentNode::parameters);
}

VELMORA_TYPE(UpdateBallHitbox, SingleStepComponentNode) {
    type.Field("parameters", &UpdateBallHitbox::parameters);
}

// Has no fields of its own; what it inherits is registered with its bases.
VELMORA_TYPE(WaitForBallReturnNode, SingleStepComponentNode) {}
} // namespace Velmora

/*
 * Forwards outside calls to one current steering state and runs that state at most once a frame.
 * Awake builds the state machine and brings the first movement style into force; Start then
 * records the agent's speed and acceleration as the defaults that later overrides scale or
 * restore. Dashes, stops, scripted moves, and changes of target or style all reach the state
 * through CurrentState, and go nowhere while there is none. The remaining methods answer questions
 * about motion relative to the target, the arena and the wind, which the states read back while
 * steering.
 */
#include "Common/Movement/Flocking/FlockingSeeker2D.h"

#include "Common/Movement/Flocking/FlockingSeekerState.h"
#include "Common/Movement/Flocking/MovementStyles/MovementStyle.h"
#include "Common/Movement/Flocking/PushArea.h"
#include "Common/Movement/WindArea.h"
#include "Engine/Content/Type.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Time.h"
#include "Engine/Navigation/NavMeshAgent.h"
#include "Engine/Physics/Rigidbody2D.h"

#include <algorithm>

namespace Velmora::Common {

namespace {
// Distances up to this count as standing on the target, so RadialVelocity does not divide by a
// length near zero.
constexpr float TargetEpsilon = 1e-5f;
} // namespace

// Defined here, where StateMachine is a complete type: the unique_ptr member cannot destroy one
// that is only declared, as it is in the header.
FlockingSeeker2D::FlockingSeeker2D() = default;
FlockingSeeker2D::~FlockingSeeker2D() = default;

void FlockingSeeker2D::Awake() {
    rigidbody_ = GetComponent<Rigidbody2D>();
    navMeshAgent_ = GetComponent<NavMeshAgent>();
    // The callback has to be in place before RefreshMovementStyle assigns a style, or
    // OnStyleChange would miss the first one.
    movementStyle_ = Basics::TrackedVariable<const MovementStyle*>(nullptr, {this, &FlockingSeeker2D::OnStyleChange});
    stateMachine_ = std::make_unique<StateMachine>();
    stateMachine_->Begin(this);
    // Comes last because OnStyleChange passes the news on to the current state, and CurrentState
    // is empty until the machine exists.
    RefreshMovementStyle();
}

void FlockingSeeker2D::Start() {
    // Whatever the agent holds at this moment becomes the default for ResetSpeedAndAccelOverride
    // and for the multiplier.
    defaultSpeed_ = navMeshAgent_->Speed();
    defaultAccel_ = navMeshAgent_->Acceleration();
    // Approach mode may have been switched on before Start; the stopping distance is then left as
    // it is.
    if (!approachModeOn_)
        navMeshAgent_->SetStoppingDistance(maxDistance);
    started_ = true;
}

void FlockingSeeker2D::OnEnable() {
    // Does nothing until Start has run; on a later enabling it puts the agent where the object is
    // now.
    if (started_ && navMeshAgent_)
        navMeshAgent_->Warp(Position());
}

void FlockingSeeker2D::Update() {
    StepThisFrame();
}

void FlockingSeeker2D::FixedUpdate() {
    // The copied pointer keeps the state alive through the call, even if the call makes the
    // machine move on to another state. The other requests do the same.
    if (const std::shared_ptr<State> state = CurrentState())
        state->PhysicsStep();
}

void FlockingSeeker2D::TriggerEarlyUpdate() {
    StepThisFrame();
}

void FlockingSeeker2D::StepThisFrame() {
    // After an early step in frame 500 the field holds 500, so Update returns here in that frame
    // and steps again in 501.
    if (updateFrameChecker_ == Time::Frame())
        return;
    // Marked before the step: a dash that ends inside it calls back into code that may ask for the step again.
    updateFrameChecker_ = Time::Frame();
    if (const std::shared_ptr<State> state = CurrentState())
        state->FrameStep();
}

const std::shared_ptr<FlockingSeeker2D::State>& FlockingSeeker2D::CurrentState() const {
    // Gives the returned reference something to bind to before Awake has made the machine.
    static const std::shared_ptr<State> none;
    return stateMachine_ ? stateMachine_->CurrentState() : none;
}

std::string FlockingSeeker2D::CurrentStateName() const {
    const std::shared_ptr<State>& state = CurrentState();
    return state ? state->DebugName() : std::string();
}

void FlockingSeeker2D::SetTarget(std::shared_ptr<IFlockingTarget> target) {
    if (target == target_)
        return;
    // Stored before the state is told, because follow states look at Target() inside
    // OnTargetChanged to decide whether to leave.
    target_ = std::move(target);
    if (const std::shared_ptr<State> state = CurrentState())
        state->OnTargetChanged();
}

void FlockingSeeker2D::SetTarget(Vec3 position) {
    SetTarget(FlockingTargetHelpers::ToFlockingTarget(position));
}

void FlockingSeeker2D::SetTarget(const Ref<SceneObject>& transform) {
    // Passing the object already followed, even every frame, keeps the present wrapper and does
    // not disturb the state. A null object never matches here and goes on to clear the target.
    const auto* current = dynamic_cast<const TransformTarget*>(target_.get());
    if (current && transform && current->Transform() == transform)
        return;
    SetTarget(FlockingTargetHelpers::ToFlockingTarget(transform));
}

void FlockingSeeker2D::SetMovementStyle(const MovementStyle* style) {
    // While approach mode is on, the selection is only remembered; it comes into force at
    // StopApproachMode.
    selectedStyle = style;
    RefreshMovementStyle();
}

void FlockingSeeker2D::SetToApproachMode(float range) {
    // Flag and range are set before the refresh, so a style activated by it can already read both.
    approachModeOn_ = true;
    approachRange_ = range;
    RefreshMovementStyle();
}

void FlockingSeeker2D::StopApproachMode() {
    approachModeOn_ = false;
    RefreshMovementStyle();
}

void FlockingSeeker2D::RefreshMovementStyle() {
    // Each mode has its own choice and falls back to the default, so approach mode without an
    // approach style does not use the selected one. If the default is null too, no style is in
    // force and ResetToFollow goes to NoTargetState.
    const MovementStyle* style = approachModeOn_ ? approachStyle : selectedStyle;
    movementStyle_ = style ? style : defaultMovementStyle;
}

void FlockingSeeker2D::OnStyleChange(const MovementStyle* previous, const MovementStyle* next) {
    // The old style lets go before the new one takes hold, so OnActivate has the last word on any
    // setting both touch. The state hears of the change after both.
    if (previous)
        previous->OnDeactivate(*this);
    if (next)
        next->OnActivate(*this);
    if (const std::shared_ptr<State> state = CurrentState())
        state->MovementStyleChanged();
}

void FlockingSeeker2D::PerformDash(Vec3 direction, float distance, float speed, Callback<> callback,
                                   const AnimationCurve* positionCurve, bool isBackwards) {
    direction.z = 0;
    if (const std::shared_ptr<State> state = CurrentState())
        state->DashRequest(direction, distance, speed, positionCurve, std::move(callback), isBackwards);
}

void FlockingSeeker2D::PerformDashByDistanceDuration(Vec3 direction, float distance, float duration,
                                                     Callback<> callback, const AnimationCurve* positionCurve,
                                                     bool isBackwards) {
    // A distance of 6 over 1.5 seconds gives a speed of 4. The duration is a divisor, so it must
    // be above zero.
    PerformDash(direction, distance, distance / duration, std::move(callback), positionCurve, isBackwards);
}

FlockingSeeker2D::StopId FlockingSeeker2D::StopFor(float seconds, Vec3 lookDirection, Callback<> callback) {
    Log::Info("Stopped Looking at Direction ({}, {}, {})", lookDirection.x, lookDirection.y, lookDirection.z);
    // Taken before the request, so the state and the caller hold the same id. The counter is
    // raised first, so the first id is 1 and 0 can stand for no stop.
    const StopId stop = NextStopId();
    if (const std::shared_ptr<State> state = CurrentState())
        state->StopRequested(seconds, lookDirection, std::move(callback), stop);
    return stop;
}

void FlockingSeeker2D::EndStop(StopId stop) {
    if (const std::shared_ptr<State> state = CurrentState())
        state->StopEnded(stop);
}

void FlockingSeeker2D::DoDialogueMoveTo(Vec3 target, std::optional<float> speed, bool flip, Callback<bool> callback) {
    if (const std::shared_ptr<State> state = CurrentState())
        state->DoDialogueMoveTo(target, speed, flip, std::move(callback));
}

void FlockingSeeker2D::SetToMaxVelocity(Vec2 direction) {
    // The length of the direction counts: {0.5, 0} at an agent speed of 4 gives a velocity of {2,
    // 0}.
    navMeshAgent_->SetVelocity(direction * navMeshAgent_->Speed());
}

void FlockingSeeker2D::ResetSpeedAndAccelOverride() {
    navMeshAgent_->SetSpeed(defaultSpeed_);
    navMeshAgent_->SetAcceleration(defaultAccel_);
}

void FlockingSeeker2D::SetSpeedOverride(float speed) {
    navMeshAgent_->SetSpeed(speed);
}

void FlockingSeeker2D::SetSpeedAndAccelOverrideByMultiplier(std::optional<float> multiplier) {
    // Scales the defaults, not the current values, so calls do not compound: 2 followed by 0.5
    // leaves half the default.
    const float scale = multiplier.value_or(1.0f);
    navMeshAgent_->SetSpeed(defaultSpeed_ * scale);
    navMeshAgent_->SetAcceleration(defaultAccel_ * scale);
}

Vec2 FlockingSeeker2D::Velocity() const {
    const std::shared_ptr<State>& state = CurrentState();
    return state ? state->Velocity() : Vec2();
}

// Zero also when the seeker stands exactly on its target, so a distance of 0 does not prove there
// is one; check Target() for that.
Vec2 FlockingSeeker2D::FromTarget() const {
    return target_ ? Position2D() - Vec2(target_->Position()) : Vec2();
}

float FlockingSeeker2D::DistanceToTarget() const {
    return glm::length(FromTarget());
}

float FlockingSeeker2D::RadialVelocity() const {
    const Vec2 toTarget = ToTarget();
    const float distance = glm::length(toTarget);
    if (distance <= TargetEpsilon)
        return 0;
    // Only the part of the velocity along the line to the target counts: moving at {3, 4} with the
    // target straight along +x gives 3, and with it along -x gives -3.
    return glm::dot(Velocity(), toTarget / distance);
}

Ref<MovementArena> FlockingSeeker2D::Arena() const {
    return arenaAreaChecker ? arenaAreaChecker->Arena() : Ref<MovementArena>();
}

bool FlockingSeeker2D::IsInAreaOfType(ArenaArea::AreaType type) const {
    if (!arenaAreaChecker)
        return false;
    const std::vector<Ref<ArenaArea>> areas = arenaAreaChecker->InTouch();
    // One touched area of the type is enough, and touching none gives false.
    return std::any_of(areas.begin(), areas.end(), [type](const Ref<ArenaArea>& area) { return area->type == type; });
}

bool FlockingSeeker2D::IsMissingRequiredArea() const {
    const Ref<MovementArena> arena = Arena();
    return arena && arena->RequiredArea() && !IsInAreaOfType(ArenaArea::AreaType::RequiredArea);
}

bool FlockingSeeker2D::IsInUndesiredArea() const {
    return IsInAreaOfType(ArenaArea::AreaType::AvoidArea) || IsMissingRequiredArea();
}

Vec2 FlockingSeeker2D::WindDrift() const {
    if (!windEnabled || !windChecker)
        return {};
    // A displacement for one frame, not a speed: wind of {2, 0} over a 0.02 second frame gives
    // {0.04, 0}.
    return windChecker->GetWindVector() * Time::Delta();
}

Ref<Rigidbody2D> FlockingSeeker2D::Rigidbody() const {
    return rigidbody_;
}

} // namespace Velmora::Common

namespace Velmora {
using Common::FlockingSeeker2D;

// Describes the public tuning values, references and styles; run-time state such as the target and
// approach mode stays out.
VELMORA_TYPE(FlockingSeeker2D, MonoBehaviour) {
    type.Field("minDistance", &FlockingSeeker2D::minDistance);
    type.Field("maxDistance", &FlockingSeeker2D::maxDistance);
    type.Field("pushFromTarget", &FlockingSeeker2D::pushFromTarget);
    type.Field("minForceScale", &FlockingSeeker2D::minForceScale);
    type.Field("maxPushPenetration", &FlockingSeeker2D::maxPushPenetration);
    type.Field("pushAwaySpeedCap", &FlockingSeeker2D::pushAwaySpeedCap);
    type.Field("windEnabled", &FlockingSeeker2D::windEnabled);
    type.Field("pushArea", &FlockingSeeker2D::pushArea);
    type.Field("windChecker", &FlockingSeeker2D::windChecker);
    type.Field("arenaAreaChecker", &FlockingSeeker2D::arenaAreaChecker);
    type.Field("approachStyle", &FlockingSeeker2D::approachStyle);
    type.Field("defaultMovementStyle", &FlockingSeeker2D::defaultMovementStyle);
    type.Field("selectedStyle", &FlockingSeeker2D::selectedStyle);
}
} // namespace Velmora

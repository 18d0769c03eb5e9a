#pragma once

#include "Basics/TrackedVariable.h"
#include "Common/Movement/Flocking/IFlockingTarget.h"
#include "Common/Movement/Flocking/Markers/ArenaArea.h"
#include "Common/Movement/IMovingChar.h"
#include "Engine/Core/Callback.h"
#include "Engine/Core/Component.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace Velmora {
class NavMeshAgent;
class Rigidbody2D;
struct AnimationCurve;
} // namespace Velmora

namespace Velmora::Common {

class MovementStyle;
class PushArea;
class WindAreaChecker;

/// Steers an enemy or a moving character over the walkable mesh by driving the navigation agent on its object:
/// toward a target, around it in a loose flock with other seekers, in scripted dashes, standing still for a time, or
/// along a scripted line. Callers give it a target, a movement style and requests; its inner state machine turns them
/// into agent commands once a frame (the physics step does nothing).
///
///     seeker->SetTarget(player.GetObject());             // follow in the style in force
///     seeker->PerformDash(direction, 2, 8, {this, &Step::OnDashed});
///     const auto stop = seeker->StopFor(Infinity, look);  // stand until EndStop(stop)
class FlockingSeeker2D final : public MonoBehaviour, public IMovingChar {
public:
    class State;
    class StateMachine;
    class FollowStateBase;
    class IntervalDash;
    class OscillationDash;
    class PositioningDash;
    /// Names one stop request, so that its requester can end it.
    using StopId = std::uint64_t;

    /// How much farther upwind than the wind's own drift the flock aims.
    static constexpr float WindCorrection = 1.5f;

    FlockingSeeker2D();
    ~FlockingSeeker2D() override;

    /// Close-range push away from the target: it starts at `minDistance` (the stopping distance in approach mode)
    /// with `minForceScale` x `pushFromTarget` units per second and grows by (1 - `minForceScale`) of that for every
    /// `maxPushPenetration` units closer, unless the seeker already moves away at `pushAwaySpeedCap`.
    float minDistance = 3;
    /// The agent's stopping distance from the start.
    float maxDistance = 4;
    float pushFromTarget = 2;
    float minForceScale = 0.5f;
    float maxPushPenetration = 2;
    float pushAwaySpeedCap = 4;
    bool windEnabled = false;
    Ref<PushArea> pushArea;
    Ref<WindAreaChecker> windChecker;
    Ref<ArenaAreaChecker> arenaAreaChecker;
    /// In force while approach mode is on.
    const MovementStyle* approachStyle = nullptr;
    /// In force when no style is selected.
    const MovementStyle* defaultMovementStyle = nullptr;
    const MovementStyle* selectedStyle = nullptr;

    // Target.
    const std::shared_ptr<IFlockingTarget>& Target() const { return target_; }
    /// Tells the current state only when the target is another object (an equal new position counts as another).
    void SetTarget(std::shared_ptr<IFlockingTarget> target);
    void SetTarget(Vec3 position);
    /// No object clears the target.
    void SetTarget(const Ref<SceneObject>& transform);

    // Movement style.
    void SetMovementStyle(const MovementStyle* style);
    /// The approach style comes in force, walking to `range` from the target.
    void SetToApproachMode(float range);
    void StopApproachMode();
    const MovementStyle* ActiveMovementStyle() const { return movementStyle_.Value(); }
    bool ApproachModeOn() const { return approachModeOn_; }
    /// The last range given to SetToApproachMode; 0 before any.
    float ApproachRange() const { return approachRange_; }

    // Requests.
    /// Dashes `distance` along `direction` (its depth ignored) at `speed`; a position curve over [0, 1] shapes the
    /// speed along the way. `callback` comes once the dash ends, however it ends. A backwards dash looks against its
    /// motion.
    void PerformDash(Vec3 direction, float distance, float speed, Callback<> callback = {},
                     const AnimationCurve* positionCurve = nullptr, bool isBackwards = false);
    void PerformDashByDistanceDuration(Vec3 direction, float distance, float duration, Callback<> callback = {},
                                       const AnimationCurve* positionCurve = nullptr, bool isBackwards = false);
    /// Stands still for `seconds`, looking along `lookDirection`. A stop while stopped extends it and ends the
    /// earlier callback at once. An infinite stop holds until its requester ends it with EndStop.
    StopId StopFor(float seconds, Vec3 lookDirection, Callback<> callback = {});
    /// Ends that stop request: an infinite one stops holding, and the seeker walks again once no hold is left and the
    /// finite stops have run out. Ending a stop that is over, or none, does nothing.
    void EndStop(StopId stop);
    /// Moves straight to `target` through anything, with the agent off, at `speed` or the agent's; `callback` gets
    /// true once it ends.
    void DoDialogueMoveTo(Vec3 target, std::optional<float> speed, bool flip, Callback<bool> callback = {});

    // Look and speed.
    Vec2 LookDirection() const { return lookDirection_; }
    void SetLookDirection(Vec2 direction) { lookDirection_ = direction; }
    /// The agent's velocity becomes `direction` x its speed.
    void SetToMaxVelocity(Vec2 direction);
    void ResetSpeedAndAccelOverride();
    void SetSpeedOverride(float speed);
    /// Speed and acceleration become their defaults x `multiplier` (1 for none).
    void SetSpeedAndAccelOverrideByMultiplier(std::optional<float> multiplier);

    // Motion relative to the target.
    /// The current state's velocity; zero without a state.
    Vec2 Velocity() const;
    /// From the target to the seeker in the plane; zero without a target.
    Vec2 FromTarget() const;
    Vec2 ToTarget() const { return -FromTarget(); }
    float DistanceToTarget() const;
    /// The speed of closing in on the target: positive while approaching.
    float RadialVelocity() const;

    // Arena.
    Ref<MovementArena> Arena() const;
    bool IsInAreaOfType(ArenaArea::AreaType type) const;
    /// The arena has a required area and the seeker touches none.
    bool IsMissingRequiredArea() const;
    /// In an area to avoid, or out of the required one.
    bool IsInUndesiredArea() const;

    /// Runs this frame's steering step now; the regular one then skips it.
    void TriggerEarlyUpdate();
    /// The class name of the current state, for debugging.
    std::string CurrentStateName() const;
    const std::shared_ptr<State>& CurrentState() const;

    const Ref<NavMeshAgent>& Agent() const { return navMeshAgent_; }
    /// The wind it drifts with this frame's step, when it drifts.
    Vec2 WindDrift() const;

    // IMovingChar
    Ref<Rigidbody2D> Rigidbody() const override;
    Vec2 LookVector() const override { return lookVector_; }
    void SetLookVector(Vec2 look) override { lookVector_ = look; }
    /// Zero: the seeker applies the wind itself.
    Vec2 GetWindVector() const override { return {}; }

private:
    VELMORA_DESCRIBED;

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void Update() override;
    void FixedUpdate() override;

    void RefreshMovementStyle();
    void OnStyleChange(const MovementStyle* previous, const MovementStyle* next);
    void StepThisFrame();
    StopId NextStopId() { return ++lastStopId_; }

    Vec2 lookDirection_{1, 0};
    Vec2 lookVector_{1, 0};
    Basics::TrackedVariable<const MovementStyle*> movementStyle_;
    int updateFrameChecker_ = 0;
    Ref<Rigidbody2D> rigidbody_;
    Ref<NavMeshAgent> navMeshAgent_;
    std::shared_ptr<IFlockingTarget> target_;
    float defaultSpeed_ = 0;
    float defaultAccel_ = 0;
    std::unique_ptr<StateMachine> stateMachine_;
    bool approachModeOn_ = false;
    float approachRange_ = 0;
    bool started_ = false;
    StopId lastStopId_ = 0;
};

} // namespace Velmora::Common

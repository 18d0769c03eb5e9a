#pragma once

#include "Common/Movement/Flocking/FlockingSeeker2D.h"
#include "Engine/Content/Described.h"
#include "Engine/Core/Math.h"
#include "VelmoraGame/EnemyLogic/Attacks/Nodes/Hits/StepComponents/HitActionStepComponentBase.h"
#include "VelmoraGame/EnemyLogic/Attacks/Parameters/Dash/DashParameters.h"

namespace Velmora::Game {

/// Towards the target or away from it.
enum class StepOrientation { Towards, Away };
VELMORA_ENUM(StepOrientation, Towards, Away);

/// A blink along the walkable mesh, once per step: at its moment, or at the step's end when it never came.
class InstantDashStepComponent : public HitActionStepComponentBase {
public:
    struct Parameters {
        /// A fraction of the step's duration.
        float dashTime = 0;
        StepOrientation orientation = StepOrientation::Towards;
        DashDirectionMode directionMode = DashDirectionMode::FromLockIn;
        float maxDistance = 5;
        float minDistance = 5;
        /// The next step aims for itself.
        bool clearDirection = false;
    };

    explicit InstantDashStepComponent(const Parameters& parameters) : parameters_(parameters) {}

    void Update() override;
    void Finish() override;
    /// Turns the blackboard's locked direction round, when there is one.
    void FlipAimDirection();

    bool Dashed() const { return dashed_; }

private:
    void Dash();
    Vec2 GetDirection() const;
    float GetDistance() const;

    const Parameters& parameters_;
    bool dashed_ = false;
};

/// Walks at the target until the step ends or the enemy's attack hits something.
class WalkToPlayerStepComponent : public HitActionStepComponentBase {
public:
    struct Parameters {
        float speedMultiplier = 1;
        /// Starts at full speed along the locked attack direction.
        bool inheritDash = false;
    };

    explicit WalkToPlayerStepComponent(const Parameters& parameters) : parameters_(parameters) {}

    bool RequireStop() override { return hitSomething_; }
    void Begin() override;
    void Freeze() override;
    void Finish() override;

private:
    void OnHitUnit() { hitSomething_ = true; }

    const Parameters& parameters_;
    bool hitSomething_ = false;
    bool walking_ = false;
    std::optional<Common::FlockingSeeker2D::StopId> freezeStop_;
};

/// A teleport next to a target, once per step. However the step ends, the navigation agent is left on the mesh:
/// switched on again when `reEnableAgent` asks for it or when the step was cancelled.
class WarpToTargetStepComponent : public HitActionStepComponentBase {
public:
    struct Parameters {
        /// A blackboard key holding a position or a scene object to warp to instead.
        std::string targetOverride;
        float dashTime = 0;
        StepOrientation orientation = StepOrientation::Towards;
        DashDirectionMode directionMode = DashDirectionMode::FromLockIn;
        /// How far from the target the enemy lands, along the direction.
        float distance = 5;
        bool reEnableAgent = false;
    };

    explicit WarpToTargetStepComponent(const Parameters& parameters) : parameters_(parameters) {}

    void Update() override;
    void Cancel() override;
    void Finish() override;

    bool Warped() const { return warped_; }
    Vec3 GetTargetPos() const;

private:
    void Warp();
    Vec2 GetDirection() const;
    void EnableAgentOnMesh();

    const Parameters& parameters_;
    bool warped_ = false;
    bool cancelled_ = false;
};

/// Stands still for the step, looking along its target direction.
class StandStillStepComponent : public HitActionStepComponentBase {
public:
    void Begin() override;
    void Finish() override;

private:
    std::optional<Common::FlockingSeeker2D::StopId> stop_;
};

} // namespace Velmora::Game

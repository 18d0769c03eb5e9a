#pragma once

#include "Common/CommandGraphs/CommandGraph.h"
#include "VelmoraGame/EnemyLogic/Attacks/Nodes/Hits/StepComponents/Projectiles/ThrowProjectileStepComponent.h"

namespace Velmora::Game {

/// A trap's volley: a telegraph line that aims (at the player, or along a fixed way) for `prepTime`, holds as long
/// again, then one set of straight throws and `repeats` more after it. Run with the trap as the graph's context; its
/// shots start at the trap's shoot pivot.
class StraightProjectileNode : public Common::RoutineCommandNodeBase {
public:
    /// Seconds of aiming, and as long again holding the aim.
    float prepTime = 0.5f;
    float prepLineWidth = 0.5f;
    /// Seconds after the last set.
    float recoverTime = 0.25f;
    /// Sets after the first.
    int repeats = 0;
    /// Seconds between sets.
    float repeatInterval = 0.5f;
    ThrowProjectileStepComponent::Parameters parameters;
    bool aimAtPlayer = false;
    /// The way it shoots without a player to aim at.
    Vec3 _fixedBaseDirection{0, -1, 0};

protected:
    Routine BuildRoutine(Ref<MonoBehaviour> context) const override;

private:
    VELMORA_DESCRIBED;
};

} // namespace Velmora::Game

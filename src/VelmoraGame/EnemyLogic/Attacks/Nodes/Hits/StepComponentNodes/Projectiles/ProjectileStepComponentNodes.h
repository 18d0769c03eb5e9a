#pragma once

#include "VelmoraGame/EnemyLogic/Attacks/Nodes/Hits/StepComponentNodes/ActionStepComponentNodeBase.h"
#include "VelmoraGame/EnemyLogic/Attacks/Nodes/Hits/StepComponents/Projectiles/ProjectileIndicatorThrowParams.h"
#include "VelmoraGame/EnemyLogic/Attacks/Nodes/Hits/StepComponents/Projectiles/ThrowCurvedProjectileStepComponent.h"
#include "VelmoraGame/EnemyLogic/Attacks/Nodes/Hits/StepComponents/Projectiles/ThrowProjectileStepComponent.h"

namespace Velmora {
class SceneObject;
}

namespace Velmora::Game {

/// Throws straight projectiles; a straight telegraph on an earlier step announces it.
class ThrowProjectileComponentNode final : public SingleStepComponentNode,
                                           public IProjectileIndicatorThrowParamsProvider {
public:
    ThrowProjectileStepComponent::Parameters parameters;

    std::shared_ptr<HitActionStepComponentBase> BuildComponent() const override;
    const IProjectileIndicatorThrowParams& GetParams() const override { return parameters; }

private:
    VELMORA_DESCRIBED;
};

/// Throws projectiles along arcs; a curved telegraph on an earlier step announces it.
class ThrowCurvedProjectileNode final : public SingleStepComponentNode {
public:
    ThrowCurvedProjectileStepComponent::Parameters parameters;

    std::shared_ptr<HitActionStepComponentBase> BuildComponent() const override;

private:
    VELMORA_DESCRIBED;
};

/// Spawns an effect object at the enemy's body or one of its pivots.
class SpawnTemplateStepComponentNode final : public SingleStepComponentNode {
public:
    float normalizedStart = 0;
    /// Take the place when the step begins, not when it spawns.
    bool storePositionAtStart = false;
    /// Mirror the object as the enemy's body is mirrored.
    bool inheritFlip = false;
    const SceneObject* template_ = nullptr;
    std::string pivotOverride;

    std::shared_ptr<HitActionStepComponentBase> BuildComponent() const override;

private:
    VELMORA_DESCRIBED;
};

} // namespace Velmora::Game

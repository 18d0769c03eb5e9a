#pragma once

#include "VelmoraGame/EnemyLogic/Attacks/Nodes/Hits/StepComponentNodes/ActionStepComponentNodeBase.h"
#include "VelmoraGame/EnemyLogic/Attacks/Nodes/Hits/StepComponents/Projectiles/ProjectileIndicatorThrowParams.h"

#include <string>

namespace Velmora {
class SceneObject;
}

namespace Velmora::Game {

class PrepHitStepNode;

/// The prep step a telegraph node is linked to on "step", or null.
const PrepHitStepNode* LinkedPrepStep(const ActionStepComponentNodeBase& node);

/// The telegraph of a straight throw.
class ShowProjectilePrepStepNode final : public SingleStepComponentNode {
public:
    /// What the telegraph shows when it does not take them from its throw.
    struct IndicatorParameters final : IProjectileIndicatorThrowParams {
        bool takesCounter = false;
        float arc = 45;
        int count = 1;
        float range = 6;
        std::string pivotOverride;

        bool TakesCounter() const override { return takesCounter; }
        float Arc() const override { return arc; }
        int Count() const override { return count; }
        float Range() const override { return range; }
        const std::string& PivotOverride() const override { return pivotOverride; }
    };

    float lineWidth = 0.25f;
    /// The telegraph's moment, as a fraction of its step.
    float normalizedStart = 0;
    bool useCustomParameters = false;
    IndicatorParameters parameters;
    /// The prep step whose aim lock the telegraph follows, in place of the one on "step".
    const PrepHitStepNode* prepNodeOverride = nullptr;
    /// The step whose throw the telegraph announces, in place of the first later one with a throw.
    const HitActionStepNodeBase* hitNodeOverride = nullptr;

    std::shared_ptr<HitActionStepComponentBase> BuildComponent() const override;
    const PrepHitStepNode* PrepNode() const;

private:
    VELMORA_DESCRIBED;
};

/// The telegraph of a curved throw.
class ShowCurvedProjectilePrepStepNode final : public SingleStepComponentNode {
public:
    float lineWidth = 0.25f;

    std::shared_ptr<HitActionStepComponentBase> BuildComponent() const override;

private:
    VELMORA_DESCRIBED;
};

/// A mark on the ground where the attack will land.
class ShowAOEPrepNode final : public SingleStepComponentNode {
public:
    enum class Mode { TargetPosition = 0, DashResult = 1 };
    struct Parameters {
        Vec2 scale{2, 0.5f};
        /// On the target, or where a dash of `dashDistance` along the aim would end.
        Mode mode = Mode::TargetPosition;
        float dashDistance = 0;
        /// A body pivot whose offset from the body moves the mark; empty for none.
        std::string offsetPivot;
        Vec3 manualOffset{};
        /// Empty for the enemy body's marker.
        const SceneObject* templateOverride = nullptr;
    };

    float normalizedStart = 0;
    Parameters parameters;

    std::shared_ptr<HitActionStepComponentBase> BuildComponent() const override;

private:
    VELMORA_DESCRIBED;
};

VELMORA_ENUM(ShowAOEPrepNode::Mode, TargetPosition, DashResult);

} // namespace Velmora::Game

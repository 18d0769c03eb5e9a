#pragma once

#include "VelmoraGame/EnemyLogic/Attacks/Nodes/Hits/StepComponentNodes/ActionStepComponentNodeBase.h"
#include "VelmoraGame/EnemyLogic/Attacks/Nodes/Hits/StepComponents/Movement/MovementStepComponents.h"
#include "VelmoraGame/EnemyLogic/Attacks/Parameters/Dash/DashParameters.h"

#include <vector>

namespace Velmora::Game {

/// A dash in the target's frame at a moment of the step.
class CustomDashComponentNode : public SingleStepComponentNode {
public:
    float normalizedStart = 0;
    /// Seconds added to the moment.
    float startOffset = 0;
    DashDirectionMode directionMode = DashDirectionMode::Immediate;
    DashParametersComplete parameters;

    std::shared_ptr<HitActionStepComponentBase> BuildComponent() const override;
};

/// A dash that keeps a distance to the target.
class DynamicDashComponentNode : public SingleStepComponentNode {
public:
    float normalizedStart = 0;
    DashDirectionMode directionMode = DashDirectionMode::FromLockIn;
    DashParametersDynamic parameters;

    std::shared_ptr<HitActionStepComponentBase> BuildComponent() const override;
};

/// A dash in the target's frame chosen by the distance to the target: `parameters[i]` below `distances[i]`.
class MultiCustomDashComponentNode : public SingleStepComponentNode {
public:
    float normalizedStart = 0;
    float startOffset = 0;
    DashDirectionMode directionMode = DashDirectionMode::Immediate;
    std::vector<float> distances;
    std::vector<DashParametersComplete> parameters;
    /// Fires "dash-fwd" or "dash-back" on the enemy's bus as the dash starts.
    bool fireIdTrigger = true;

    std::shared_ptr<HitActionStepComponentBase> BuildComponent() const override;
    void Check(LoadContext& context) const override;
};

class InstantDashStepComponentNode : public SingleStepComponentNode {
public:
    InstantDashStepComponent::Parameters parameters;

    std::shared_ptr<HitActionStepComponentBase> BuildComponent() const override {
        return std::make_shared<InstantDashStepComponent>(parameters);
    }
};

class WalkToPlayerComponentNode : public SingleStepComponentNode {
public:
    WalkToPlayerStepComponent::Parameters parameters;

    std::shared_ptr<HitActionStepComponentBase> BuildComponent() const override {
        return std::make_shared<WalkToPlayerStepComponent>(parameters);
    }
};

class WarpToPlayerComponentNode : public SingleStepComponentNode {
public:
    WarpToTargetStepComponent::Parameters parameters;

    std::shared_ptr<HitActionStepComponentBase> BuildComponent() const override {
        return std::make_shared<WarpToTargetStepComponent>(parameters);
    }
};

} // namespace Velmora::Game

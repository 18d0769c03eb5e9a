#pragma once

#include "VelmoraGame/EnemyLogic/Attacks/Nodes/Hits/StepComponents/TimedStepComponent.h"

#include "Engine/Core/Math.h"

#include <optional>

namespace Velmora::Game {

class SpawnTemplateStepComponentNode;

/// Spawns an effect object at the enemy's body or a pivot, at its moment or at the latest when the step ends.
class SpawnTemplateStepComponent final : public TimedStepComponent {
public:
    explicit SpawnTemplateStepComponent(const SpawnTemplateStepComponentNode& node) : node_(&node) {}

    float NormalizedFireTimeBase() const override;
    bool ForceFire() const override { return true; }
    /// Never fires here, only in a later update or at the end.
    void Begin() override;

private:
    void OnFired() override;
    void StorePosition();

    const SpawnTemplateStepComponentNode* node_;
    std::optional<Vec3> pos_;
};

} // namespace Velmora::Game

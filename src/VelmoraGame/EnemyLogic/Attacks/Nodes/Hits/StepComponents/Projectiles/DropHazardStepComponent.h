#pragma once

#include "VelmoraGame/EnemyLogic/Attacks/Nodes/Hits/StepComponentNodes/ActionStepComponentNodeBase.h"
#include "VelmoraGame/EnemyLogic/Attacks/Nodes/Hits/StepComponents/MultiTimedStepComponent.h"
#include "VelmoraGame/NodeGraphs/SpawnPatterns/SpawnPatternNode.h"

#include <vector>

namespace Velmora::Game {

class FallHazard;

/// Drops falling hazards on the player, at random in view, or on the points of a spawn pattern, at a start moment
/// and `repeats` more times.
class DropHazardNode final : public SingleStepComponentNode {
public:
    enum class PositionMode { OnPlayer = 0, RandomInView = 1, Pattern = 2 };
    /// World units kept clear of the view's edges.
    static constexpr float viewportPadding = 2.5f;

    const FallHazard* projectile = nullptr;
    /// Fractions of the step's duration.
    float triggerTime = 0;
    int repeats = 0;
    float repeatInterval = 0;
    /// Seconds before each hazard falls.
    float fallDelay = 0;
    /// Seconds over which a pattern's points fall, by their times.
    float patternDuration = 0.5f;
    /// Aim a pattern along the locked direction rather than at the target.
    bool directionFromLockOn = false;
    PositionMode positionMode = PositionMode::OnPlayer;
    OutputPort pattern{SpawnPatternNode::Connection};

    std::shared_ptr<HitActionStepComponentBase> BuildComponent() const override;

private:
    VELMORA_DESCRIBED;
};

VELMORA_ENUM(DropHazardNode::PositionMode, OnPlayer, RandomInView, Pattern);

/// Drops falling hazards at the start moment and at every repeat.
class DropHazardStepComponent final : public MultiTimedStepComponent {
public:
    explicit DropHazardStepComponent(const DropHazardNode& node) : node_(&node) {}

    float NormalizedStartTimeBase() const override;
    float NormalizedInterval() const override;
    float Repeats() const override;

    /// Where the hazards of one drop fall, each with its share of the pattern's time.
    std::vector<SpawnPoint> DropPoints() const;

private:
    void OnFired() override;

    const DropHazardNode* node_;
};

} // namespace Velmora::Game

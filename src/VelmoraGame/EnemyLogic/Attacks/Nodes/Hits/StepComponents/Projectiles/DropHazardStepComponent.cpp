/*
 * Drops hazards each time the timing base class fires, at points worked out afresh for that drop,
 * so a repeat aims at where the target is by then. The getters hand the node's timing to the base,
 * and OnFired turns each point into one FallHazard with its own delay. The component reads
 * everything through a pointer to its node, which must outlive it.
 */
#include "VelmoraGame/EnemyLogic/Attacks/Nodes/Hits/StepComponents/Projectiles/DropHazardStepComponent.h"

#include "Common/Geometry/MathExtensions.h"
#include "Common/NodeGraphs/NodeGraphExtensions.h"
#include "Engine/Content/Type.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Scenes.h"
#include "Engine/Rendering/Camera.h"
#include "VelmoraGame/Combat/Hazards/FallHazard.h"
#include "VelmoraGame/EnemyLogic/Attacks/BTNodes/Hits/HitActionStepBTNode.h"
#include "VelmoraGame/EnemyLogic/EnemyBody.h"
#include "VelmoraGame/EnemyLogic/EnemyImpl.h"

namespace Velmora::Game {

namespace {
/// The pivot that patterns start from.
constexpr const char* TorsoPivot = "torso";
} // namespace

float DropHazardStepComponent::NormalizedStartTimeBase() const {
    return node_->triggerTime;
}

float DropHazardStepComponent::NormalizedInterval() const {
    return node_->repeatInterval;
}

// Counts the drops after the first, so a value of 2 allows three in all.
float DropHazardStepComponent::Repeats() const {
    return static_cast<float>(node_->repeats);
}

std::vector<SpawnPoint> DropHazardStepComponent::DropPoints() const {
    const auto [direction, target] = Step().CalculateInstantTargets(true);
    switch (node_->positionMode) {
    case DropHazardNode::PositionMode::OnPlayer:
        // A single point with time 0, so patternDuration has no effect on it and only fallDelay
        // counts.
        return {{target, 0}};
    case DropHazardNode::PositionMode::RandomInView: {
        const Camera* camera = Camera::Main();
        if (!camera)
            throw MissingObjectError("A drop in view needs a main camera");
        // The view gives a flat position, so the hazard is placed at depth 0.
        const Vec2 spot = Common::MathExtensions::RandomPositionInView(*camera, DropHazardNode::viewportPadding);
        return {{Vec3(spot, 0), 0}};
    }
    case DropHazardNode::PositionMode::Pattern: {
        const auto* pattern = Common::NodeGraphExtensions::GetOutput<SpawnPatternNode>(*node_, "pattern");
        if (!pattern)
            throw MissingObjectError("{}: a pattern drop has no pattern", node_->LogName());
        const Vec3 origin = User().Body().GetPivot(TorsoPivot)->Position();
        // GetSpawnPattern is given a point to aim at, not a direction, so the locked direction is
        // added to the origin: a torso at (3, 2, 0) and a direction of (1, 0) give (4, 2, 0).
        const Vec3 towards = node_->directionFromLockOn ? origin + Vec3(Step().TargetDirection(), 0) : target;
        return pattern->GetSpawnPattern(origin, towards);
    }
    }
    // Reached only by a value outside the enum, as each known mode returns or throws above.
    throw OutOfRangeError("No drop position mode {}", static_cast<int>(node_->positionMode));
}

void DropHazardStepComponent::OnFired() {
    // All hazards of a drop are created in the same update and only their delays differ. With a
    // fallDelay of 1 s and a patternDuration of 0.5 s, a point at time 0.4 falls after 1.2 s. An
    // empty pattern drops nothing.
    for (const SpawnPoint& point : DropPoints()) {
        const Ref<FallHazard> hazard = Instantiate(node_->projectile);
        hazard->Drop(point.position, node_->fallDelay + point.time * node_->patternDuration);
    }
}

std::shared_ptr<HitActionStepComponentBase> DropHazardNode::BuildComponent() const {
    return std::make_shared<DropHazardStepComponent>(*this);
}

} // namespace Velmora::Game

namespace Velmora {
using Game::DropHazardNode;
using Game::SingleStepComponentNode;
VELMORA_TYPE(DropHazardNode, SingleStepComponentNode) {
    type.Field("projectile", &DropHazardNode::projectile);
    type.Field("triggerTime", &DropHazardNode::triggerTime);
    type.Field("repeats", &DropHazardNode::repeats);
    type.Field("repeatInterval", &DropHazardNode::repeatInterval);
    type.Field("fallDelay", &DropHazardNode::fallDelay);
    type.Field("patternDuration", &DropHazardNode::patternDuration);
    type.Field("directionFromLockOn", &DropHazardNode::directionFromLockOn);
    type.Field("positionMode", &DropHazardNode::positionMode);
    type.Field("pattern", &DropHazardNode::pattern);
}

} // namespace Velmora

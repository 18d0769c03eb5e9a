#pragma once

#include "Engine/Core/Curve.h"
#include "Engine/Graphs/NodeGraph.h"

#include <vector>

namespace Velmora::Game {

/// One place to spawn at, and when: `time` runs from 0 to 1 over the pattern.
struct SpawnPoint {
    Vec3 position;
    float time = 0;
};

/// Turns a start point and a target point into spawn points; a hazard drop links to one through its "pattern" port.
class SpawnPatternNode : public GraphNode {
public:
    /// The kind of the ports that lead to a pattern.
    static constexpr const char* Connection = "SpawnPatternNode.Connection";

    InputPort target{Connection};

    virtual std::vector<SpawnPoint> GetSpawnPattern(Vec3 start, Vec3 targetPos) const = 0;

private:
    VELMORA_DESCRIBED;
};

/// A fan of points at one distance from the start, toward the target, all at time 0.
class ArcSpreadNode final : public SpawnPatternNode {
public:
    float arc = 45;
    int amount = 3;
    float distance = 1.5f;

    std::vector<SpawnPoint> GetSpawnPattern(Vec3 start, Vec3 targetPos) const override;

private:
    VELMORA_DESCRIBED;
};

/// Beams of points from the start toward the target that land on walkable ground: when the walkable mesh does not
/// reach far enough that way, the cone is cast back from the target or from the caster, or dropped.
class SmartConeNode final : public SpawnPatternNode {
public:
    enum class TimeMode { FromPattern = 0, Random = 1 };
    enum class FailBehaviour { ReflectFromTarget = 0, ReflectFromSelf = 1, Cancel = 2 };

    /// Of the way from the start range to the end, that the mesh must reach beyond.
    static constexpr float RangeThresholdBase = 0.4f;

    float arc = 45;
    float arcOffset = 0;
    float startRange = 1.5f;
    float maxRange = 3.5f;
    int beams = 1;
    int spawnsPerBeam = 3;
    /// Random turn of each point, as a fraction of half the arc.
    float arcSpread = 0;
    /// Random shift of each point along its beam, in pattern units.
    float lineSpread = 0;
    /// From a point's index to its place along the beam.
    AnimationCurve spawnCurve = AnimationCurve::Linear(0, 0, 1, 1);
    TimeMode timeMode = TimeMode::FromPattern;
    FailBehaviour failBehaviour = FailBehaviour::ReflectFromTarget;

    /// The part of `maxRange` that the mesh must reach for the cone to count as open.
    float RangeAcceptThreshold() const {
        return (startRange + (maxRange - startRange) * RangeThresholdBase) / maxRange;
    }
    std::vector<SpawnPoint> GetSpawnPattern(Vec3 start, Vec3 targetPos) const override;

private:
    VELMORA_DESCRIBED;
    /// False when no way is open; may move the start and reverse the aim.
    bool TryFindRange(Vec3& start, Vec2& aim) const;
    bool Probe(Vec3 start, Vec2 aim) const;
};

VELMORA_ENUM(SmartConeNode::TimeMode, FromPattern, Random);
VELMORA_ENUM(SmartConeNode::FailBehaviour, ReflectFromTarget, ReflectFromSelf, Cancel);

} // namespace Velmora::Game

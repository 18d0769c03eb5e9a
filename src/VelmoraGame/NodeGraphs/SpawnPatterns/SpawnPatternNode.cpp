/*
 * Computes where and when to spawn, from a start and a target point. One pattern sets a fan of
 * points at a fixed distance; the other first asks the navigation mesh whether the way is open,
 * may turn its start and aim round, and only then lays points along its beams. Nothing is kept
 * between calls, but the cone draws random numbers, so equal input can give different points.
 */
#include "VelmoraGame/NodeGraphs/SpawnPatterns/SpawnPatternNode.h"

#include "Common/Geometry/MathExtensions.h"
#include "Engine/Content/Type.h"
#include "Engine/Core/Random.h"
#include "External/NavMesh2DExtensions.h"

namespace Velmora::Game {

namespace {
// Moves in the x-y plane only and keeps the start's z. The direction's length scales the distance.
Vec3 Along(Vec3 start, Vec2 direction, float distance) {
    return start + Vec3(direction * distance, 0);
}
} // namespace

std::vector<SpawnPoint> ArcSpreadNode::GetSpawnPattern(Vec3 start, Vec3 targetPos) const {
    const Vec2 direction(Normalized(targetPos - start));
    std::vector<SpawnPoint> points;
    for (const Vec2& spread : Common::MathExtensions::CreateSpreadPattern(direction, arc, amount))
        points.push_back({Along(start, spread, distance), 0});
    return points;
}

std::vector<SpawnPoint> SmartConeNode::GetSpawnPattern(Vec3 start, Vec3 targetPos) const {
    // Left at full length, because TryFindRange adds it to the start to find the point to cast
    // back from. It is normalized only when the beams are made.
    Vec2 aim = Rotated(Vec2(targetPos - start), arcOffset);
    if (!TryFindRange(start, aim))
        return {};
    const std::vector<float> places = Common::MathExtensions::ScalePattern(spawnCurve, spawnsPerBeam);
    // With arcSpread 0.5 and arc 45 this is 0.5 * 45 * 0.5 = 11.25, in the arc's own unit.
    const float jitter = arcSpread * arc * 0.5f;
    std::vector<SpawnPoint> points;
    for (const Vec2& beam : Common::MathExtensions::CreateSpreadPattern(Normalized(aim), arc, beams)) {
        for (const float place : places) {
            const float turn = Common::MathExtensions::RandomRotate(jitter);
            // Maps the random value to a shift between -lineSpread and +lineSpread: a place of 0.5
            // with lineSpread 0.1 lands between 0.4 and 0.6. With the default ranges, 0.5 then
            // lies 1.5 + 0.5 * (3.5 - 1.5) = 2.5 from the start.
            const float shifted = place + (Random::Value() - 0.5f) * 2 * lineSpread;
            const float time = timeMode == TimeMode::Random ? Random::Value() : shifted;
            points.push_back({Along(start, Rotated(beam, turn), startRange + shifted * (maxRange - startRange)), time});
        }
    }
    return points;
}

// Only the yes or no is used; the measured range is dropped. With the default ranges the threshold
// is (1.5 + 2 * 0.4) / 3.5, about 0.66 of maxRange.
bool SmartConeNode::Probe(Vec3 start, Vec2 aim) const {
    float range = 0;
    return External::NavMesh2DExtensions::TryFindNavmesh2DRangeInDirection(start, aim, maxRange, range,
                                                                           RangeAcceptThreshold());
}

// Start and aim change only once the reversed probe has succeeded, so on false the caller's values
// are as they were.
bool SmartConeNode::TryFindRange(Vec3& start, Vec2& aim) const {
    if (Probe(start, aim))
        return true;
    switch (failBehaviour) {
    case FailBehaviour::ReflectFromTarget: {
        // From start (0, 0) with aim (4, 0), the cone would begin at (4, 0) and point back along
        // (-4, 0). ReflectFromSelf would keep the start and point away from the target instead.
        const Vec3 fromTarget = start + Vec3(aim, 0);
        if (!Probe(fromTarget, -aim))
            return false;
        start = fromTarget;
        aim = -aim;
        return true;
    }
    case FailBehaviour::ReflectFromSelf:
        if (!Probe(start, -aim))
            return false;
        aim = -aim;
        return true;
    case FailBehaviour::Cancel:
        return false;
    }
    // An out-of-range value shows up only when the first probe fails, because an open way returns
    // before the switch.
    throw OutOfRangeError("No fail behaviour {}", static_cast<int>(failBehaviour));
}

} // namespace Velmora::Game

namespace Velmora {
using Game::ArcSpreadNode;
using Game::SmartConeNode;
using Game::SpawnPatternNode;

VELMORA_TYPE(SpawnPatternNode, GraphNode) {
    type.Field("target", &SpawnPatternNode::target);
}

VELMORA_TYPE(ArcSpreadNode, SpawnPatternNode) {
    type.Field("arc", &ArcSpreadNode::arc);
    type.Field("amount", &ArcSpreadNode::amount);
    type.Field("distance", &ArcSpreadNode::distance);
}

VELMORA_TYPE(SmartConeNode, SpawnPatternNode) {
    type.Field("arc", &SmartConeNode::arc);
    type.Field("arcOffset", &SmartConeNode::arcOffset);
    type.Field("startRange", &SmartConeNode::startRange);
    type.Field("maxRange", &SmartConeNode::maxRange);
    type.Field("beams", &SmartConeNode::beams);
    type.Field("spawnsPerBeam", &SmartConeNode::spawnsPerBeam);
    type.Field("arcSpread", &SmartConeNode::arcSpread);
    type.Field("lineSpread", &SmartConeNode::lineSpread);
    type.Field("spawnCurve", &SmartConeNode::spawnCurve);
    type.Field("timeMode", &SmartConeNode::timeMode);
    type.Field("failBehaviour", &SmartConeNode::failBehaviour);
}
} // namespace Velmora

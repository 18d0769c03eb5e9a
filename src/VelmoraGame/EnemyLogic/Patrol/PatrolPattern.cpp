/*
 * Builds patrol routes by adding spots as child objects, and registers the route's list for
 * content.
 */
#include "VelmoraGame/EnemyLogic/Patrol/PatrolPattern.h"

#include "Engine/Content/Type.h"
#include "Engine/Core/SceneObject.h"
#include "VelmoraGame/EnemyLogic/Patrol/PatrolSpot.h"

#include <fmt/format.h>

namespace Velmora::Game {

Ref<PatrolSpot> PatrolPattern::CreateSpot() {
    Ref<SceneObject> point = SceneObject::Create(fmt::format("Patrol Point {}", spots.size() + 1), GetObject());
    // The place is set before the component is added, because PatrolSpot keeps the position it has
    // when it wakes.
    point->SetPosition(Position());
    Ref<PatrolSpot> spot = point->AddComponent<PatrolSpot>();
    spots.push_back(spot);
    return spot;
}

} // namespace Velmora::Game

namespace Velmora {
using Game::PatrolPattern;

VELMORA_TYPE(PatrolPattern, MonoBehaviour) {
    type.Field("spots", &PatrolPattern::spots);
}
} // namespace Velmora

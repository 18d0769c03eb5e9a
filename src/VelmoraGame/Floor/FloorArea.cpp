/*
 * Passes contacts with the zone on to the walker as OnEnteredArea and OnLeftArea, unless the area
 * is kept for the static check.
 */
#include "VelmoraGame/Floor/FloorArea.h"
#include "Engine/Content/Type.h"

#include "VelmoraGame/Floor/FloorPlacedObject.h"

namespace Velmora::Game {

void FloorArea::OnTriggered(const Ref<FloorPlacedObject>& target) {
    if (!staticCheckOnly)
        target->OnEnteredArea(*this);
}

void FloorArea::OnExit(const Ref<FloorPlacedObject>& target) {
    // The target is tested here because a walker may be gone by the time its exit is reported.
    if (!staticCheckOnly && target)
        target->OnLeftArea(*this);
}

} // namespace Velmora::Game

namespace Velmora {
using Game::FloorArea;

VELMORA_TYPE(FloorArea, MonoBehaviour) {
    type.Field("type", &FloorArea::type);
    type.Field("depth", &FloorArea::depth);
    type.Field("staticCheckOnly", &FloorArea::staticCheckOnly);
}
} // namespace Velmora

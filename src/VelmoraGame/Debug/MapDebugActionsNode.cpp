/*
 * Marks map areas as visited or unlocks fast-travel stations in the session's map progress, as one
 * menu button each. Fire picks the job from `action`; the lists of areas and stations come from
 * the referenced map panel and station graph, not from the scene being played.
 */
#include "VelmoraGame/Debug/MapDebugActionsNode.h"

#include "Engine/Content/Type.h"
#include "Engine/Core/Errors.h"
#include "Engine/UI/Selectable.h"
#include "VelmoraGame/MapProgress/FastTravelInfoGraph.h"
#include "VelmoraGame/MapProgress/VelmoraMapProgress.h"
#include "VelmoraGame/UI/Map/MapPanel.h"
#include "VelmoraGame/UI/Map/MapPins.h"
#include "VelmoraGame/VelmoraGameStateManager.h"

namespace Velmora::Game {

void MapDebugActionsNode::Fire() {
    switch (action) {
    case ActionType::UnlockMapAreas:
        UnlockMapAreas();
        return;
    case ActionType::UnlockFastTravelAreas:
        UnlockFastTravelAreas();
        return;
    }
    // Both known cases return, so only a number outside the enum gets here.
    throw OutOfRangeError("No map debug action {}", static_cast<int>(action));
}

void MapDebugActionsNode::UnlockMapAreas() const {
    VelmoraMapProgress& map = VelmoraGameStateManager::Instance()->MapProgress();
    // Inactive children are included, so a pin spot that is switched off in the panel still has
    // its area visited.
    for (const Ref<MapPinSpotBase>& spot :
         mapPanelRef->GetObject().GetComponentsInChildren<MapPinSpotBase>(Inactive::Include))
        map.OnSceneVisited(spot->Id(), false);
    // One refresh after the loop, when all the visits are recorded, rather than one per spot.
    map.RefreshAllAreasCheck();
}

// Goes through every info node of the graph; stations unlocked earlier are not filtered out.
void MapDebugActionsNode::UnlockFastTravelAreas() const {
    VelmoraMapProgress& map = VelmoraGameStateManager::Instance()->MapProgress();
    for (const FastTravelSceneInfoNode* station : fastTravelInfoRef->AllInfoNodes())
        map.fastTravel().UnlockFor(station->scene);
}

} // namespace Velmora::Game

namespace Velmora {

using namespace Game;

VELMORA_TYPE(MapDebugActionsNode, Common::ActionButtonActionNodeBase) {
    type.Field("action", &MapDebugActionsNode::action);
    type.Field("mapPanelRef", &MapDebugActionsNode::mapPanelRef);
    type.Field("fastTravelInfoRef", &MapDebugActionsNode::fastTravelInfoRef);
}

} // namespace Velmora

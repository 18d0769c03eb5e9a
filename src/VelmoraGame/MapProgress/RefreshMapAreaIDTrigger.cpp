/*
 * Passes its id to the session's map progress, which keeps it until another SetSceneAreaId call or
 * until OnSceneVisited resets it to empty.
 */
#include "VelmoraGame/MapProgress/RefreshMapAreaIDTrigger.h"

#include "Engine/Content/Type.h"
#include "VelmoraGame/VelmoraGameStateManager.h"

namespace Velmora::Game {

void RefreshMapAreaIDTrigger::OnTriggered() {
    VelmoraGameStateManager::Instance()->MapProgress().SetSceneAreaId(id);
}

} // namespace Velmora::Game

namespace Velmora {

using Game::RefreshMapAreaIDTrigger;
using RilletTools::MonoTrigger;

VELMORA_TYPE(RefreshMapAreaIDTrigger, MonoTrigger) {
    type.Field("id", &RefreshMapAreaIDTrigger::id);
}

} // namespace Velmora

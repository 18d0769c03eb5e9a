/*
 * When triggered, unlocks one main action set and then the extra ones in the session's shared
 * unlock status.
 */
#include "VelmoraGame/Status/KiComboUnlockTrigger.h"

#include "Engine/Content/Type.h"
#include "VelmoraGame/PlayerLogic/PlayerActions/Core/PlayerActionSetGraph.h"
#include "VelmoraGame/Status/PlayerUpgrades.h"

namespace Velmora::Game {

// Unlike ActionUnlockedNode, which answers false, this throws without a session, since the unlock
// would otherwise be lost unnoticed. The main set may be empty; the extras are still unlocked.
void KiComboUnlockTrigger::OnTriggered() {
    PlayerUpgrades* upgrades = PlayerUpgrades::Instance();
    if (!upgrades)
        throw InvalidOperationError("There are no player upgrades to unlock actions in outside a play session");
    PlayerActionsUnlockStatus& status = upgrades->ActionsUnlockStatus();
    if (toUnlock)
        status.UnlockAction(*toUnlock);
    for (const PlayerActionSetGraph* extra : extraUnlocks)
        if (extra)
            status.UnlockAction(*extra);
}

} // namespace Velmora::Game

namespace Velmora {

using Game::KiComboUnlockTrigger;
using RilletTools::MonoTrigger;

VELMORA_TYPE(KiComboUnlockTrigger, MonoTrigger) {
    type.Field("toUnlock", &KiComboUnlockTrigger::toUnlock);
    type.Field("extraUnlocks", &KiComboUnlockTrigger::extraUnlocks);
}

} // namespace Velmora

/*
 * Turns holding a skill into action unlocks, raised flags and a running effect. Acquiring it does
 * all three, loading restores missing unlocks and restarts the effect, and cleanup lowers the
 * flags. Unlocks go to the session's shared unlock status, and empty entries in either list are
 * skipped.
 */
#include "VelmoraGame/SkillUnlocks/SkillUnlockItem.h"

#include "Common/Blackboards/BlackboardVariables.h"
#include "Engine/Content/Type.h"
#include "VelmoraGame/Effects/EffectAsset.h"
#include "VelmoraGame/Effects/EffectRunner.h"
#include "VelmoraGame/PlayerItems/VelmoraInventoryIds.h"
#include "VelmoraGame/PlayerLogic/PlayerActions/Core/PlayerActionSetGraph.h"
#include "VelmoraGame/Status/PlayerUpgrades.h"
#include "VelmoraGame/VelmoraGameStateManager.h"

namespace Velmora::Game {
namespace {

// Throws rather than returning nothing, so callers can use the result unchecked.
PlayerActionsUnlockStatus& UnlockStatus() {
    PlayerUpgrades* upgrades = PlayerUpgrades::Instance();
    if (!upgrades)
        throw InvalidOperationError("A skill was acquired outside a play session");
    return upgrades->ActionsUnlockStatus();
}

} // namespace

std::string SkillUnlockItem::InventoryID() const {
    return VelmoraInventoryIds::Skills;
}

// The status is fetched first, so a call outside a session throws before any flag is raised or
// effect started. The amount plays no part: acquiring several does the same as acquiring one.
void SkillUnlockItem::OnAcquired(int) const {
    PlayerActionsUnlockStatus& status = UnlockStatus();
    for (const PlayerActionSetGraph* actionSet : unlockedActions)
        if (actionSet)
            status.UnlockAction(*actionSet);
    for (const Common::FlagVariable* flag : unlockFlags)
        if (flag)
            flag->Raise();
    ActivateEffect();
}

void SkillUnlockItem::OnGameLoaded(int) const {
    // A skill bought after the last checkpoint is in the saved inventory, while its unlocks were never committed:
    // the held skill brings them back, so what was paid for is never lost.
    PlayerActionsUnlockStatus& status = UnlockStatus();
    // Only sets still locked are unlocked, so those the load already brought back are not unlocked
    // twice.
    for (const PlayerActionSetGraph* actionSet : unlockedActions)
        if (actionSet && !status.IsUnlocked(*actionSet))
            status.UnlockAction(*actionSet);
    ActivateEffect();
}

void SkillUnlockItem::ActivateEffect() const {
    if (effect)
        VelmoraGameStateManager::Instance()->Effects().Activate(*effect);
}

// Only the flags are undone here; the unlocks and the effect are not touched.
void SkillUnlockItem::OnCleanup(int) const {
    for (const Common::FlagVariable* flag : unlockFlags)
        if (flag)
            flag->Lower();
}

} // namespace Velmora::Game

namespace Velmora {

using Common::InventoryItemBase;
using Game::SkillUnlockItem;

VELMORA_TYPE(SkillUnlockItem, InventoryItemBase) {
    type.Field("unlockedActions", &SkillUnlockItem::unlockedActions);
    type.Field("unlockFlags", &SkillUnlockItem::unlockFlags);
    type.Field("effect", &SkillUnlockItem::effect);
}

} // namespace Velmora

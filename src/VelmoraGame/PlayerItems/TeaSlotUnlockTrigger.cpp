/*
 * Turns a fired trigger into one more gourd in the current game's tea wardrobe.
 */
#include "VelmoraGame/PlayerItems/TeaSlotUnlockTrigger.h"

#include "Engine/Content/Type.h"
#include "VelmoraGame/PlayerItems/TeaWardrobe.h"
#include "VelmoraGame/VelmoraGameStateManager.h"

namespace Velmora::Game {

void TeaSlotUnlockTrigger::OnTriggered() {
    TeaWardrobe& teas = VelmoraGameStateManager::Instance()->Teas();
    // Counts gourds, not doses, so a player whose gourds are all empty is skipped too.
    if (ignoreIfHasSlots && teas.UnlockedSlotsAmount() > 0)
        return;
    // The wardrobe re-sorts by capacity, so the new gourd need not end up last.
    teas.UnlockSlot(slotCapacity);
}

} // namespace Velmora::Game

namespace Velmora {

using Game::TeaSlotUnlockTrigger;
using RilletTools::MonoTrigger;

VELMORA_TYPE(TeaSlotUnlockTrigger, MonoTrigger) {
    type.Field("ignoreIfHasSlots", &TeaSlotUnlockTrigger::ignoreIfHasSlots);
    type.Field("slotCapacity", &TeaSlotUnlockTrigger::slotCapacity);
}

} // namespace Velmora

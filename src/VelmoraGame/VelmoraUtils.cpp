/*
 * Routes item requests to the session inventory that holds the item, and starts the fade out of a
 * scene. GetCount, Pickup and the notification check go through GetInventory, so the choice of
 * inventory is made in one place.
 */
#include "VelmoraGame/VelmoraUtils.h"

#include "Common/ItemSystem/Inventory.h"
#include "Common/ItemSystem/InventoryItemBase.h"
#include "VelmoraGame/PlayerLogic/PlayerCharacter.h"
#include "VelmoraGame/UI/FadeOutOverlay.h"
#include "VelmoraGame/VelmoraGameStateManager.h"

namespace Velmora::Game::VelmoraUtils {

Common::Inventory& GetInventory(const Common::InventoryItemBase& item) {
    return VelmoraGameStateManager::Instance()->Inventories().GetInventoryFor(item);
}

int GetCount(const Common::InventoryItemBase& item) {
    return GetInventory(item).GetItemCount(item);
}

void Pickup(const Common::InventoryItemBase& item, int amount) {
    GetInventory(item).Add(item, amount);
}

void Unlock(const Common::InventoryItemBase& item, int) {
    // Both 0 and the -1 of a never collected item lead to a pickup; a count of 1 or more changes
    // nothing.
    if (GetCount(item) <= 0)
        Pickup(item, 1);
}

bool WillTriggerPickupNotification(const Common::InventoryItemBase& item) {
    switch (item.collectMode()) {
    case Common::CollectMode::Regular:
        // False for an item never collected before, true for later pickups.
        return GetInventory(item).WasEverCollected(item);
    case Common::CollectMode::Notification:
        return true;
    case Common::CollectMode::FullAnimation:
    case Common::CollectMode::None:
        return false;
    }
    return false;
}

void DoDefaultFadeoutTransition(Callback<> callback) {
    // Without a player in the scene the fade still starts.
    if (const Ref<PlayerCharacter> player = Common::GetSceneComponent<PlayerCharacter>())
        player->AddDisableControlCondition();
    FadeOutOverlay::Instance()->FadeShow(std::move(callback), std::nullopt, true);
}

} // namespace Velmora::Game::VelmoraUtils

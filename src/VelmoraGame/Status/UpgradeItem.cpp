/*
 * Turns the acquisition of an upgrade into its effect, chosen by the item's kind. Gourds and
 * trinket slots change the session's wardrobes directly, which requires a running session, while
 * the three maxima need nothing here because PlayerUpgrades counts the items.
 */
#include "VelmoraGame/Status/UpgradeItem.h"

#include "Engine/Content/Type.h"
#include "Engine/Core/Log.h"
#include "VelmoraGame/PlayerItems/TeaItem.h"
#include "VelmoraGame/PlayerItems/TeaWardrobe.h"
#include "VelmoraGame/PlayerItems/TrinketWardrobe.h"
#include "VelmoraGame/PlayerItems/VelmoraInventoryIds.h"
#include "VelmoraGame/VelmoraGameStateManager.h"

namespace Velmora::Game {

// Every kind shares this one inventory, whichever effect it has.
std::string UpgradeItem::InventoryID() const {
    return VelmoraInventoryIds::Upgrades;
}

void UpgradeItem::OnAcquired(int) const {
    switch (upgrade) {
    case Upgrade::Gourd:
        AddGourd();
        return;
    case Upgrade::TrinketSlot:
        Log::Warning("Trinket slot unlock by hack lol");
        VelmoraGameStateManager::Instance()->Trinkets().IncreaseSlots();
        return;
    case Upgrade::Health:
    case Upgrade::Mana:
    case Upgrade::Stamina:
        // The upgrades hear the pickup and raise the maximum.
        return;
    }
}

void UpgradeItem::AddGourd() const {
    TeaWardrobe& teas = VelmoraGameStateManager::Instance()->Teas();
    ITeaSlot& slot = teas.UnlockSlot(gourdCapacity);
    // Without a tea to give, the new gourd stays empty and the existing ones are untouched.
    if (!giveTea || !tea)
        return;
    // The tea type is set before the doses are filled in. Clearing empty slots comes last, since
    // the new gourd is itself empty until the fill and would otherwise be removed with the others.
    teas.SetSlot(slot.Index());
    teas.ChangeSlotType(slot.Index(), *tea);
    teas.FillSlotWithoutSpending(slot.Index(), fillAmount);
    teas.ClearEmptySlots();
}

} // namespace Velmora::Game

namespace Velmora {

using Common::InventoryItemBase;
using Game::UpgradeItem;

VELMORA_TYPE(UpgradeItem, InventoryItemBase) {
    type.Field("upgrade", &UpgradeItem::upgrade);
    type.Field("gourdCapacity", &UpgradeItem::gourdCapacity);
    type.Field("giveTea", &UpgradeItem::giveTea);
    type.Field("tea", &UpgradeItem::tea);
    type.Field("fillAmount", &UpgradeItem::fillAmount);
}

} // namespace Velmora

/*
 * Decides how a key item is presented and where it is kept, and mirrors possession in an optional
 * flag: acquiring raises it, cleanup lowers it.
 */
#include "VelmoraGame/PlayerItems/KeyItem.h"

#include "Common/Blackboards/BlackboardVariables.h"
#include "Engine/Content/Type.h"
#include "Engine/Core/Errors.h"

namespace Velmora::Game {

Common::CollectMode KeyItem::collectMode() const {
    // The explicit request wins over the sprite test, so an item without a sprite can still ask
    // for the full animation.
    if (showNotification)
        return Common::CollectMode::FullAnimation;
    return sprite ? Common::CollectMode::Notification : Common::CollectMode::None;
}

std::string KeyItem::InventoryID() const {
    switch (inventory) {
    case InventoryCode::KeyItem:
        return "keys";
    case InventoryCode::Idol:
        return "idols";
    }
    // Kept outside the switch, so a number that matches neither enumerator ends here and not in a
    // wrong inventory.
    throw OutOfRangeError("{} has the unknown inventory code {}", LogName(), static_cast<int>(inventory));
}

void KeyItem::OnAcquired(int) const {
    if (ownedFlag)
        ownedFlag->Raise();
}

void KeyItem::OnCleanup(int) const {
    if (ownedFlag)
        ownedFlag->Lower();
}

} // namespace Velmora::Game

namespace Velmora {

using Common::InventoryItemBase;
using Game::KeyItem;

VELMORA_TYPE(KeyItem, InventoryItemBase) {
    type.Field("spriteColor", &KeyItem::spriteColor);
    type.Field("dialogueId", &KeyItem::dialogueId);
    type.Field("showNotification", &KeyItem::showNotification);
    type.Field("unique", &KeyItem::unique);
    type.Field("ownedFlag", &KeyItem::ownedFlag);
    type.Field("inventory", &KeyItem::inventory);
}

} // namespace Velmora

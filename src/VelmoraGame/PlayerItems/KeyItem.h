#pragma once

#include "Common/ItemSystem/InventoryItemBase.h"
#include "Engine/Core/Math.h"

namespace Velmora::Common {
class FlagVariable;
}

namespace Velmora::Game {

/// A key the player keeps, in "keys", or an idol that unlocks an arena fight, in "idols". Holding one can raise a
/// flag; locks and dialogue ask for them.
class KeyItem : public Common::InventoryItemBase {
public:
    enum class InventoryCode { KeyItem = 0, Idol = 1 };

    /// The icon's tint in the key items panel.
    Color spriteColor{1, 1, 1, 1};
    /// The dialogue variable that mirrors whether the player holds it.
    std::string dialogueId;
    bool showNotification = false;
    /// Held at most once, so item lists show no count for it.
    bool unique = false;
    const Common::FlagVariable* ownedFlag = nullptr;
    InventoryCode inventory = InventoryCode::KeyItem;

    /// The full animation when asked for; else a notification for an item with a sprite, and nothing without one.
    Common::CollectMode collectMode() const override;
    /// "keys" or "idols". Throws OutOfRangeError for another code.
    std::string InventoryID() const override;
    void OnAcquired(int amount) const override;
    void OnCleanup(int amount) const override;
    /// The key items panel shows only items with a sprite.
    bool ShowInIndicator() const { return sprite != nullptr; }

private:
    VELMORA_DESCRIBED;
};
VELMORA_ENUM(KeyItem::InventoryCode, KeyItem, Idol);

} // namespace Velmora::Game

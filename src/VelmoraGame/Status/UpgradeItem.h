#pragma once

#include "Common/ItemSystem/InventoryItemBase.h"

namespace Velmora::Game {

class TeaItem;

/// A collectable in "upgrades": a larger maximum of health, energy or stamina (counted by PlayerUpgrades), a new
/// gourd, or a trinket slot.
class UpgradeItem : public Common::InventoryItemBase {
public:
    enum class Upgrade { Health = 0, Mana = 1, Stamina = 2, Gourd = 3, TrinketSlot = 4 };

    Upgrade upgrade = Upgrade::Health;
    /// Doses of the new gourd.
    std::int32_t gourdCapacity = 1;
    /// The new gourd comes filled with `tea`, and gourds left empty are taken away.
    bool giveTea = false;
    const TeaItem* tea = nullptr;
    std::int32_t fillAmount = 0;

    Common::CollectMode collectMode() const override { return Common::CollectMode::FullAnimation; }
    std::string InventoryID() const override;
    /// Once per acquisition, whatever the amount.
    void OnAcquired(int amount) const override;

private:
    VELMORA_DESCRIBED;

    void AddGourd() const;
};
VELMORA_ENUM(UpgradeItem::Upgrade, Health, Mana, Stamina, Gourd, TrinketSlot);

} // namespace Velmora::Game

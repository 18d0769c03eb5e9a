#pragma once

#include "Common/ItemSystem/InventoryItemBase.h"

namespace Velmora::Game {

class EffectAsset;
class TrinketItem;

/// One entry of the trinket screens: a real trinket, or the screens' own empty entry.
class ITrinketDisplay {
public:
    virtual ~ITrinketDisplay() = default;
    virtual std::string LocalizationId() const = 0;
    virtual std::string DisplayName() const = 0;
    /// One text per page.
    virtual std::vector<std::string> Description() const = 0;
    virtual Sprite* TrinketSprite() const = 0;
    virtual bool IsRealTrinket() const = 0;
    /// Null for an entry that is no trinket.
    virtual const TrinketItem* Trinket() const = 0;
    virtual int Cost() const = 0;
};

/// A charm worn in the trinket wardrobe: it takes `equipCost` slots and, while worn, its effect graph is active.
class TrinketItem : public Common::InventoryItemBase, public ITrinketDisplay, public Common::ISlotCostItem {
public:
    std::int32_t equipCost = 1;
    EffectAsset* effect = nullptr;

    Common::CollectMode collectMode() const override { return Common::CollectMode::FullAnimation; }
    std::string InventoryID() const override;

    int SlotCost() const override { return equipCost; }

    std::string LocalizationId() const override { return localizationId; }
    std::string DisplayName() const override { return displayName; }
    std::vector<std::string> Description() const override { return Common::SplitPages(description); }
    Sprite* TrinketSprite() const override { return sprite; }
    bool IsRealTrinket() const override { return true; }
    const TrinketItem* Trinket() const override { return this; }
    int Cost() const override { return equipCost; }

private:
    VELMORA_DESCRIBED;
};

} // namespace Velmora::Game

#pragma once

#include "Common/Ids/AssetWithGUID.h"
#include "Common/UI/Items/DisplayableItem.h"

namespace Velmora::Common {

/// How a pickup of an item is shown.
enum class CollectMode {
    /// The player's receive-item animation.
    FullAnimation = 0,
    /// The full animation the first time outside a fight, a notification after that.
    Regular = 1,
    Notification = 2,
    None = 3,
};

/// What the pickup display shows of an item.
class INotifiableItem {
public:
    virtual ~INotifiableItem() = default;
    virtual Sprite* icon() const = 0;
};

/// Items that set something up again, such as a raised maximum, when their inventory is loaded holding them.
class ILoadEffectItem {
public:
    virtual ~ILoadEffectItem() = default;
    virtual void OnGameLoaded(int amount) const = 0;
};

/// What a slot-cost wardrobe charges for an item.
class ISlotCostItem {
public:
    virtual ~ISlotCostItem() = default;
    virtual int SlotCost() const = 0;
};

/// Every collectable: saved by its persistent id, counted by the inventory that its InventoryID names, and shown by
/// lists and pickups through its name, pages and sprite.
class InventoryItemBase : public AssetWithGUID, public INotifiableItem, public IDisplayableItem {
public:
    static constexpr const char* DefaultInventoryID = "";

    std::string localizationId;
    std::string displayName;
    /// Pages separated by "--".
    std::string description;
    Sprite* sprite = nullptr;
    Sprite* roguelikeGlobeSprite = nullptr;
    std::string collectSfxOverride;
    std::string extraCollectMessage;

    Sprite* icon() const override { return sprite; }
    std::string Name() const override { return displayName; }
    std::vector<std::string> Description() const override { return SplitPages(description); }
    std::string LocalizationId() const override { return localizationId; }
    Sprite* Icon() const override { return sprite; }
    bool IsSelectable() const override { return isUISelectable(); }
    /// "name", "inventory" and "item" (the item itself); nothing for another id.
    DataValue GetData(std::string_view id) const override;

    virtual CollectMode collectMode() const { return CollectMode::Regular; }
    /// Whether inventory screens keep listing it at a count of 0 or less.
    virtual bool ShowAfterConsumed() const { return false; }
    virtual std::string InventoryID() const = 0;
    /// After an inventory's Add changed the count.
    virtual void OnAcquired(int) const {}
    /// With its count, when its inventory is reset.
    virtual void OnCleanup(int) const {}
    /// After an inventory's Spend changed the count.
    virtual void OnSpent(int) const {}
    virtual bool isUISelectable() const { return true; }
    virtual bool isDummy() const { return false; }

private:
    VELMORA_DESCRIBED;
};
VELMORA_ENUM(CollectMode, FullAnimation, Regular, Notification, None);

} // namespace Velmora::Common

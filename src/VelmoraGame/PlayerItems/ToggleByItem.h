#pragma once

#include "Engine/Core/Component.h"

#include <optional>
#include <vector>

namespace Velmora::Common {
class Inventory;
class InventoryItemBase;
struct InventoryEventArgs;
} // namespace Velmora::Common

namespace Velmora::Game {

class KeyItem;
class VelmoraGameStateManager;

/// How a toggle tests each listed item: ever collected, or held at least `requirement` times.
enum class ItemToggleMode { CollectOnce = 0, HasAtLeast = 1 };
VELMORA_ENUM(ItemToggleMode, CollectOnce, HasAtLeast);

/// Switches its object (or its children) on while the player holds what it lists, and raises On or Off. It checks at
/// start and, unless told otherwise, again whenever one of its items is picked up or spent.
class ItemToggleBase : public MonoBehaviour {
public:
    using Mode = ItemToggleMode;

    Mode mode = Mode::CollectOnce;
    std::int32_t requirement = 1;
    bool invert = false;
    bool toggleSelf = true;
    bool toggleChildren = false;
    bool checkOnStartOnly = false;
    Event<> On;
    Event<> Off;

    bool IsHoldAmountMode() const { return mode == Mode::HasAtLeast; }
    /// Unknown until the first check.
    std::optional<bool> IsOn() const { return isOn_; }
    void Check();

    template <class Builder>
    static void DescribeFields(Builder& type) {
        type.Field("mode", &ItemToggleBase::mode);
        type.Field("requirement", &ItemToggleBase::requirement);
        type.Field("invert", &ItemToggleBase::invert);
        type.Field("toggleSelf", &ItemToggleBase::toggleSelf);
        type.Field("toggleChildren", &ItemToggleBase::toggleChildren);
        type.Field("checkOnStartOnly", &ItemToggleBase::checkOnStartOnly);
        type.Field("On", &ItemToggleBase::On);
        type.Field("Off", &ItemToggleBase::Off);
    }

protected:
    /// The listed items, the main one first.
    virtual std::vector<const Common::InventoryItemBase*> ListedItems() const = 0;
    /// Where the item is counted.
    virtual const Common::Inventory& InventoryFor(const Common::InventoryItemBase& item) const = 0;
    /// The inventories to listen to.
    virtual std::vector<Common::Inventory*> WatchedInventories() const = 0;

private:
    void Start() override;
    void OnDestroy() override;
    void OnInventoryChanged(const Common::InventoryEventArgs& change);
    bool Passes(const Common::InventoryItemBase& item) const;
    void Switch(bool on);

    std::optional<bool> isOn_;
    std::vector<Common::Inventory*> inventories_;
    /// The session that owns those inventories; once it is gone there is nothing left to unsubscribe from.
    Ref<VelmoraGameStateManager> session_;
};

/// A toggle over any items, each counted in its own inventory.
class ToggleByItem : public ItemToggleBase {
public:
    const Common::InventoryItemBase* item = nullptr;
    std::vector<const Common::InventoryItemBase*> extraItems;

protected:
    std::vector<const Common::InventoryItemBase*> ListedItems() const override;
    const Common::Inventory& InventoryFor(const Common::InventoryItemBase& item) const override;
    std::vector<Common::Inventory*> WatchedInventories() const override;

private:
    VELMORA_DESCRIBED;
};

/// A toggle over key items, all counted in the main key's inventory.
class ToggleByKey : public ItemToggleBase {
public:
    const KeyItem* key = nullptr;
    std::vector<const KeyItem*> extraKeys;

protected:
    std::vector<const Common::InventoryItemBase*> ListedItems() const override;
    const Common::Inventory& InventoryFor(const Common::InventoryItemBase& item) const override;
    std::vector<Common::Inventory*> WatchedInventories() const override;

private:
    VELMORA_DESCRIBED;

    Common::Inventory& MainInventory() const;
};

} // namespace Velmora::Game

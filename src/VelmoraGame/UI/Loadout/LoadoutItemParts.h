#pragma once

#include "Common/UI/Items/ItemElementParts.h"

// What the loadout lists add to their entries: the click that equips or unequips, and the held amount.

namespace Velmora::Common {
class GenericItemElement;
class GenericItemPanel;
class LocalizedDisplayableItem;
} // namespace Velmora::Common

namespace Velmora::Game {

/// Equips the entry's item through the owning panel's wardrobe, or unequips it when it is equipped. Refused on a
/// read-only panel and on a panel without a wardrobe.
class EquipToggleItemAction : public Common::ItemElActionBase {
public:
    Event<> equippedEvent;
    Event<> unequippedEvent;

    bool TryRun() override;
    /// Null before the entry is set up.
    const Common::LocalizedDisplayableItem* Item() const;

private:
    VELMORA_DESCRIBED;

    void Awake() override;

    Ref<Common::GenericItemElement> uiEl_;
    Ref<Common::GenericItemPanel> owner_;
};

/// Answers "amount" with the count held in the item's own inventory; unique key items show none.
class VelmoraInventoryItemTextGenerator : public Common::ItemDataFinderBase {
public:
    static constexpr const char* AmountId = "amount";

    Common::DataValue TryGetData(const Common::IDisplayableItem& item, std::string_view id) override;

private:
    VELMORA_DESCRIBED;
};

} // namespace Velmora::Game

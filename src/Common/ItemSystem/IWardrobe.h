#pragma once

#include "Engine/Core/Event.h"

namespace Velmora::Common {

class IDisplayableItem;

/// What the player has equipped from one inventory, as list screens ask and change it. Each operation takes an item
/// as the screens show it: the item itself, or a displayable object whose "item" data is the item. An object that
/// resolves to no item of the wardrobe's kind is refused with a warning.
class IWardrobe {
public:
    virtual ~IWardrobe() = default;
    /// Raised after every change of what is equipped.
    virtual Event<>& AnyChanges() = 0;
    virtual bool CanEquip(const IDisplayableItem& item) const = 0;
    virtual void Equip(const IDisplayableItem& item) = 0;
    virtual void Unequip(const IDisplayableItem& item) = 0;
    virtual bool IsEquipped(const IDisplayableItem& item) const = 0;
};

} // namespace Velmora::Common

#pragma once

#include "Engine/Core/Event.h"

namespace Velmora::Common {

class IDisplayableItem;

/// What the player has equipped from one inventory, as list screens ask it.
class IWardrobe {
public:
    virtual ~IWardrobe() = default;
    virtual bool IsEquipped(const IDisplayableItem& item) const = 0;
    /// Raised after every change of what is equipped.
    virtual Event<>& WardrobeChanged() = 0;
};

} // namespace Velmora::Common

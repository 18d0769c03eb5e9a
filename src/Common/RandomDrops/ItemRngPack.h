#pragma once

#include "Common/RandomDrops/RngPackAsset.h"

namespace Velmora::Common {

class InventoryItemBase;

/// A pool of items for packs to draw from.
class ItemRngPackPool final : public RngPackPoolSetAsset<const InventoryItemBase*> {
private:
    VELMORA_DESCRIBED;
};

/// A pack of items, such as a room's drops or a generated shop's stock.
class ItemRngPack final : public RngPackAsset<const InventoryItemBase*, ItemRngPackPool> {
private:
    VELMORA_DESCRIBED;
};

} // namespace Velmora::Common

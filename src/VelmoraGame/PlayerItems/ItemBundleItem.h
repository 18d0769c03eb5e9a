#pragma once

#include "Common/ItemSystem/InventoryItemBase.h"

#include <vector>

namespace Velmora::Game {

/// A parcel that hands out its entries when it is acquired, once per acquisition whatever its amount. Kept in
/// "keys" and never selectable in lists.
class ItemBundleItem : public Common::InventoryItemBase {
public:
    struct Entry {
        const Common::InventoryItemBase* item = nullptr;
        std::int32_t amount = 1;
    };

    std::vector<Entry> itemEntries;

    Common::CollectMode collectMode() const override { return Common::CollectMode::FullAnimation; }
    std::string InventoryID() const override;
    bool isUISelectable() const override { return false; }
    void OnAcquired(int amount) const override;

private:
    VELMORA_DESCRIBED;
};

} // namespace Velmora::Game

#pragma once

#include "Common/UI/Items/GenericItemsElsGroup.h"

#include <string>
#include <vector>

// The item lists of the loadout menus, fed from the session's wardrobes and inventories. Outside a play session
// they list nothing.

namespace Velmora::Game {

class SpecialsWardrobe;

/// The session's equipped specials, in equip order.
class SpecialsUIElsSpawner : public Common::GenericItemsElsGroup {
protected:
    Items GetDefaultItems() override;

private:
    VELMORA_DESCRIBED;
};

/// The equipped specials of the wardrobe taken when it wakes, in equip order.
class SelectedSpecialsGroup : public Common::GenericItemsElsGroup {
protected:
    Items GetDefaultItems() override;

private:
    VELMORA_DESCRIBED;

    void Awake() override;

    Ref<SpecialsWardrobe> wardrobe_;
};

/// The session's equipped trinkets, in equip order.
class TrinketUIElsSpawner : public Common::GenericItemsElsGroup {
protected:
    Items GetDefaultItems() override;

private:
    VELMORA_DESCRIBED;
};

/// The session's gourd slots, in slot order.
class TeaSlotsUIElsSpawner : public Common::GenericItemsElsGroup {
protected:
    Items GetDefaultItems() override;

private:
    VELMORA_DESCRIBED;
};

/// The held items of some inventories, one inventory after another in the order given, each in its own order. An
/// item used up stays listed when it is marked to.
class InventoryUIElsSpawner : public Common::GenericItemsElsGroup {
public:
    std::vector<std::string> inventoryIds;

protected:
    Items GetDefaultItems() override;

private:
    VELMORA_DESCRIBED;
};

} // namespace Velmora::Game

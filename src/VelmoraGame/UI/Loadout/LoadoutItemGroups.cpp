/*
 * Supplies the loadout lists with their items by reading the play session's wardrobes and
 * inventories. Each group overrides GetDefaultItems and returns a fresh list of non-owning
 * entries, so the items themselves stay with the session. Most groups ask MenuSession on each
 * call, while SelectedSpecialsGroup keeps the wardrobe it found in Awake.
 */
#include "VelmoraGame/UI/Loadout/LoadoutItemGroups.h"

#include "Common/ItemSystem/Inventory.h"
#include "Engine/Content/Type.h"
#include "VelmoraGame/PlayerItems/SpecialAttackItem.h"
#include "VelmoraGame/PlayerItems/SpecialsWardrobe.h"
#include "VelmoraGame/PlayerItems/TeaWardrobe.h"
#include "VelmoraGame/PlayerItems/TrinketWardrobe.h"
#include "VelmoraGame/UI/Loadout/MenuSession.h"

namespace Velmora::Game {

namespace {

// Wraps the pointers in their given order without taking ownership. Each pointer is dereferenced,
// so the input must hold no null, and the items must outlive the list.
template <class Item>
Common::GenericItemsElsGroup::Items Listed(const std::vector<Item*>& items) {
    Common::GenericItemsElsGroup::Items listed;
    listed.reserve(items.size());
    for (const Item* item : items)
        listed.push_back(Common::Unowned(*item));
    return listed;
}

} // namespace

Common::GenericItemsElsGroup::Items SpecialsUIElsSpawner::GetDefaultItems() {
    VelmoraGameStateManager* session = MenuSession();
    return session ? Listed(session->Specials().EquipedSpecials()) : Items{};
}

// Without a session at this point wardrobe_ stays null and the group lists nothing, even if a
// session begins later.
void SelectedSpecialsGroup::Awake() {
    if (VelmoraGameStateManager* session = MenuSession())
        wardrobe_ = session->Specials();
}

Common::GenericItemsElsGroup::Items SelectedSpecialsGroup::GetDefaultItems() {
    return wardrobe_ ? Listed(wardrobe_->EquipedSpecials()) : Items{};
}

Common::GenericItemsElsGroup::Items TrinketUIElsSpawner::GetDefaultItems() {
    VelmoraGameStateManager* session = MenuSession();
    return session ? Listed(session->Trinkets().Equipped()) : Items{};
}

Common::GenericItemsElsGroup::Items TeaSlotsUIElsSpawner::GetDefaultItems() {
    VelmoraGameStateManager* session = MenuSession();
    return session ? Listed(session->Teas().Slots()) : Items{};
}

Common::GenericItemsElsGroup::Items InventoryUIElsSpawner::GetDefaultItems() {
    Items items;
    VelmoraGameStateManager* session = MenuSession();
    if (!session)
        return items;
    // Nothing is merged across inventories, so an id given twice lists its items twice. An item
    // with none held passes only through ShowAfterConsumed, and only if AllItems still returns it.
    for (const std::string& id : inventoryIds) {
        const Common::Inventory& inventory = session->Inventories().GetInventory(id);
        for (const Common::InventoryItemBase* item : inventory.AllItems())
            if (inventory.HasItem(*item) || item->ShowAfterConsumed())
                items.push_back(Common::Unowned(*item));
    }
    return items;
}

} // namespace Velmora::Game

namespace Velmora {

using Common::GenericItemsElsGroup;
using Game::InventoryUIElsSpawner;
using Game::SelectedSpecialsGroup;
using Game::SpecialsUIElsSpawner;
using Game::TeaSlotsUIElsSpawner;
using Game::TrinketUIElsSpawner;

VELMORA_TYPE(SpecialsUIElsSpawner, GenericItemsElsGroup) {}
VELMORA_TYPE(SelectedSpecialsGroup, GenericItemsElsGroup) {}
VELMORA_TYPE(TrinketUIElsSpawner, GenericItemsElsGroup) {}
VELMORA_TYPE(TeaSlotsUIElsSpawner, GenericItemsElsGroup) {}

VELMORA_TYPE(InventoryUIElsSpawner, GenericItemsElsGroup) {
    type.Field("inventoryIds", &InventoryUIElsSpawner::inventoryIds);
}

} // namespace Velmora

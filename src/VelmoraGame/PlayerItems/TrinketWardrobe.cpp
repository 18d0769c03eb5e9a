/*
 * Keeps effect graphs in step with the worn trinkets: the equip hooks switch a trinket's effect on
 * or off in the effect runner, and a trinket without an effect just takes its slots. Pickups
 * follow a second path, from the inventory's event to two optional progress flags. The runner is
 * held by reference, so it must outlive the wardrobe.
 */
#include "VelmoraGame/PlayerItems/TrinketWardrobe.h"

#include "Common/Blackboards/BlackboardVariables.h"
#include "Engine/Content/Content.h"
#include "Engine/Content/Type.h"
#include "VelmoraGame/Effects/EffectRunner.h"

namespace Velmora::Game {

TrinketWardrobe::TrinketWardrobe(Common::Inventory& inventory, std::vector<const TrinketItem*> allItems,
                                 EffectRunner& effectRunner, const Setup& setup)
    : SlotCostWardrobe(inventory, std::move(allItems), setup.startingSlots), effectRunner_(effectRunner),
      setup_(setup) {
    inventory.ItemPickedUp.Subscribe(this, &TrinketWardrobe::OnItemPickedUp);
}

TrinketWardrobe::~TrinketWardrobe() {
    // The subscription holds `this`, so it has to end here, while the inventory still exists.
    ItemInventory().ItemPickedUp.Unsubscribe(this, &TrinketWardrobe::OnItemPickedUp);
}

std::vector<const TrinketItem*> TrinketWardrobe::LoadCatalogue(const Setup& setup) {
    std::vector<const TrinketItem*> catalogue;
    for (const TrinketItem* trinket : Content::LoadAll<TrinketItem>(setup.path))
        catalogue.push_back(trinket);
    return catalogue;
}

void TrinketWardrobe::OnEquip(const TrinketItem& trinket) {
    if (trinket.effect)
        effectRunner_.Activate(*trinket.effect);
}

void TrinketWardrobe::OnUnequip(const TrinketItem& trinket) {
    if (trinket.effect)
        effectRunner_.Deactivate(*trinket.effect);
}

void TrinketWardrobe::OnItemPickedUp(const Common::InventoryEventArgs&) {
    if (setup_.hasTrinketFlag)
        setup_.hasTrinketFlag->ForceValueTo(true);
    // Compares counts and also writes false: 11 of 12 trinkets held gives false, 12 of 12 gives
    // true.
    if (setup_.hasAllTrinketsFlag)
        setup_.hasAllTrinketsFlag->ForceValueTo(ItemInventory().Items().size() == AllItems().size());
}

} // namespace Velmora::Game

namespace Velmora {

using TrinketWardrobeSaveData = Common::SlotWardrobeBase<Game::TrinketItem>::SaveData;

VELMORA_TYPE(TrinketWardrobeSaveData) {
    type.Field("slots", &TrinketWardrobeSaveData::slots);
    type.Field("equippedItems", &TrinketWardrobeSaveData::equippedItems);
}

} // namespace Velmora

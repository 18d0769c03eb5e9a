#pragma once

#include "Common/ItemSystem/SlotWardrobe.h"
#include "VelmoraGame/GameStateConfigs.h"
#include "VelmoraGame/Persistence/SaveRecordKey.h"
#include "VelmoraGame/PlayerItems/TrinketItem.h"

namespace Velmora::Game {

class EffectRunner;

/// The worn trinkets: a slot wardrobe over "trinkets" whose items switch their effect graphs on while worn. Picking
/// up a trinket raises the "has a trinket" flag and, once every trinket of the folder is known, the "has them all"
/// flag.
class TrinketWardrobe : public Common::SlotCostWardrobe<TrinketItem> {
public:
    using Setup = GameStateConfigs::TrinketsSetup;

    TrinketWardrobe(Common::Inventory& inventory, std::vector<const TrinketItem*> allItems, EffectRunner& effectRunner,
                    const Setup& setup);
    ~TrinketWardrobe() override;

    /// Every trinket item in the setup's folder, in the folder's order.
    static std::vector<const TrinketItem*> LoadCatalogue(const Setup& setup);

protected:
    void OnEquip(const TrinketItem& trinket) override;
    void OnUnequip(const TrinketItem& trinket) override;

private:
    void OnItemPickedUp(const Common::InventoryEventArgs& pickup);

    EffectRunner& effectRunner_;
    Setup setup_;
};

template <>
inline constexpr std::string_view SaveRecordKey<Common::SlotWardrobeBase<TrinketItem>::SaveData> =
    "Harrowdeck.Common.ItemSystem.SlotWardrobeBase`1+SaveData[[Harrowdeck.VelmoraGame.PlayerItems.TrinketItem]]";

} // namespace Velmora::Game

#pragma once

#include "Common/UI/ActionMenus/ActionButtonNodes.h"
#include "Engine/Core/Component.h"

#include <vector>

namespace Velmora::Common {
class FlagVariable;
class InventoryItemBase;
class ShopCurrency;
} // namespace Velmora::Common

namespace Velmora::Game {

class PlayerActionSetGraph;
class SpecialAttackItem;
class TeaItem;
class TeaWardrobe;
class TrinketWardrobe;

/// What the developer menu's and the debug scenes' unlocks give.
namespace DebugUnlocks {
inline constexpr int MaxTrinketSlots = 15;
inline constexpr int HerbsGiven = 99;
} // namespace DebugUnlocks

/// Unlocks a configured set of content at the press of a button.
class UnlockActionNode : public Common::ActionButtonActionNodeBase {
public:
    struct CurrencyGain {
        const Common::ShopCurrency* currency = nullptr;
        int amount = 99;
    };

    bool allTrinkets = false;
    bool maxOutTrinketSlots = false;
    bool unlockTeaSlots = false;
    /// The capacities of the gourd slots to add.
    std::vector<int> teaSlotsToUnlock{3, 1, 3, 1};
    std::vector<const SpecialAttackItem*> specials;
    std::vector<const TeaItem*> teaHerbs;
    std::vector<const PlayerActionSetGraph*> actions;
    std::vector<const Common::FlagVariable*> flags;
    /// The tea of each gourd by slot index, filled to capacity without spending herbs.
    std::vector<const TeaItem*> teasToPrepare;
    std::vector<const Common::InventoryItemBase*> itemsToUnlock;
    std::vector<CurrencyGain> currencyGains;

    void Fire() override;

private:
    VELMORA_DESCRIBED;

    void PrepareTeas(TeaWardrobe& teas) const;
};

/// Applies a fixed set of unlocks when its `Trigger` is called, for scenes that start a developer straight into
/// late-game content.
class DebugUnlocksTrigger : public MonoBehaviour {
public:
    bool maxSlots = false;
    bool allTrinkets = true;
    std::vector<const SpecialAttackItem*> specials;
    std::vector<const TeaItem*> teaHerbs;
    std::vector<int> teaSlotsToUnlock{3, 3, 1, 1};
    std::vector<const Common::FlagVariable*> flags;

    void Trigger();

private:
    VELMORA_DESCRIBED;

    void Start() override;

    TrinketWardrobe* trinkets_ = nullptr;
    TeaWardrobe* teas_ = nullptr;
};

} // namespace Velmora::Game

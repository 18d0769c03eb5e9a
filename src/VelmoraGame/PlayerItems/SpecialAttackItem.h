#pragma once

#include "Common/ItemSystem/InventoryItemBase.h"
#include "VelmoraGame/PlayerItems/VelmoraInventoryIds.h"

namespace Velmora::Game {

class SpecialAttackActionNode;

/// The collectable of a special attack, kept in "specials"; equipping it makes its action the player's special.
class SpecialAttackItem : public Common::InventoryItemBase {
public:
    static constexpr const char* InventoryId = VelmoraInventoryIds::Specials;

    /// The special's entry action.
    SpecialAttackActionNode* action = nullptr;

    Common::CollectMode collectMode() const override { return Common::CollectMode::FullAnimation; }
    std::string InventoryID() const override { return InventoryId; }

private:
    VELMORA_DESCRIBED;
};

} // namespace Velmora::Game

#pragma once

#include "Common/ItemSystem/InventoryItemBase.h"

#include <vector>

namespace Velmora::Common {
class FlagVariable;
}

namespace Velmora::Game {

class EffectAsset;
class PlayerActionSetGraph;

/// A learned skill, kept in "skills": acquiring it unlocks its action sets, raises its flags and starts its effect.
/// After a load a held skill starts its effect again, and unlocks any of its action sets that the load lacks.
class SkillUnlockItem : public Common::InventoryItemBase, public Common::ILoadEffectItem {
public:
    std::vector<const PlayerActionSetGraph*> unlockedActions;
    std::vector<const Common::FlagVariable*> unlockFlags;
    EffectAsset* effect = nullptr;

    std::string InventoryID() const override;
    void OnAcquired(int amount) const override;
    void OnCleanup(int amount) const override;
    void OnGameLoaded(int amount) const override;

private:
    VELMORA_DESCRIBED;

    void ActivateEffect() const;
};

} // namespace Velmora::Game

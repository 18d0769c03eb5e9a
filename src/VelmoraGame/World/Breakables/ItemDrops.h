#pragma once

#include "Common/Utils/GenericDictionary.h"
#include "Engine/Content/Asset.h"
#include "Engine/Core/Math.h"
#include "RilletTools/Common/WeightedRandom.h"
#include "RilletTools/Interactables/MonoTrigger.h"

#include <optional>

namespace Velmora::Common {
class InventoryItemBase;
}

namespace Velmora::Game {

/// Items that a drop may give, by weight:
///
///     { "type": "ItemDropTableAsset", "table": {"items/herbs/mint": 3, "items/coins/copper": 1} }
class ItemDropTableAsset : public Asset {
public:
    Common::GenericDictionary<const Common::InventoryItemBase*, float> table;

    /// A weighted random item of the table; throws InvalidOperationError for an empty table.
    const Common::InventoryItemBase* GetDrop() const;
    bool IsEmpty() const { return dropRandomizer_.Entries().empty(); }

private:
    VELMORA_DESCRIBED;

    void OnLoaded() override;

    RilletTools::WeightedRandom<const Common::InventoryItemBase*> dropRandomizer_;
};

/// Spawns a loot template when fired, with a short throw to one side; the spawned pickup cannot be taken until it
/// lands. The template's pickup is given the drop's item: none (`JustTemplate`), `singleItemDrop` or a draw of
/// `itemDropTable`.
///
///     "ItemDropTrigger": {"AutoTriggerBy": "TriggerProvider", "loot": "templates/world/drop",
///                         "mode": "DropTable", "itemDropTable": "drops/pot"}
class ItemDropTrigger : public RilletTools::MonoTrigger {
public:
    enum class DropMode { JustTemplate = 0, SingleItem = 1, DropTable = 2 };
    /// How long the throw takes, sideways; the hop up and back down takes it too.
    static constexpr float ThrowSeconds = 0.5f;

    const SceneObject* loot = nullptr;
    DropMode mode = DropMode::JustTemplate;
    /// None: the scene root.
    Ref<SceneObject> dropItemParent;
    /// The chance of a drop per firing.
    float dropRate = 1;
    float dropDistance = 1;
    bool fixateDirection = true;
    /// -1 throws to the left.
    float fixedDirection = -1;
    /// Where the next drops land in place of the trigger's position; the encounter reward sets it.
    std::optional<Vec3> DropPositionOverride;
    const ItemDropTableAsset* itemDropTable = nullptr;
    const Common::InventoryItemBase* singleItemDrop = nullptr;
    /// In SingleItem mode, nothing drops while the player holds the item.
    bool disableIfOwned = false;

    /// Drops with the chance `dropRate`.
    void TryDrop();
    /// Drops unless the drop is invalid; the spawned object, or none.
    Ref<SceneObject> SpawnDroppable();

protected:
    void OnTriggered() override;
    void OnAwake() override;

private:
    VELMORA_DESCRIBED;

    /// True when nothing may drop; warns when neither the template nor the mode names an item. It draws nothing, so
    /// that a trigger waking leaves the run's random numbers alone.
    bool CheckInvalidDrop() const;
    bool ModeNamesAnItem() const;
    /// A fresh draw in DropTable mode.
    const Common::InventoryItemBase* DropItem() const;
    float ThrowDirection() const;
    void Throw(SceneObject& drop);
};
VELMORA_ENUM(ItemDropTrigger::DropMode, JustTemplate, SingleItem, DropTable);

} // namespace Velmora::Game

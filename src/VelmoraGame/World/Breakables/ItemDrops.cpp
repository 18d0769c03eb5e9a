/*
 * Spawns loot when a trigger fires and tosses it out. OnTriggered leads through TryDrop's chance
 * roll to SpawnDroppable, which turns down drops that have no item or are already owned, creates
 * the loot, gives its pickup the item chosen by the mode, and animates it with Throw. The table
 * asset prepares its weighted picker on load, and GetDrop draws from it.
 */
#include "VelmoraGame/World/Breakables/ItemDrops.h"

#include "Common/ItemSystem/InventoryItemBase.h"
#include "Engine/Content/Type.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Scenes.h"
#include "Engine/Physics/Collider2D.h"
#include "Engine/Tweens/Tween.h"
#include "Engine/Tweens/Tweens.h"
#include "VelmoraGame/PlayerItems/ItemPickup.h"
#include "VelmoraGame/VelmoraUtils.h"

namespace Velmora::Game {

namespace {

/// The hop up and back down, and the growth from nothing, each take this long.
constexpr float HopSeconds = 0.25f;

} // namespace

void ItemDropTableAsset::OnLoaded() {
    std::vector<const Common::InventoryItemBase*> items;
    std::vector<float> weights;
    // Keys and weights are added in step, so the same index in both lists belongs to one entry.
    // Later changes to `table` do not reach the randomizer until this runs again.
    for (const auto& entry : table) {
        items.push_back(entry.key);
        weights.push_back(entry.value);
    }
    dropRandomizer_ = {items, weights};
}

const Common::InventoryItemBase* ItemDropTableAsset::GetDrop() const {
    return dropRandomizer_.GetNew();
}

void ItemDropTrigger::OnAwake() {
    // The result is not used; what remains is the warning, which thus appears on waking and not
    // only at the first drop.
    if (IsEnabled())
        CheckInvalidDrop();
}

void ItemDropTrigger::OnTriggered() {
    // TryDrop does not check this itself, so a direct call to it works on a disabled trigger too.
    if (IsEnabled())
        TryDrop();
}

// A rate of 0.25 drops on a draw of 0.2 but not on one of 0.25.
void ItemDropTrigger::TryDrop() {
    // A draw below 1, so that a rate of 1 always drops.
    if (dropRate > Random::Source().NextDouble())
        SpawnDroppable();
}

const Common::InventoryItemBase* ItemDropTrigger::DropItem() const {
    switch (mode) {
    case DropMode::JustTemplate:
        return nullptr;
    case DropMode::SingleItem:
        return singleItemDrop;
    case DropMode::DropTable:
        return itemDropTable ? itemDropTable->GetDrop() : nullptr;
    }
    throw OutOfRangeError("drop mode {} is out of range", static_cast<int>(mode));
}

bool ItemDropTrigger::ModeNamesAnItem() const {
    switch (mode) {
    case DropMode::JustTemplate:
        return false;
    case DropMode::SingleItem:
        return singleItemDrop != nullptr;
    case DropMode::DropTable:
        return itemDropTable && !itemDropTable->IsEmpty();
    }
    throw OutOfRangeError("drop mode {} is out of range", static_cast<int>(mode));
}

bool ItemDropTrigger::CheckInvalidDrop() const {
    const Ref<ItemPickup> pickup = loot ? loot->GetComponent<ItemPickup>() : Ref<ItemPickup>();
    if (!pickup)
        return false;
    // An item on the pickup itself is enough, even if the mode names none. Ownership blocks only
    // SingleItem: with `disableIfOwned`, a count of 1 skips the drop, while 0 or -1 lets it
    // through.
    if (pickup->inventoryItem || ModeNamesAnItem())
        return disableIfOwned && mode == DropMode::SingleItem && singleItemDrop &&
               VelmoraUtils::GetCount(*singleItemDrop) > 0;
    Log::Warning("Item Drop Trigger Has no Item to drop and will be ignored");
    return true;
}

float ItemDropTrigger::ThrowDirection() const {
    // Used as it is, so the value also scales the throw: 0.5 with a `dropDistance` of 2 moves the
    // drop by 1.
    if (fixateDirection)
        return fixedDirection;
    return Random::Value() > 0.5f ? 1.0f : -1.0f;
}

Ref<SceneObject> ItemDropTrigger::SpawnDroppable() {
    if (CheckInvalidDrop())
        return {};
    const Ref<SceneObject> drop = Instantiate(
        loot, {.parent = dropItemParent, .position = DropPositionOverride.value_or(Position()), .rotation = 0});
    // When the mode yields no item, the pickup keeps the one its template carries.
    if (const Common::InventoryItemBase* item = DropItem())
        if (const Ref<ItemPickup> pickup = drop->GetComponent<ItemPickup>())
            pickup->SetItem(*item);
    Throw(*drop);
    return drop;
}

void ItemDropTrigger::Throw(SceneObject& drop) {
    const Ref<Collider2D> collider = drop.GetComponent<Collider2D>();
    // Off during the flight, so that the drop cannot be touched through this collider until the
    // throw completes.
    if (collider)
        collider->SetEnabled(false);
    // Read before the scale is zeroed, since the growth below ends at this value.
    const Vec3 scale = drop.LocalScale();
    drop.SetLocalScale(Vec3(0));
    auto throwing = Tweens::NewSequence(drop);
    throwing->Join(Tweens::LocalMoveBy(drop, {ThrowDirection() * dropDistance, 0, 0}, ThrowSeconds));
    const auto hop = Tweens::LocalMoveBy(drop, {0, dropDistance, 0}, HopSeconds);
    // The two loops play up, then back down: 0.25 s each, 0.5 s in all.
    hop->SetLoops(2, LoopType::Yoyo);
    throwing->Join(hop);
    throwing->Join(Tweens::Scale(drop, scale, HopSeconds));
    throwing->OnComplete(Callback<>(drop, [collider] {
        if (collider)
            collider->SetEnabled(true);
    }));
}

} // namespace Velmora::Game

namespace Velmora {

using Game::ItemDropTableAsset;
using Game::ItemDropTrigger;

VELMORA_TYPE(ItemDropTableAsset, Asset) {
    type.Field("table", &ItemDropTableAsset::table);
}

VELMORA_TYPE(ItemDropTrigger, RilletTools::MonoTrigger) {
    type.Field("loot", &ItemDropTrigger::loot);
    type.Field("mode", &ItemDropTrigger::mode);
    type.Field("dropItemParent", &ItemDropTrigger::dropItemParent);
    type.Field("dropRate", &ItemDropTrigger::dropRate);
    type.Field("dropDistance", &ItemDropTrigger::dropDistance);
    type.Field("fixateDirection", &ItemDropTrigger::fixateDirection);
    type.Field("fixedDirection", &ItemDropTrigger::fixedDirection);
    type.Field("itemDropTable", &ItemDropTrigger::itemDropTable);
    type.Field("singleItemDrop", &ItemDropTrigger::singleItemDrop);
    type.Field("disableIfOwned", &ItemDropTrigger::disableIfOwned);
    type.Method("TryDrop", &ItemDropTrigger::TryDrop);
}

} // namespace Velmora

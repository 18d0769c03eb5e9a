/*
 * Switches scene objects on or off by what the player's inventories hold. Start runs a first check
 * and then subscribes to the watched inventories; a pickup or spend of a listed item leads back to
 * Check, which calls Switch only when the result changes. The two concrete toggles supply just the
 * item list and the inventories to count in and listen to.
 */
#include "VelmoraGame/PlayerItems/ToggleByItem.h"

#include "Common/ItemSystem/Inventory.h"
#include "Common/ItemSystem/InventoryItemBase.h"
#include "Engine/Content/Type.h"
#include "Engine/Core/Errors.h"
#include "VelmoraGame/PlayerItems/KeyItem.h"
#include "VelmoraGame/VelmoraGameStateManager.h"
#include "VelmoraGame/VelmoraUtils.h"

#include <algorithm>

namespace Velmora::Game {

void ItemToggleBase::Start() {
    session_ = VelmoraGameStateManager::Instance();
    // Remembered so that OnDestroy unsubscribes from exactly the inventories subscribed to here,
    // even if the listed items change meanwhile.
    inventories_ = WatchedInventories();
    Check();
    if (checkOnStartOnly)
        return;
    for (Common::Inventory* inventory : inventories_) {
        inventory->ItemPickedUp.Subscribe(this, &ItemToggleBase::OnInventoryChanged);
        inventory->ItemSpent.Subscribe(this, &ItemToggleBase::OnInventoryChanged);
    }
}

void ItemToggleBase::OnDestroy() {
    // With checkOnStartOnly nothing was subscribed.
    if (checkOnStartOnly || !session_)
        return;
    for (Common::Inventory* inventory : inventories_) {
        inventory->ItemPickedUp.Unsubscribe(this, &ItemToggleBase::OnInventoryChanged);
        inventory->ItemSpent.Unsubscribe(this, &ItemToggleBase::OnInventoryChanged);
    }
}

void ItemToggleBase::OnInventoryChanged(const Common::InventoryEventArgs& change) {
    const auto listed = ListedItems();
    if (std::ranges::find(listed, change.item) != listed.end())
        Check();
}

// The requirement holds for each item and not for their sum: with a requirement of 2, holding 2 of
// one and 1 of another fails.
bool ItemToggleBase::Passes(const Common::InventoryItemBase& item) const {
    const Common::Inventory& inventory = InventoryFor(item);
    switch (mode) {
    case Mode::HasAtLeast:
        return inventory.GetItemCount(item) >= requirement;
    case Mode::CollectOnce:
        return inventory.WasEverCollected(item);
    }
    throw NotImplementedError("The item toggle mode {} is not implemented", static_cast<int>(mode));
}

void ItemToggleBase::Check() {
    const auto listed = ListedItems();
    // Null entries count as passed, so a list of nothing but nulls meets the condition.
    const bool condition = std::ranges::all_of(listed, [this](const auto* item) { return !item || Passes(*item); });
    // Flips the result when invert is set: a met condition then gives off.
    const bool on = condition != invert;
    // Before the first check the state is unset and differs from both true and false, so that
    // check always switches and raises an event.
    if (isOn_ != on)
        Switch(on);
}

void ItemToggleBase::Switch(bool on) {
    // Stored before anything is notified, so a handler that calls Check compares with the new
    // state.
    isOn_ = on;
    // Subscriptions end only in OnDestroy, so a toggle that switched its own object off still
    // hears inventory changes and can switch it on again.
    if (toggleSelf)
        GetObject().SetActive(on);
    if (toggleChildren)
        for (const Ref<SceneObject>& child : GetObject().Children())
            child->SetActive(on);
    (on ? On : Off).Invoke();
}

std::vector<const Common::InventoryItemBase*> ToggleByItem::ListedItems() const {
    std::vector<const Common::InventoryItemBase*> listed{item};
    listed.insert(listed.end(), extraItems.begin(), extraItems.end());
    return listed;
}

const Common::Inventory& ToggleByItem::InventoryFor(const Common::InventoryItemBase& listed) const {
    return VelmoraUtils::GetInventory(listed);
}

// Each inventory is listed once; two items sharing one would otherwise subscribe the handler
// twice. Null items are skipped, as the lookup needs a reference.
std::vector<Common::Inventory*> ToggleByItem::WatchedInventories() const {
    std::vector<Common::Inventory*> inventories;
    for (const Common::InventoryItemBase* listed : ListedItems())
        if (listed)
            if (Common::Inventory* inventory = &VelmoraUtils::GetInventory(*listed);
                std::ranges::find(inventories, inventory) == inventories.end())
                inventories.push_back(inventory);
    return inventories;
}

// The main key is required, because it alone decides the inventory. Start reaches this before its
// first check, so a toggle without a key throws there.
Common::Inventory& ToggleByKey::MainInventory() const {
    if (!key)
        throw InvalidOperationError("The key toggle {} names no key", GetObject().Path());
    return VelmoraUtils::GetInventory(*key);
}

std::vector<const Common::InventoryItemBase*> ToggleByKey::ListedItems() const {
    std::vector<const Common::InventoryItemBase*> listed{key};
    listed.insert(listed.end(), extraKeys.begin(), extraKeys.end());
    return listed;
}

// Ignores the item asked about, so extra keys are looked up in the main key's inventory too.
const Common::Inventory& ToggleByKey::InventoryFor(const Common::InventoryItemBase&) const {
    return MainInventory();
}

std::vector<Common::Inventory*> ToggleByKey::WatchedInventories() const {
    return {&MainInventory()};
}

} // namespace Velmora::Game

namespace Velmora {

using Game::ItemToggleBase;
using Game::ItemToggleMode;
using Game::ToggleByItem;
using Game::ToggleByKey;

VELMORA_TYPE(ToggleByItem, MonoBehaviour) {
    // The type is registered directly under MonoBehaviour, so the shared toggle fields have to be
    // added by this call.
    ItemToggleBase::DescribeFields(type);
    type.Field("item", &ToggleByItem::item);
    type.Field("extraItems", &ToggleByItem::extraItems);
}

VELMORA_TYPE(ToggleByKey, MonoBehaviour) {
    // Adds the shared fields here too, for the same reason as in the item toggle.
    ItemToggleBase::DescribeFields(type);
    type.Field("key", &ToggleByKey::key);
    type.Field("extraKeys", &ToggleByKey::extraKeys);
}

} // namespace Velmora

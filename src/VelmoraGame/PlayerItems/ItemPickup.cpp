/*
 * Runs a scene pickup from its trigger to the inventory. Awake connects the trigger that the mode
 * asks for, and Start restores the collected state and may switch the object off. A touch or Fire
 * then leads to RunPickup, which hides the sprite and starts the notification. The notification
 * calls back OnPresented, which records the collection, tells listeners and gives the item.
 */
#include "VelmoraGame/PlayerItems/ItemPickup.h"

#include "VelmoraGame/Encounters/Encounter.h"

#include "Common/Blackboards/BlackboardManager.h"
#include "Common/Ids/AssetWithGUID.h"
#include "Common/ItemSystem/Inventory.h"
#include "Common/ItemSystem/InventoryItemBase.h"
#include "Engine/Content/Type.h"
#include "Engine/Core/Log.h"
#include "Engine/Rendering/SpriteRenderer.h"
#include "VelmoraGame/PlayerLogic/PlayerCharacter.h"
#include "VelmoraGame/UI/Notifications/NotificationManager.h"
#include "VelmoraGame/VelmoraUtils.h"

namespace Velmora::Game {

void ItemPickup::Awake() {
    spriteRenderer_ = GetComponentInChildren<SpriteRenderer>(Inactive::Include);
    switch (mode) {
    case Mode::OtherItemPickup:
        // Follows the first pickup on the object that is not itself a follower; the mode test also
        // keeps this component from subscribing to itself. With one Touch pickup and two
        // followers, both followers fire when the Touch pickup raises onPickup.
        for (const Ref<ItemPickup>& other : GetObject().GetComponents<ItemPickup>())
            if (other->mode != Mode::OtherItemPickup) {
                other->onPickup.Subscribe(this, [this] { Fire(); });
                break;
            }
        return;
    case Mode::Encounter:
        if (const Ref<Encounter> encounter = GetComponentInParent<Encounter>())
            encounter->EndingAnimationFinished.Subscribe(this, [this](Ref<Encounter>) { Fire(); });
        else
            Log::Error("{}: an encounter pickup has no encounter above it", GetObject().Path());
        return;
    case Mode::Touch:
    case Mode::Manual:
        return;
    }
}

void ItemPickup::Start() {
    InitializeState();
    // Followers are left out because SetActive acts on the whole object, which they share with the
    // pickup they follow.
    if (disableIfOwned && mode != Mode::OtherItemPickup && inventoryItem &&
        VelmoraUtils::GetInventory(*inventoryItem).HasItem(*inventoryItem))
        GetObject().SetActive(false);
    if (mode == Mode::Touch)
        ShowSprite();
}

// Reached only for unique pickups, whose collected state needs a stable key on the board.
std::string ItemPickup::StateId() const {
    const Ref<Common::GuidObject> guid = GetComponent<Common::GuidObject>();
    if (!guid)
        throw InvalidOperationError("Unique Item Pickups Require a GUIDObject component");
    return guid->Id();
}

void ItemPickup::InitializeState() {
    state_ = {};
    if (!unique)
        return;
    // The board's value is copied into state_, so later changes to state_ reach the board only
    // through SetValue in OnPresented. A null result counts as not collected.
    const auto stored = Common::BlackboardManager::Instance()->GetValueOrCreateDefault(
        StateId(), Common::BlackboardScope::Game, std::make_shared<State>());
    state_ = stored ? *stored : State{};
    if (state_.collected)
        GetObject().SetActive(false);
}

void ItemPickup::ShowSprite() {
    if (spriteRenderer_ && inventoryItem)
        spriteRenderer_->sprite = inventoryItem->sprite;
}

void ItemPickup::SetItem(const Common::InventoryItemBase& item) {
    inventoryItem = &item;
    ShowSprite();
}

void ItemPickup::OnTriggered(const Ref<PlayerCharacter>&) {
    // RunPickup sets hidden_, so touching the object again while the notification runs does not
    // start a second pickup.
    if (mode == Mode::Touch && !hidden_)
        RunPickup();
}

void ItemPickup::Fire() {
    RunPickup();
}

void ItemPickup::RunPickup() {
    // Checked before anything changes, so a pickup without an item throws while still visible and
    // without raising onPickupStart.
    if (!inventoryItem)
        throw InvalidOperationError("The pickup {} has no item to give", GetObject().Path());
    hidden_ = true;
    if (spriteRenderer_)
        spriteRenderer_->SetEnabled(false);
    onPickupStart.Invoke();
    NotificationManager::Instance()->RunItemNotification(*inventoryItem, {this, &ItemPickup::OnPresented});
}

void ItemPickup::OnPresented() {
    // Recorded before onPickup is raised, so listeners that ask IsCollected already get true.
    state_.collected = true;
    if (unique)
        Common::BlackboardManager::Instance()->SetValue(StateId(), std::make_shared<State>(state_),
                                                        Common::BlackboardScope::Game);
    // Followers start their own pickup from this event, so it comes before the object is
    // destroyed. A follower leaves the destruction to the pickup it follows.
    onPickup.Invoke();
    if (mode != Mode::OtherItemPickup)
        GetObject().Destroy();
    // The item is given last: onPickup listeners run before this call puts it into the inventory.
    VelmoraUtils::Pickup(*inventoryItem, 1);
}

} // namespace Velmora::Game

namespace Velmora {

using Game::ItemPickup;

VELMORA_TYPE(ItemPickup::State) {
    type.Field("collected", &ItemPickup::State::collected);
}

VELMORA_TYPE(ItemPickup, MonoBehaviour) {
    RilletTools::ObjectTrigger<Game::PlayerCharacter>::DescribeFields(type);
    type.Field("mode", &ItemPickup::mode);
    type.Field("onPickupStart", &ItemPickup::onPickupStart);
    type.Field("onPickup", &ItemPickup::onPickup);
    type.Field("inventoryItem", &ItemPickup::inventoryItem);
    type.Field("disableIfOwned", &ItemPickup::disableIfOwned);
    type.Field("unique", &ItemPickup::unique);
    type.Method("Fire", &ItemPickup::Fire);
}

} // namespace Velmora

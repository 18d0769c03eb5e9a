#pragma once

#include "RilletTools/Interactables/ITriggerProvider.h"
#include "RilletTools/Interactables/ObjectTrigger.h"

namespace Velmora {
class SpriteRenderer;
}

namespace Velmora::Common {
class InventoryItemBase;
}

namespace Velmora::Game {

class PlayerCharacter;

/// An item lying in the scene. Depending on `mode` the player takes it by touching it, content fires it, another
/// pickup on the object gives it too, or the encounter among the parents gives it when its ending has been shown.
/// The item enters the inventory only once its presentation is over; a unique pickup stays collected for good.
///
///     { "type": "ItemPickup", "inventoryItem": "items/keys/jade-key", "unique": true }   // with a GuidObject
class ItemPickup : public RilletTools::ObjectTrigger<PlayerCharacter>, public RilletTools::ITriggerProvider {
public:
    enum class Mode { Touch = 0, Manual = 1, OtherItemPickup = 2, Encounter = 3 };
    /// What a unique pickup keeps on the Game board under its object's id.
    struct State {
        bool collected = false;
    };

    Mode mode = Mode::Touch;
    /// When the pickup begins, and when the item is about to be given.
    Event<> onPickupStart;
    Event<> onPickup;
    const Common::InventoryItemBase* inventoryItem = nullptr;
    /// Gone at start while the item is held.
    bool disableIfOwned = false;
    bool unique = false;

    /// Picks the item up for the scene's player.
    void Fire();
    /// For drops: the item and its sprite.
    void SetItem(const Common::InventoryItemBase& item);
    bool IsCollected() const { return state_.collected; }

    Event<>& Trigger() override { return onPickupStart; }

private:
    VELMORA_DESCRIBED;

    void Awake() override;
    void Start() override;
    void OnTriggered(const Ref<PlayerCharacter>& player) override;
    void InitializeState();
    void RunPickup();
    void OnPresented();
    std::string StateId() const;
    void ShowSprite();

    Ref<SpriteRenderer> spriteRenderer_;
    State state_;
    bool hidden_ = false;
};
VELMORA_ENUM(ItemPickup::Mode, Touch, Manual, OtherItemPickup, Encounter);

} // namespace Velmora::Game

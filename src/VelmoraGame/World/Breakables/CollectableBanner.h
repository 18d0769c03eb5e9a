#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "Engine/Physics/Contacts.h"
#include "VelmoraGame/World/Breakables/Breakable.h"

#include <string>

namespace Velmora::Common {
class InventoryItemBase;
}

namespace Velmora::Game {

/// A banner that gives its item once when the player dashes through it with a counter active, and stays collected
/// for good: its state is kept on the Game board under its object's persistent id (a GuidObject beside it).
class CollectableBanner final : public MonoBehaviour, public ITriggerReceiver2D {
public:
    /// What the Game board keeps.
    struct State {
        bool collected = false;
    };

    const Common::InventoryItemBase* collectItem = nullptr;
    /// For content that shows a health piece; the banner itself never raises it.
    Event<> HealthPieceEvent;
    Event<> CollectedEvent;
    /// When collected, and at start when it had been.
    Event<> SetToCollectedEvent;
    Event<> bumpEvent;

    void TryCollect();
    void OnBumped();
    bool IsCollected() const { return state_.collected; }

private:
    VELMORA_DESCRIBED;

    void Start() override;
    void Update() override;
    void OnTriggerEnter2D(Collider2D& other) override;
    void OnTriggerExit2D(Collider2D& other) override;

    CountererContact unit_;
    State state_;
};

} // namespace Velmora::Game

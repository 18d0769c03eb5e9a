/*
 * Gives an item once when a touching unit has its counter active, and saves that it did. Start
 * reads the saved state, the trigger callbacks track the unit, and both Update and the enter
 * callback lead to TryCollect, which hands out the item, raises the events and stores the state.
 */
#include "VelmoraGame/World/Breakables/CollectableBanner.h"

#include "Common/ItemSystem/InventoryItemBase.h"
#include "Engine/Content/Type.h"
#include "Engine/Core/Errors.h"
#include "Engine/Physics/Collider2D.h"
#include "VelmoraGame/VelmoraUtils.h"
#include "VelmoraGame/World/Breakables/SavedPropState.h"

namespace Velmora::Game {

void CollectableBanner::Start() {
    // Checked at start because TryCollect dereferences the item without a test.
    if (!collectItem)
        throw MissingObjectError("{}: a collectable banner needs its collectItem", GetObject().Path());
    state_ = SavedPropState::Load<State>(*this);
    // A banner collected earlier raises only this event: no item and no CollectedEvent.
    if (state_.collected)
        SetToCollectedEvent.Invoke();
}

void CollectableBanner::Update() {
    if (unit_.HasCounteringUnit())
        TryCollect();
}

void CollectableBanner::OnTriggerEnter2D(Collider2D& other) {
    unit_.Enter(other);
    // Tested here too, so that a collect need not wait for the next Update.
    if (unit_.HasCounteringUnit())
        TryCollect();
    if (!other.IsTrigger())
        OnBumped();
}

void CollectableBanner::OnTriggerExit2D(Collider2D& other) {
    unit_.Exit(other);
}

void CollectableBanner::TryCollect() {
    if (state_.collected)
        return;
    VelmoraUtils::Pickup(*collectItem, 1);
    CollectedEvent.Invoke();
    SetToCollectedEvent.Invoke();
    // Must be set before Store, which is given `state_`; otherwise false would be saved.
    state_.collected = true;
    SavedPropState::Store(*this, state_);
}

void CollectableBanner::OnBumped() {
    bumpEvent.Invoke();
}

} // namespace Velmora::Game

namespace Velmora {

using Game::CollectableBanner;

VELMORA_TYPE(CollectableBanner::State) {
    type.Field("collected", &CollectableBanner::State::collected);
}

VELMORA_TYPE(CollectableBanner, MonoBehaviour) {
    type.Field("collectItem", &CollectableBanner::collectItem);
    type.Field("HealthPieceEvent", &CollectableBanner::HealthPieceEvent);
    type.Field("CollectedEvent", &CollectableBanner::CollectedEvent);
    type.Field("SetToCollectedEvent", &CollectableBanner::SetToCollectedEvent);
    type.Field("bumpEvent", &CollectableBanner::bumpEvent);
    type.Method("TryCollect", &CollectableBanner::TryCollect);
    type.Method("OnBumped", &CollectableBanner::OnBumped);
}

} // namespace Velmora

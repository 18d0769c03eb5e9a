/*
 * Switches two sets of colliders in opposition as the player changes floor: the bridge's own are
 * on while the player is on its floor, and those beneath it are on otherwise. A blackboard
 * listener turns the floor value into one walkable flag, and a change of that flag sets the
 * colliders. Start gathers the colliders before it sets the flag, and OnDestroy takes the listener
 * off again.
 */
#include "Common/Floors2D/FloorBridge.h"

#include "Common/Blackboards/BlackboardManager.h"
#include "Common/Blackboards/BlackboardVariables.h"
#include "Engine/Content/Type.h"
#include "Engine/Physics/Collider2D.h"

#include <algorithm>

namespace Velmora::Common {

void FloorBridge::Start() {
    blackboardManager_ = BlackboardManager::Instance();
    blackboardManager_->AddListener(*playerFloorVariable, {this, &FloorBridge::OnPlayerFloorChanged});
    SetupColliders();
    // Gathered before the first state is applied, so that a player who starts on the deck is not blocked by them.
    if (findExtraColliders) {
        // Collects into a new list, as the listed one is being walked. If both a parent and its
        // child are listed, the child's collider is found twice but kept once.
        std::vector<Ref<Collider2D>> all;
        for (const Ref<Collider2D>& listed : collidersUnderBridge) {
            if (!listed)
                continue;
            for (const Ref<Collider2D>& found :
                 listed->GetObject().GetComponentsInChildren<Collider2D>(Inactive::Include))
                if (std::find(all.begin(), all.end(), found) == all.end())
                    all.push_back(found);
        }
        collidersUnderBridge = std::move(all);
    }
    // Begins as true so that assigning false counts as a change, which gives both sets a known
    // state whatever the scene had enabled.
    isWalkableVar_ = {true, {this, &FloorBridge::OnWalkableChanged}};
    isWalkableVar_ = false;
    // The listener hears later changes, so the present floor is passed in by hand. With `floor` 2
    // and the variable at 2, the bridge becomes walkable now.
    OnPlayerFloorChanged(BlackboardValue(playerFloorVariable->Value()));
}

void FloorBridge::SetupColliders() {
    // The engine never merges colliders into one shape, so each collider under the bridge already switches alone.
}

void FloorBridge::OnPlayerFloorChanged(const BlackboardValue& value) {
    // The kind is tested before the value is read as an integer; a value of another kind counts as
    // not walkable.
    isWalkableVar_ = value.GetKind() == BlackboardValue::Kind::Int && value.As<std::int32_t>() == floor;
}

void FloorBridge::OnWalkableChanged(bool, bool walkable) {
    for (const Ref<Collider2D>& collider : bridgeColliders)
        if (collider)
            collider->SetEnabled(walkable);
    for (const Ref<Collider2D>& collider : collidersUnderBridge)
        if (collider)
            collider->SetEnabled(!walkable);
}

void FloorBridge::OnDestroy() {
    // If Start never ran there is no manager and no listener to remove. The object and method pair
    // must match the one given to AddListener.
    if (blackboardManager_ && playerFloorVariable)
        blackboardManager_->RemoveListener(*playerFloorVariable, {this, &FloorBridge::OnPlayerFloorChanged});
}

} // namespace Velmora::Common

namespace Velmora {
using Common::FloorBridge;

VELMORA_TYPE(FloorBridge, MonoBehaviour) {
    type.Field("playerFloorVariable", &FloorBridge::playerFloorVariable);
    type.Field("floor", &FloorBridge::floor);
    type.Field("findExtraColliders", &FloorBridge::findExtraColliders);
    type.Field("bridgeColliders", &FloorBridge::bridgeColliders);
    type.Field("collidersUnderBridge", &FloorBridge::collidersUnderBridge);
}
} // namespace Velmora

/*
 * Keeps unlocked action sets in two lists of plain pointers, committed and pending, and treats
 * their union as what the player may use. An unlock enters the pending list and raises both
 * events; a commit moves it across, and only then does it reach the save data as an id. Loading
 * goes the other way, turning ids back into pointers through the table. The lists own nothing, so
 * the action sets have to outlive this object.
 */
#include "VelmoraGame/Status/PlayerActionsUnlockStatus.h"

#include "Engine/Content/Type.h"
#include "VelmoraGame/PlayerLogic/PlayerActions/Core/PlayerActionSetGraph.h"

#include <algorithm>

namespace Velmora::Game {

// With A and B committed and B, C, C pending, the result is A, B, C: the first occurrence fixes
// the position, and later ones are skipped.
std::vector<const PlayerActionSetGraph*> PlayerActionsUnlockStatus::UnlockedActions() const {
    std::vector<const PlayerActionSetGraph*> unlocked;
    for (const auto* list : {&savedActions_, &nonSavedActions_})
        for (const PlayerActionSetGraph* actionSet : *list)
            if (std::ranges::find(unlocked, actionSet) == unlocked.end())
                unlocked.push_back(actionSet);
    return unlocked;
}

// Compares addresses, so a copy of an action set does not count as unlocked.
bool PlayerActionsUnlockStatus::IsUnlocked(const PlayerActionSetGraph& actionSet) const {
    return std::ranges::find(savedActions_, &actionSet) != savedActions_.end() ||
           std::ranges::find(nonSavedActions_, &actionSet) != nonSavedActions_.end();
}

void PlayerActionsUnlockStatus::UnlockAction(const PlayerActionSetGraph& actionSet) {
    // Stored before the events, so a listener that asks for UnlockedActions already finds the new
    // set. A repeated unlock raises both events again.
    nonSavedActions_.push_back(&actionSet);
    ActionUnlocked.Invoke();
    ActionsChanged.Invoke();
}

void PlayerActionsUnlockStatus::CommitProgress() {
    // Appending keeps unlock order. The union is the same before and after, so nothing has to be
    // rebuilt.
    savedActions_.insert(savedActions_.end(), nonSavedActions_.begin(), nonSavedActions_.end());
    nonSavedActions_.clear();
}

void PlayerActionsUnlockStatus::Reset() {
    savedActions_.clear();
    nonSavedActions_.clear();
    ActionsChanged.Invoke();
}

PlayerActionsUnlockStatus::SaveData PlayerActionsUnlockStatus::GetSaveData() const {
    SaveData data;
    // Pending unlocks are left out; a set committed twice is written twice.
    for (const PlayerActionSetGraph* actionSet : savedActions_)
        data.unlockedActions.push_back(actionSet->Id());
    return data;
}

void PlayerActionsUnlockStatus::LoadSaveData(const SaveData& saveData, const PlayerActionSetRefs& database) {
    savedActions_.clear();
    for (const std::string& id : saveData.unlockedActions)
        savedActions_.push_back(database[id]);
}

} // namespace Velmora::Game

namespace Velmora {

using Game::PlayerActionSetRefs;
using Game::PlayerActionsUnlockStatus;

VELMORA_TYPE(PlayerActionSetRefs, Asset) {
    Common::GUIDAssetDatabase<Game::PlayerActionSetGraph>::DescribeFields(type);
}

VELMORA_TYPE(PlayerActionsUnlockStatus::SaveData) {
    type.Field("unlockedActions", &PlayerActionsUnlockStatus::SaveData::unlockedActions);
}

} // namespace Velmora

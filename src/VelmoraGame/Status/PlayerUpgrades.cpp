/*
 * Connects the inventory, the scene manager and the action unlocks into one record of the player's
 * progress. Upgrade counts are not stored here but read from the inventory, which therefore stays
 * their single source; pickups only decide which event to raise. A checkpoint report commits
 * pending action unlocks, and a created scene checks the lose streak. The save data holds the
 * action unlocks alone, neither the counts nor the streak.
 */
#include "VelmoraGame/Status/PlayerUpgrades.h"

#include "Common/ItemSystem/Inventory.h"
#include "Common/SceneStructure/MonoSceneManager.h"
#include "Engine/Content/Type.h"
#include "VelmoraGame/Status/UpgradeItem.h"
#include "VelmoraGame/VelmoraGameStateManager.h"

#include <algorithm>

namespace Velmora::Game {

// Never builds a session: a player or a graph outside one (a test ground, the quit) simply has no upgrades.
PlayerUpgrades* PlayerUpgrades::Instance() {
    // Asked first, because fetching the instance could create a session where none is wanted.
    if (!VelmoraGameStateManager::HasInstance())
        return nullptr;
    const Ref<VelmoraGameStateManager> gameState = VelmoraGameStateManager::Instance();
    return gameState ? &gameState->Upgrades() : nullptr;
}

PlayerUpgrades::PlayerUpgrades(Common::Inventory& inventory, const Setup& setup)
    : inventory_(inventory), setup_(setup) {
    // Without a scene manager at construction this subscription is skipped, and no checkpoint
    // report will commit unlocks.
    if (const Ref<Common::MonoSceneManager> scenes = Common::MonoSceneManager::Instance())
        scenes->CheckpointTouched.Subscribe(this, [this](const Ref<Common::ICheckpoint>&) { OnCheckpointTouched(); });
    inventory_.ItemPickedUp.Subscribe(this, &PlayerUpgrades::OnItemPickedUp);
}

PlayerUpgrades::~PlayerUpgrades() = default;

// Separate from the constructor, so scenes created before this call do not check the streak.
void PlayerUpgrades::OnStart() {
    if (const Ref<Common::MonoSceneManager> scenes = Common::MonoSceneManager::Instance())
        scenes->SceneCreated.Subscribe(this, [this](const Ref<Common::MonoScene>&) { OnSceneCreated(); });
}

// An upgrade the setup leaves null counts as 0, and so does a negative count from the inventory.
int PlayerUpgrades::CountOf(const Common::InventoryItemBase* item) const {
    return item ? std::max(inventory_.GetItemCount(*item), 0) : 0;
}

int PlayerUpgrades::HealthIncreases() const {
    return CountOf(setup_.healthUp);
}

int PlayerUpgrades::ManaIncreases() const {
    return CountOf(setup_.manaUp);
}

int PlayerUpgrades::StaminaIncreases() const {
    return CountOf(setup_.staminaUp);
}

void PlayerUpgrades::CollectHealthUp() {
    if (!setup_.healthUp)
        throw InvalidOperationError("The upgrades setup names no health upgrade to give");
    inventory_.Add(*setup_.healthUp, 1);
}

void PlayerUpgrades::OnItemPickedUp(const Common::InventoryEventArgs& pickup) {
    // Needed before the comparisons: a null item would equal a setup entry left null and raise
    // that entry's event.
    if (!pickup.item)
        return;
    if (pickup.item == setup_.healthUp)
        MaxHealthIncreased.Invoke();
    else if (pickup.item == setup_.manaUp)
        MaxManaIncreased.Invoke();
    else if (pickup.item == setup_.staminaUp)
        MaxStaminaIncreased.Invoke();
}

void PlayerUpgrades::OnCheckpointTouched() {
    actionsUnlockStatus_.CommitProgress();
}

void PlayerUpgrades::OnSceneCreated() {
    if (!setup_.loseStreakEnabled || loseStreak_ < setup_.loseStreakRequirement)
        return;
    // Subtracts the requirement rather than clearing the streak, so surplus losses carry over.
    // With a requirement of 3 and a streak of 4, one upgrade is given and 1 remains; a streak of 7
    // gives one now and, with 4 left, another at the next scene.
    loseStreak_ -= setup_.loseStreakRequirement;
    CollectHealthUp();
}

PlayerUpgrades::SaveData PlayerUpgrades::GetSaveData() const {
    return {.actionUnlockStatusData = actionsUnlockStatus_.GetSaveData()};
}

void PlayerUpgrades::LoadSaveData(const SaveData& saveData, const PlayerActionSetRefs& database) {
    // Pending unlocks survive this and no event is raised, so a caller that needs the actions
    // rebuilt has to arrange it.
    actionsUnlockStatus_.LoadSaveData(saveData.actionUnlockStatusData, database);
}

} // namespace Velmora::Game

namespace Velmora {

using Game::PlayerUpgrades;

VELMORA_TYPE(PlayerUpgrades::SaveData) {
    type.Field("actionUnlockStatusData", &PlayerUpgrades::SaveData::actionUnlockStatusData);
}

} // namespace Velmora

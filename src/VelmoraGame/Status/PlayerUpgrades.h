#pragma once

#include "Engine/Core/Object.h"
#include "VelmoraGame/GameStateConfigs.h"
#include "VelmoraGame/Status/PlayerActionsUnlockStatus.h"

namespace Velmora::Common {
class Inventory;
struct InventoryEventArgs;
} // namespace Velmora::Common

namespace Velmora::Game {

/// The player's progress outside the equipment: the maximum health, energy and stamina upgrades collected (counted
/// in "upgrades"), a lose streak that gives a free health upgrade after repeated defeats, and the unlocked action
/// sets. The player's stats listen to the Max...Increased events and its actions to ActionsUnlockStatus.
class PlayerUpgrades : public Object {
public:
    using Setup = GameStateConfigs::UpgradesSetup;

    struct SaveData {
        static constexpr std::string_view RecordKey = "Harrowdeck.VelmoraGame.Status.PlayerUpgrades+SaveData";

        PlayerActionsUnlockStatus::SaveData actionUnlockStatusData;
    };

    Event<> MaxHealthIncreased;
    Event<> MaxManaIncreased;
    Event<> MaxStaminaIncreased;

    /// The session's upgrades, or null while no session exists.
    static PlayerUpgrades* Instance();

    /// Commits the unlocks at every checkpoint the scene manager reports, and raises the maxima's events on pickups.
    PlayerUpgrades(Common::Inventory& inventory, const Setup& setup);
    ~PlayerUpgrades() override;
    /// Starts the lose streak's check at each scene creation.
    void OnStart();

    PlayerActionsUnlockStatus& ActionsUnlockStatus() { return actionsUnlockStatus_; }
    const PlayerActionsUnlockStatus& ActionsUnlockStatus() const { return actionsUnlockStatus_; }
    /// The counts of the setup's upgrade items, never below 0.
    int HealthIncreases() const;
    int ManaIncreases() const;
    int StaminaIncreases() const;
    int LoseStreak() const { return loseStreak_; }

    void CollectHealthUp();
    void RegisterLoss() { ++loseStreak_; }
    void ResetLoseStreak() { loseStreak_ = 0; }
    void Reset() { actionsUnlockStatus_.Reset(); }

    SaveData GetSaveData() const;
    /// Throws MissingKeyError for an id the table lacks.
    void LoadSaveData(const SaveData& saveData, const PlayerActionSetRefs& database);

private:
    int CountOf(const Common::InventoryItemBase* item) const;
    void OnItemPickedUp(const Common::InventoryEventArgs& pickup);
    void OnCheckpointTouched();
    void OnSceneCreated();

    Common::Inventory& inventory_;
    Setup setup_;
    int loseStreak_ = 0;
    PlayerActionsUnlockStatus actionsUnlockStatus_;
};

} // namespace Velmora::Game

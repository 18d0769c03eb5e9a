#pragma once

#include "Basics/ConfigurableSingleton.h"
#include "VelmoraGame/GameStateConfigs.h"
#include "VelmoraGame/LevelScripting/VelmoraDialogueKeysUpdater.h"
#include "VelmoraGame/MapProgress/VelmoraMapProgress.h"
#include "VelmoraGame/Persistence/VelmoraPersistenceOperationsRunner.h"
#include "VelmoraGame/PlayerItems/TrinketWardrobe.h"
#include "VelmoraGame/Status/PlayerUpgrades.h"

#include <memory>
#include <string_view>

namespace Velmora::Game {

class EffectRunner;
class RoguelikeRunner;
class VelmoraEconomy;

/// The hub of one play session. When it is first reached it reads the mode and difficulty of the active slot,
/// builds the session's state objects in a fixed order, applies the difficulty and loads the options; it owns those
/// objects until the title ends the session, and is the way in for the full save and the full load:
///
///     VelmoraGameStateManager::Instance()->PerformPersistenceSave();   // a checkpoint
///
/// A save is loaded between its wake and its start, so the play-time clock starts from the loaded slot.
class VelmoraGameStateManager : public Basics::ConfigurableSingleton<VelmoraGameStateManager, GameStateConfigs> {
public:
    static constexpr std::string_view LoadErrorText = "Error while trying to load save";

    VelmoraGameStateManager();
    ~VelmoraGameStateManager() override;

    // Each throws InvalidOperationError when the session's states could not be built: no game mode was chosen, or
    // broken content stopped the build part way.

    Common::QuestRunner& Quests() const { return Built(questRunner_, "quest runner"); }
    VelmoraMapProgress& MapProgress() const { return Built(mapProgress_, "map progress"); }
    ArenaProgress& Arena() const { return Built(arenaProgress_, "arena progress"); }
    /// None before the session's states are built.
    ArenaProgress* ArenaIfBuilt() const { return arenaProgress_.get(); }
    Common::InventorySet& Inventories() const { return Built(inventory_, "inventories"); }
    TeaWardrobe& Teas() const { return Built(teaWardrobe_, "tea wardrobe"); }
    SpecialsWardrobe& Specials() const { return Built(specialsWardrobe_, "specials wardrobe"); }
    TrinketWardrobe& Trinkets() const { return Built(trinketWardrobe_, "trinket wardrobe"); }
    PlayerUpgrades& Upgrades() const { return Built(upgrades_, "upgrades"); }
    EffectRunner& Effects() const { return Built(effectRunner_, "effect runner"); }
    VelmoraEconomy& Economy() const { return Built(economy_, "economy"); }
    /// Null outside a roguelike session.
    RoguelikeRunner* Roguelike() const { return roguelike_.get(); }
    VelmoraPersistenceOperationsRunner& PersistenceRunner() const {
        return Built(persistenceRunner_, "persistence runner");
    }

    VelmoraGameMode ActiveGameMode() const { return activeGameMode_; }
    VelmoraDifficultySetting ActiveDifficulty() const { return activeDifficulty_; }
    bool IsRoguelike() const { return activeGameMode_ == VelmoraGameMode::Roguelike; }
    const std::string& DefaultStartingScene() const { return config->defaultStartingScene; }
    const std::string& RoguelikeStartingScene() const { return config->roguelikeStartingScene; }
    const std::string& DebugStartingScene() const { return config->debugStartingScene; }

    void PerformPersistenceSave();
    /// Loads the active slot. On failure shows the error popup with the way back to the title, then throws on.
    void PerformLoad();

private:
    VELMORA_DESCRIBED;

    template <class State>
    static State& Built(const std::unique_ptr<State>& state, std::string_view name) {
        if (!state)
            ThrowNotBuilt(name);
        return *state;
    }
    [[noreturn]] static void ThrowNotBuilt(std::string_view name);

    Mode InstanceMode() const override { return Mode::GameSession; }
    void OnAwake() override;
    void Start() override;
    void InitializeStates(bool isRoguelike, VelmoraDifficultySetting difficulty);
    void ApplyDifficulty(VelmoraDifficultySetting difficulty);
    void StartConfiguredQuests();

    VelmoraGameMode activeGameMode_ = VelmoraGameMode::Regular;
    VelmoraDifficultySetting activeDifficulty_ = VelmoraDifficultySetting::Regular;
    std::unique_ptr<Common::QuestRunner> questRunner_;
    std::unique_ptr<Common::InventorySet> inventory_;
    std::unique_ptr<EffectRunner> effectRunner_;
    std::unique_ptr<TeaWardrobe> teaWardrobe_;
    std::unique_ptr<SpecialsWardrobe> specialsWardrobe_;
    std::unique_ptr<VelmoraPersistenceOperationsRunner> persistenceRunner_;
    std::unique_ptr<VelmoraEconomy> economy_;
    std::unique_ptr<VelmoraMapProgress> mapProgress_;
    std::unique_ptr<ArenaProgress> arenaProgress_;
    std::unique_ptr<TrinketWardrobe> trinketWardrobe_;
    std::unique_ptr<PlayerUpgrades> upgrades_;
    std::unique_ptr<VelmoraDialogueKeysUpdater> dialogueKeysUpdater_;
    std::unique_ptr<RoguelikeRunner> roguelike_;
};

} // namespace Velmora::Game

#pragma once

#include "Common/ItemSystem/Inventory.h"
#include "Engine/Content/Asset.h"
#include "VelmoraGame/Arena/ArenaProgress.h"
#include "VelmoraGame/MapProgress/VelmoraMapProgress.h"
#include "VelmoraGame/Persistence/VelmoraPersistenceOperationsRunner.h"
#include "VelmoraGame/PlayerItems/SpecialsWardrobe.h"
#include "VelmoraGame/PlayerItems/TeaWardrobe.h"

namespace Velmora::Common {
class FlagVariable;
class QuestAsset;
} // namespace Velmora::Common

namespace Velmora::Game {

class RoguelikeRunnerSettings;

class EconomyConfigs;
class EffectAsset;
class UpgradeItem;

/// The setup of every play session.
class GameStateConfigs : public Asset {
public:
    struct TrinketsSetup {
        /// The folder that holds every trinket item.
        std::string path = "Trinkets/";
        std::int32_t startingSlots = 5;
        Common::FlagVariable* hasTrinketFlag = nullptr;
        Common::FlagVariable* hasAllTrinketsFlag = nullptr;
    };
    struct UpgradesSetup {
        /// The collectables that count as raised maxima.
        const UpgradeItem* healthUp = nullptr;
        const UpgradeItem* manaUp = nullptr;
        const UpgradeItem* staminaUp = nullptr;
        bool loseStreakEnabled = false;
        std::int32_t loseStreakRequirement = 3;
    };

    std::string defaultStartingScene;
    std::string debugStartingScene;
    std::string roguelikeStartingScene;
    const EconomyConfigs* economy = nullptr;
    Common::InventorySet::Setup inventory;
    TeaWardrobe::Setup tea;
    SpecialsWardrobe::Setup specials;
    VelmoraMapProgress::Setup mapProgress;
    TrinketsSetup trinkets;
    UpgradesSetup upgrades;
    /// The roguelike mode's settings; only roguelike sessions read them.
    const RoguelikeRunnerSettings* roguelike = nullptr;
    /// Up in roguelike sessions.
    Common::FlagVariable* isRoguelikeVar = nullptr;
    VelmoraPersistenceOperationsRunner::References persistenceAssetRefs;
    /// The story's: triggered at every story session's start, in order; a roguelike session starts none.
    std::vector<const Common::QuestAsset*> preStartedQuests;
    /// Triggered and completed at a story session's start once the ending was seen.
    std::vector<const Common::QuestAsset*> postGameCompletedQuests;
    ArenaProgress::Setup arena;
    /// Switched on when a session is built on the easy difficulty.
    std::vector<EffectAsset*> easyModeEffects;
};

} // namespace Velmora::Game

/*
 * Describes the session configuration asset and its nested setup structs to the type system. Each
 * entry pairs a name with a member pointer, so renaming a member does not rename its entry. The
 * header only forward-declares several of the asset types it points to, which is why their headers
 * are included here.
 */
#include "VelmoraGame/GameStateConfigs.h"

#include "Common/ItemSystem/Economy/Shop/ShopCurrency.h"
#include "VelmoraGame/Economy/VelmoraEconomy.h"
#include "VelmoraGame/Effects/EffectAsset.h"

#include "Common/Blackboards/BlackboardVariables.h"
#include "Common/ItemSystem/Inventory.h"
#include "Common/Quests/QuestAsset.h"
#include "Engine/Content/Type.h"
#include "VelmoraGame/PlayerItems/TeaItem.h"
#include "VelmoraGame/Roguelike/RoguelikeRunner.h"
#include "VelmoraGame/Status/PlayerActionsUnlockStatus.h"
#include "VelmoraGame/Status/UpgradeItem.h"

namespace Velmora {

using Game::GameStateConfigs;
using Game::VelmoraPersistenceOperationsRunner;

// Both flags are null until set; path and startingSlots have usable defaults, "Trinkets/" and 5.
VELMORA_TYPE(GameStateConfigs::TrinketsSetup) {
    type.Field("path", &GameStateConfigs::TrinketsSetup::path);
    type.Field("startingSlots", &GameStateConfigs::TrinketsSetup::startingSlots);
    type.Field("hasTrinketFlag", &GameStateConfigs::TrinketsSetup::hasTrinketFlag);
    type.Field("hasAllTrinketsFlag", &GameStateConfigs::TrinketsSetup::hasAllTrinketsFlag);
}

VELMORA_TYPE(GameStateConfigs::UpgradesSetup) {
    // The three upgrade items are pointers to const, so they are only read through this setup.
    type.Field("healthUp", &GameStateConfigs::UpgradesSetup::healthUp);
    type.Field("manaUp", &GameStateConfigs::UpgradesSetup::manaUp);
    type.Field("staminaUp", &GameStateConfigs::UpgradesSetup::staminaUp);
    type.Field("loseStreakEnabled", &GameStateConfigs::UpgradesSetup::loseStreakEnabled);
    // Defaults to 3, while loseStreakEnabled defaults to false, so the number alone switches
    // nothing on.
    type.Field("loseStreakRequirement", &GameStateConfigs::UpgradesSetup::loseStreakRequirement);
}

// The struct belongs to the persistence runner but is described here, beside the asset that holds
// one as persistenceAssetRefs.
VELMORA_TYPE(VelmoraPersistenceOperationsRunner::References) {
    type.Field("items", &VelmoraPersistenceOperationsRunner::References::items);
    type.Field("actions", &VelmoraPersistenceOperationsRunner::References::actions);
    type.Field("tea", &VelmoraPersistenceOperationsRunner::References::tea);
    type.Field("questAssets", &VelmoraPersistenceOperationsRunner::References::questAssets);
    type.Field("currencies", &VelmoraPersistenceOperationsRunner::References::currencies);
}

VELMORA_TYPE(GameStateConfigs, Asset) {
    type.Field("defaultStartingScene", &GameStateConfigs::defaultStartingScene);
    type.Field("debugStartingScene", &GameStateConfigs::debugStartingScene);
    type.Field("roguelikeStartingScene", &GameStateConfigs::roguelikeStartingScene);
    type.Field("economy", &GameStateConfigs::economy);
    type.Field("inventory", &GameStateConfigs::inventory);
    type.Field("tea", &GameStateConfigs::tea);
    type.Field("specials", &GameStateConfigs::specials);
    type.Field("mapProgress", &GameStateConfigs::mapProgress);
    type.Field("arena", &GameStateConfigs::arena);
    type.Field("trinkets", &GameStateConfigs::trinkets);
    type.Field("upgrades", &GameStateConfigs::upgrades);
    // The flag is reached through a non-const pointer because its value changes with the kind of
    // session, whereas the roguelike settings below are const.
    type.Field("isRoguelikeVar", &GameStateConfigs::isRoguelikeVar);
    type.Field("roguelike", &GameStateConfigs::roguelike);
    type.Field("persistenceAssetRefs", &GameStateConfigs::persistenceAssetRefs);
    // These effects are non-const, since a session switches them on; the quest lists below hold
    // const assets.
    type.Field("easyModeEffects", &GameStateConfigs::easyModeEffects);
    type.Field("preStartedQuests", &GameStateConfigs::preStartedQuests);
    type.Field("postGameCompletedQuests", &GameStateConfigs::postGameCompletedQuests);
}

} // namespace Velmora

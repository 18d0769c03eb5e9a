/*
 * Builds a session's state objects, starts them and passes saves and loads to the persistence
 * runner. OnAwake takes mode and difficulty from the active slot and builds everything; Start then
 * begins tracking, quests and the gameplay session. The objects hold references to one another, so
 * the order of building matters, and a throw part way leaves the later ones null, which their
 * accessors report.
 */
#include "VelmoraGame/VelmoraGameStateManager.h"

#include "Common/Blackboards/BlackboardVariables.h"
#include "Common/Debugging/HvxDebugging.h"
#include "Engine/Content/Type.h"
#include "Engine/Core/Log.h"
#include "VelmoraGame/Economy/VelmoraEconomy.h"
#include "VelmoraGame/Effects/EffectAsset.h"
#include "VelmoraGame/Effects/EffectRunner.h"
#include "VelmoraGame/Options/OptionsManager.h"
#include "VelmoraGame/Persistence/PersistenceManager.h"
#include "VelmoraGame/PlayerItems/SpecialAttackItem.h"
#include "VelmoraGame/PlayerItems/TeaItem.h"
#include "VelmoraGame/PlayerItems/VelmoraInventoryIds.h"
#include "VelmoraGame/Roguelike/RoguelikeRunner.h"
#include "VelmoraGame/VelmoraGlobalVarRefs.h"

namespace Velmora::Game {

void VelmoraGameStateManager::OnAwake() {
    const VelmoraSaveSlotInfo slot = PersistenceManager::Instance()->GetActiveSaveSlotInfo();
    // Set before InitializeStates, because IsRoguelike() reads this field.
    activeGameMode_ = slot.gameMode;
    activeDifficulty_ = slot.difficultySetting;
    Log::Info("Initializing Game State. ActiveDifficulty is {}", EnumName(activeDifficulty_));
    InitializeStates(IsRoguelike(), activeDifficulty_);
    OptionsManager::Instance()->LoadOptions();
}

void VelmoraGameStateManager::InitializeStates(bool isRoguelike, VelmoraDifficultySetting difficulty) {
    // Set before any state object is built, so the variable already tells this session's mode
    // while they are constructed.
    if (config->isRoguelikeVar)
        config->isRoguelikeVar->ForceValueTo(isRoguelike);
    questRunner_ = std::make_unique<Common::QuestRunner>();
    arenaProgress_ = std::make_unique<ArenaProgress>(config->arena);
    // The tea and specials wardrobes, economy, trinket wardrobe and upgrades below all draw on
    // these inventories, so this has to stay above them.
    inventory_ = std::make_unique<Common::InventorySet>(config->inventory);
    effectRunner_ = std::make_unique<EffectRunner>();
    teaWardrobe_ =
        std::make_unique<TeaWardrobe>(config->tea, inventory_->GetInventory(TeaHerbItem::InventoryId), isRoguelike);
    specialsWardrobe_ =
        std::make_unique<SpecialsWardrobe>(config->specials, inventory_->GetInventory(SpecialAttackItem::InventoryId));
    persistenceRunner_ = std::make_unique<VelmoraPersistenceOperationsRunner>(config->persistenceAssetRefs);
    if (isRoguelike) {
        if (!config->roguelike)
            throw MissingObjectError("The game state setup has no roguelike settings");
        // The runner receives this manager while economy, map progress, trinkets and upgrades are
        // still null; asking for one of them in its constructor would throw.
        roguelike_ = std::make_unique<RoguelikeRunner>(*this, *config->roguelike);
    }
    if (!config->economy)
        throw MissingObjectError("The game state setup has no economy");
    economy_ = std::make_unique<VelmoraEconomy>(*config->economy, *inventory_);
    mapProgress_ = std::make_unique<VelmoraMapProgress>(config->mapProgress);
    trinketWardrobe_ = std::make_unique<TrinketWardrobe>(inventory_->GetInventory(VelmoraInventoryIds::Trinkets),
                                                         TrinketWardrobe::LoadCatalogue(config->trinkets),
                                                         *effectRunner_, config->trinkets);
    upgrades_ =
        std::make_unique<PlayerUpgrades>(inventory_->GetInventory(VelmoraInventoryIds::Upgrades), config->upgrades);
    // The last object built, so Start can take its presence as proof that all the others were
    // built.
    dialogueKeysUpdater_ = std::make_unique<VelmoraDialogueKeysUpdater>(*this);
    // Needs the effect runner, which Easy uses to activate its effects.
    ApplyDifficulty(difficulty);
}

void VelmoraGameStateManager::ThrowNotBuilt(std::string_view name) {
    throw InvalidOperationError("The session has no {}: its states were never built", name);
}

VelmoraGameStateManager::VelmoraGameStateManager() = default;
// Defined here because the header only declares some of the owned types, and unique_ptr needs them
// complete to delete them. Members die in reverse order of declaration, so the economy goes before
// the inventories and the trinket wardrobe before the effect runner it uses.
VelmoraGameStateManager::~VelmoraGameStateManager() = default;

void VelmoraGameStateManager::ApplyDifficulty(VelmoraDifficultySetting difficulty) {
    Log::Info("Applying Difficulty Settings: {}", EnumName(difficulty));
    switch (difficulty) {
    case VelmoraDifficultySetting::Regular:
        // Regular is the base state and activates nothing.
        return;
    case VelmoraDifficultySetting::Easy:
        Log::Info("Activating Easy Mode Effects:");
        for (EffectAsset* effect : config->easyModeEffects) {
            Log::Info("{}", effect->Name());
            effectRunner_->Activate(*effect);
        }
        return;
    }
    // The switch has no default, so a value outside the enum, as a cast can produce, ends here.
    throw OutOfRangeError("difficultySetting {} is out of range", static_cast<int>(difficulty));
}

void VelmoraGameStateManager::Start() {
    // A wake that failed (and was logged) built nothing to start.
    if (!dialogueKeysUpdater_)
        return;
    upgrades_->OnStart();
    dialogueKeysUpdater_->BeginTracking();
    StartConfiguredQuests();
    persistenceRunner_->OnGameplaySessionStarted();
}

// The configured quests are the story's: a roguelike session keeps its own, which its hub and runner start.
void VelmoraGameStateManager::StartConfiguredQuests() {
    if (IsRoguelike())
        return;
    for (const Common::QuestAsset* quest : config->preStartedQuests)
        questRunner_->OnQuestTriggered(*quest);
    // The remaining quests are only for a player who has seen the ending.
    if (!persistenceRunner_->HasSeenEnding())
        return;
    for (const Common::QuestAsset* quest : config->postGameCompletedQuests) {
        // Each quest is triggered first and then skipped to its end, so it counts as completed
        // without being played.
        questRunner_->OnQuestTriggered(*quest);
        questRunner_->SkipQuestToComplete(*quest);
    }
}

void VelmoraGameStateManager::PerformPersistenceSave() {
    persistenceRunner_->PerformSave();
    Log::Info("Save Performed");
}

void VelmoraGameStateManager::PerformLoad() {
    try {
        persistenceRunner_->PerformPersistenceLoad();
        Log::Info("Load Performed");
    } catch (const std::exception& failure) {
        // The debug variable decides whether the popup shows the failure itself or the general
        // text; the log gets the failure either way.
        const bool debug =
            VelmoraGlobalVarRefs::Instance()->GetVar<Common::BoolVariable>(VelmoraGlobalVarRefs::DebugEnabled).Value();
        if (debug)
            Common::HvxDebugging::ShowErrorPopup(failure, {}, true);
        else
            Common::HvxDebugging::ShowErrorPopup(LoadErrorText, {}, true);
        Log::Exception(this, failure);
        // Passes the same exception on, so the caller does not continue as if the slot had loaded.
        throw;
    }
}

} // namespace Velmora::Game

namespace Velmora {

using Basics::MonoSingletonBase;
using Game::VelmoraGameStateManager;

VELMORA_TYPE(VelmoraGameStateManager, MonoSingletonBase) {}

} // namespace Velmora

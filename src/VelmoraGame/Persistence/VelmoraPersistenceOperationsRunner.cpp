/*
 * Moves the session's state between the live game objects and the active slot's file, through the
 * writer or reader that the persistence manager holds open. A save is one unit: the records, the
 * commit of the slot file and the refreshed slot summary sit inside a compound save that is either
 * ended or cancelled. A load hands each record to the object that owns it, with the asset table it
 * needs, and then closes the reader. The session-start call sets the clock fields from which a
 * later save works out the played time, so it belongs before the first save.
 */
#include "VelmoraGame/Persistence/VelmoraPersistenceOperationsRunner.h"

#include "Common/Blackboards/BlackboardVariables.h"
#include "Common/Dialogue/DialogueManager.h"
#include "Common/ItemSystem/Inventory.h"
#include "Common/ItemSystem/Wallet.h"
#include "Common/SceneStructure/MonoSceneManager.h"
#include "Engine/Content/Type.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Scenes.h"
#include "Engine/Core/Time.h"
#include "VelmoraGame/Economy/VelmoraEconomy.h"
#include "VelmoraGame/Persistence/PersistenceManager.h"
#include "VelmoraGame/Roguelike/RoguelikeRunner.h"
#include "VelmoraGame/Status/PlayerActionsUnlockStatus.h"
#include "VelmoraGame/VelmoraGameStateManager.h"
#include "VelmoraGame/VelmoraGlobalVarRefs.h"

#include <chrono>

namespace Velmora::Game {
namespace {

/// A roguelike slot that has won no run yet.
constexpr std::int32_t NoRunWon = -2;

// The runner fetches its singletons again for every operation, so that it always talks to the current ones.
Ref<PersistenceManager> Persistence() {
    return PersistenceManager::Instance();
}
Ref<VelmoraGameStateManager> GameState() {
    return VelmoraGameStateManager::Instance();
}
const Common::FlagVariable& SaveVar() {
    return VelmoraGlobalVarRefs::Instance()->GetVar<Common::FlagVariable>(VelmoraGlobalVarRefs::SaveInProgress);
}
// With no mode chosen the optional compares unequal, so an unset mode takes the regular path.
bool InRoguelikeMode() {
    return Persistence()->ActiveGameMode() == VelmoraGameMode::Roguelike;
}

// Checks a table only when the load reaches the record that needs it. A null one ends the load
// with an error that names the field.
template <class T>
const T& Table(const T* table, std::string_view field) {
    if (!table)
        throw InvalidOperationError("The game state's persistenceAssetRefs has no {} to load the save with", field);
    return *table;
}

} // namespace

void VelmoraPersistenceOperationsRunner::PerformSave() {
    const Ref<PersistenceManager> persistence = Persistence();
    const Common::FlagVariable& saveVar = SaveVar();
    // A copy taken before anything changes: WriteSaveSlotInfo alters the record in memory before
    // the compound save ends, and the catch block needs the old one.
    const VelmoraUserInfo before = persistence->GetUserInfo();
    saveVar.Raise();
    // Holds the slot file and the user-information file together. If writing the summary fails
    // after FinishSave, the slot file is dropped too, so the two cannot disagree on disk.
    persistence->BeginCompoundSave();
    try {
        persistence->BeginSave();
        WriteBlocks();
        persistence->FinishSave();
        // The summary is built from the live objects, not from the file just written. It also
        // reads the slot's old record, which it can do because the argument is evaluated before
        // the call replaces that record.
        persistence->WriteSaveSlotInfo(GenerateSaveSlotInfo());
        persistence->EndCompoundSave();
    } catch (...) {
        // Nothing of this save reaches the disk: the slot file and the summaries stay as they were.
        persistence->CancelSave();
        persistence->CancelCompoundSave();
        // Cancelling the compound save covers files only. Without this step the slot table in
        // memory would describe a save that is not on disk, and the next write of the user
        // information would store it.
        persistence->RevertUserInfo(before);
        saveVar.Lower();
        throw;
    }
    saveVar.Lower();
}

// Needs the writer that BeginSave opened. The static type of each argument selects the key, so
// changing what a GetSaveData returns also changes the key in the file.
void VelmoraPersistenceOperationsRunner::WriteBlocks() const {
    const Ref<PersistenceManager> persistence = Persistence();
    const Ref<VelmoraGameStateManager> gameState = GameState();
    persistence->WriteSaveDataByType(GenerateSceneData());
    persistence->WriteSaveDataByType(Common::DialogueManager::Instance()->GetSaveData());
    persistence->WriteSaveDataByType(Common::BlackboardManager::Instance()->GetSaveData());
    persistence->WriteSaveDataByType(gameState->Inventories().GetSaveData());
    persistence->WriteSaveDataByType(gameState->Economy().GetSaveData());
    persistence->WriteSaveDataByType(gameState->Upgrades().GetSaveData());
    persistence->WriteSaveDataByType(gameState->Teas().GetSaveData());
    persistence->WriteSaveDataByType(gameState->Specials().GetSaveData());
    persistence->WriteSaveDataByType(gameState->Trinkets().GetSaveData());
    persistence->WriteSaveDataByType(gameState->Quests().GetSaveData());
    persistence->WriteSaveDataByType(gameState->MapProgress().GetSaveData());
    persistence->WriteSaveDataByType(gameState->Arena().GetSaveData());
    if (const RoguelikeRunner* roguelike = gameState->Roguelike())
        persistence->WriteSaveDataByType(roguelike->GetSaveData());
}

void VelmoraPersistenceOperationsRunner::PerformPersistenceLoad() {
    const Ref<PersistenceManager> persistence = Persistence();
    persistence->BeginLoad();
    try {
        ReadBlocks();
    } catch (...) {
        // Closes the reader on the failure path as well. Objects that were loaded before the
        // failure keep the data they were given.
        persistence->FinishLoad();
        throw;
    }
    persistence->FinishLoad();
}

// Reads and applies one record at a time. Apart from the arena's, a record that is missing throws
// and ends the load.
void VelmoraPersistenceOperationsRunner::ReadBlocks() {
    const Ref<PersistenceManager> persistence = Persistence();
    const Ref<VelmoraGameStateManager> gameState = GameState();
    ApplySceneData(persistence->ReadSaveData<VelmoraSaveSceneData>());
    Common::DialogueManager::Instance()->LoadSaveData(persistence->ReadSaveData<Common::DialogueSaveData>());
    Common::BlackboardManager::Instance()->LoadSaveData(
        persistence->ReadSaveData<Common::BlackboardManager::SaveData>());
    // Inventories, specials and trinkets all resolve their ids against this one table, so it is
    // checked once, ahead of the first of them.
    const Common::InventoryItemRefs& items = Table(refs_.items, "items");
    gameState->Inventories().LoadSaveData(persistence->ReadSaveData<Common::InventorySet::SaveData>(), items);
    gameState->Economy().LoadSaveData(persistence->ReadSaveData<VelmoraEconomy::SaveData>(),
                                      Table(refs_.currencies, "currencies"));
    gameState->Upgrades().LoadSaveData(persistence->ReadSaveData<PlayerUpgrades::SaveData>(),
                                       Table(refs_.actions, "actions"));
    gameState->Teas().LoadSaveData(persistence->ReadSaveData<TeaWardrobe::SaveData>(), Table(refs_.tea, "tea"));
    gameState->Specials().LoadSaveData(persistence->ReadSaveData<SpecialsWardrobe::SaveData>(), items);
    gameState->Trinkets().LoadSaveData(persistence->ReadSaveData<TrinketWardrobe::SaveData>(), items);
    gameState->Quests().LoadSaveData(persistence->ReadSaveData<Common::QuestRunner::SaveData>(),
                                     Table(refs_.questAssets, "questAssets"));
    gameState->MapProgress().LoadSaveData(persistence->ReadSaveData<VelmoraMapProgress::SaveData>());
    // Mirrors the test in WriteBlocks: with a runner present the record is required, and a slot
    // written without one throws here.
    if (RoguelikeRunner* roguelike = gameState->Roguelike())
        roguelike->LoadSaveData(persistence->ReadSaveData<RoguelikeRunner::SaveData>());
    // Looks for the key first because ReadSaveData throws when it is absent. A slot without this
    // record still loads, and the arena object is left as it was.
    if (!persistence->HasSaveData(ArenaProgress::SaveData::RecordKey))
        Log::Warning("Did not Find Arena Save Data in Save. Ignoring");
    else
        gameState->Arena().LoadSaveData(persistence->ReadSaveData<ArenaProgress::SaveData>());
}

// Reads the active slot's summary, so the slot must be chosen first. PerformSave does not move
// either value: each save of the session measures from the same start, and no stretch is counted
// twice.
void VelmoraPersistenceOperationsRunner::OnGameplaySessionStarted() {
    startClockTime_ = Time::Now();
    previousPlayedTime_ = Persistence()->GetCurrentSaveSlotInfo().playedTime;
}

// Complete and Notified both count as seen. An index past the table's end gives an empty record,
// hence false.
bool VelmoraPersistenceOperationsRunner::HasSeenEnding() const {
    return Persistence()->GetCurrentSaveSlotInfo().endingStatus != VelmoraSaveSlotInfo::EndingStatus::NotComplete;
}

// The braces fill the checkpoint first and the scene second, the reverse of the argument order of
// SetSavedScene.
VelmoraSaveSceneData VelmoraPersistenceOperationsRunner::GenerateSceneData() const {
    if (InRoguelikeMode())
        return {std::nullopt, GameState()->RoguelikeStartingScene()};
    const Ref<Common::MonoSceneManager> sceneManager = Common::MonoSceneManager::Instance();
    return {sceneManager->CheckpointId(), sceneManager->CheckpointSceneId()};
}

void VelmoraPersistenceOperationsRunner::ApplySceneData(const VelmoraSaveSceneData& data) const {
    // The respawn that follows the load goes there.
    Common::MonoSceneManager::Instance()->SetSavedScene(data.savedScene.value_or(""),
                                                        data.savedCheckpoint.value_or(""));
}

// Starts from a default record instead of a copy of the old one, so a field that is not set here
// falls back to its default at every save.
VelmoraSaveSlotInfo VelmoraPersistenceOperationsRunner::GenerateSaveSlotInfo() const {
    const Ref<PersistenceManager> persistence = Persistence();
    const VelmoraSaveSlotInfo current = persistence->GetCurrentSaveSlotInfo();
    VelmoraSaveSlotInfo info;
    info.slotIndex = persistence->GetActiveSaveSlotIndex();
    info.hasSave = true;
    // Whole seconds of wall-clock time, so two saves within the same second can carry equal
    // stamps.
    info.timestamp = std::chrono::duration_cast<std::chrono::seconds>(Time::Date().time_since_epoch()).count();
    // With 600 seconds already on the slot, a start at 50 and a save at 170, this gives 600 + (170
    // - 50) = 720.
    info.playedTime = previousPlayedTime_ + (Time::Now() - startClockTime_);
    info.currentScene = Scenes::CurrentName();
    const VelmoraEconomy& economy = GameState()->Economy();
    info.varodi = economy.VarodiWallet().Balance();
    info.skillPoints = economy.SkillPointWallet().Balance();
    const PlayerUpgrades& upgrades = GameState()->Upgrades();
    info.statsHealth = upgrades.HealthIncreases();
    info.statsStamina = upgrades.StaminaIncreases();
    info.statsMana = upgrades.ManaIncreases();
    // Carried over from the old record; otherwise each save would set a reached or announced
    // ending back to NotComplete.
    info.endingStatus = current.endingStatus;
    info.gameMode = persistence->ActiveGameMode().value_or(VelmoraGameMode::Regular);
    const RoguelikeRunner* roguelike = GameState()->Roguelike();
    // Regular mode stores 0. Roguelike mode stores the runner's highest tier or, without a runner,
    // -2, because 0 would there read as tier 0 won.
    info.roguelikeData.maxDefeatedChallenge =
        InRoguelikeMode() ? (roguelike ? roguelike->GetSaveData().challenges.maxDefeatedTier : NoRunWon) : 0;
    info.difficultySetting = GameState()->ActiveDifficulty();
    return info;
}

} // namespace Velmora::Game

namespace Velmora {

using Game::VelmoraSaveSceneData;

// The quoted names are given separately from the members, so renaming a member in C++ does not
// change them.
VELMORA_TYPE(VelmoraSaveSceneData) {
    type.Field("savedCheckpoint", &VelmoraSaveSceneData::savedCheckpoint);
    type.Field("savedScene", &VelmoraSaveSceneData::savedScene);
}

} // namespace Velmora

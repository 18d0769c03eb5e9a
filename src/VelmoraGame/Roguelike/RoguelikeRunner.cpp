/*
 * Drives a roguelike session from the start of a run to its result and on to the next run. A run
 * is prepared by clearing the last result and readying the challenge tiers and the path, and then
 * the progression changes scenes. Death or victory leads to ShowResult, whose popup hands the
 * player's choice to OnResultShown, and that picks a fresh run or the hub. Both ways wipe the
 * run's state first but keep the challenge status and the last result.
 */
#include "VelmoraGame/Roguelike/RoguelikeRunner.h"

#include "Common/Blackboards/BlackboardManager.h"
#include "Common/ItemSystem/Inventory.h"
#include "Common/SceneStructure/MonoSceneManager.h"
#include "Engine/Content/Type.h"
#include "RilletTools/Common/Wait.h"
#include "VelmoraGame/Economy/VelmoraEconomy.h"
#include "VelmoraGame/Effects/EffectRunner.h"
#include "VelmoraGame/Persistence/PersistenceManager.h"
#include "VelmoraGame/Roguelike/RoguelikeResultPopup.h"
#include "VelmoraGame/Roguelike/TableEncounterPreset.h"
#include "VelmoraGame/UI/FadeOutOverlay.h"
#include "VelmoraGame/VelmoraGameStateManager.h"

namespace Velmora::Game {

// Both arguments are kept as references, so the game state and the settings must outlive the
// runner.
RoguelikeRunner::RoguelikeRunner(VelmoraGameStateManager& gameState, const RoguelikeRunnerSettings& configs)
    : gameState_(gameState), configs_(configs), progression_(configs.roomProgressionSettings),
      challenges_(configs.challenges), tutorial_(configs.tutorialSettings) {}

RoguelikeRunner* RoguelikeRunner::Instance() {
    if (PersistenceManager::Instance()->ActiveGameMode() != VelmoraGameMode::Roguelike)
        return nullptr;
    return VelmoraGameStateManager::Instance()->Roguelike();
}

void RoguelikeRunner::PrepareRun() {
    lastResult_.reset();
    challenges_.OnRunPrepare(gameState_.Effects());
    progression_.PrepareRun();
}

void RoguelikeRunner::StartRun() {
    PrepareRun();
    // GoToNextRoomScene is not told which option to take, so the selection has to be set before
    // the call.
    progression_.PathOptionSelection = 0;
    progression_.GoToNextRoomScene({});
}

void RoguelikeRunner::OnPlayerDead() {
    // A death in the tutorial only respawns the player: no result is recorded and no popup opens.
    if (tutorial_.IsTutorialActive()) {
        tutorial_.Respawn();
        return;
    }
    ShowResult(false, {&gameState_, [](RoguelikeResultShownArgs args) { Instance()->OnResultShown(args); }});
}

void RoguelikeRunner::OnVictory() {
    ShowResult(true, {&gameState_, [](RoguelikeResultShownArgs args) { Instance()->OnResultShown(args); }});
}

void RoguelikeRunner::ShowResult(bool wasVictory, Callback<RoguelikeResultShownArgs> callback) {
    const RoguelikeChallengesStatus::State& state = challenges_.GetSaveData();
    // The tier comparison is strict: a win at tier 3 with 2 as the highest defeated tier counts as
    // new, while winning tier 2 again, or losing at tier 3, does not.
    lastResult_ = RoguelikeResult(wasVictory, progression_.LastEnteredFloorIndex(), state.activeTier,
                                  wasVictory && state.activeTier > state.maxDefeatedTier);
    const Ref<RoguelikeResultPopup> popup = Common::Popup::Spawn<RoguelikeResultPopup>();
    popup->Setup(*lastResult_);
    // The callback is captured by value because the popup closes after this method has returned.
    popup->ResultClosed.Subscribe(&gameState_, [callback](RoguelikeResultShownArgs args) { callback(args); });
    if (wasVictory)
        challenges_.OnVictory();
}

void RoguelikeRunner::OnResultShown(RoguelikeResultShownArgs args) {
    if (args.RequestedRestart)
        ResetToNewRun();
    else
        ResetToHub();
}

// Leaves lastResult_ alone, so the hub can still read it until OnResultShownInHub or the next
// PrepareRun clears it.
void RoguelikeRunner::PerformStateReset() {
    gameState_.Inventories().Reset();
    gameState_.Economy().Reset();
    gameState_.Specials().Reset();
    gameState_.Teas().Reset();
    gameState_.Upgrades().Reset();
    gameState_.Trinkets().Reset();
    gameState_.Effects().Reset();
    progression_.Reset();
    Common::BlackboardManager::Instance()->OnProgressLost();
}

void RoguelikeRunner::ResetToHub() {
    PerformStateReset();
    Common::MonoSceneManager::Instance()->SkipToScene(configs_.HubScene);
    gameState_.PerformPersistenceSave();
}

// The save comes after the wipe but before PrepareRun, so it is made while lastResult_ still holds
// the finished run.
void RoguelikeRunner::ResetToNewRun() {
    PerformStateReset();
    gameState_.PerformPersistenceSave();
    PrepareRun();
    progression_.PathOptionSelection = 0;
    progression_.DoRetryRespawn();
}

// A record without a last result also clears the one held here.
void RoguelikeRunner::LoadSaveData(const SaveData& record) {
    challenges_.LoadSaveData(record.challenges);
    lastResult_ = record.lastResult;
}

void RoguelikeRunner::SetupForRoomFromEditor(int skips) {
    PrepareRun();
    // The bound is inclusive: skips 0 moves on once, into the first room, and skips 2 moves three
    // times.
    for (int i = 0; i <= skips; ++i)
        progression_.MoveStateToNextRoom();
}

void FadeOutAndStartRun() {
    // Pausing stays off from the fade until the first room has started: a pause menu over black would hold the run.
    const Callback<> start(FadeOutOverlay::Instance().Get(), [] {
        // The runner is looked up when the fade calls back, and no run starts if the session is
        // not a roguelike one by then.
        if (RoguelikeRunner* runner = RoguelikeRunner::Instance())
            runner->StartRun();
    });
    RilletTools::Wait::OneFrameThenDo({FadeOutOverlay::Instance().Get(),
                                       [start] { FadeOutOverlay::Instance()->FadeShow(start, std::nullopt, true); }});
}

} // namespace Velmora::Game

namespace Velmora {

using namespace Game;

VELMORA_TYPE(RoguelikeStartingState) {}

VELMORA_TYPE(RoguelikeRunnerSettings, Asset) {
    type.Field("HubScene", &RoguelikeRunnerSettings::HubScene);
    type.Field("tutorialSettings", &RoguelikeRunnerSettings::tutorialSettings);
    type.Field("roomProgressionSettings", &RoguelikeRunnerSettings::roomProgressionSettings);
    type.Field("startingState", &RoguelikeRunnerSettings::startingState);
    type.Field("defaultEnemyTable", &RoguelikeRunnerSettings::defaultEnemyTable);
    type.Field("challenges", &RoguelikeRunnerSettings::challenges);
}

VELMORA_TYPE(RoguelikeResult) {
    type.Field("WasVictory", &RoguelikeResult::WasVictory);
    type.Field("Floor", &RoguelikeResult::Floor);
    type.Field("ChallengeLevel", &RoguelikeResult::ChallengeLevel);
    type.Field("ClearedNewChallenge", &RoguelikeResult::ClearedNewChallenge);
}

// A new saved value needs a field here as well as in the struct, GetSaveData and LoadSaveData.
VELMORA_TYPE(RoguelikeRunner::SaveData) {
    type.Field("challenges", &RoguelikeRunner::SaveData::challenges);
    type.Field("lastResult", &RoguelikeRunner::SaveData::lastResult);
}

} // namespace Velmora

/*
 * Carries a start request from the title to a running session. OnTriggered decides whether the
 * start may go ahead or needs a difficulty first, then exit animation, fade and StartGame follow
 * one another as callbacks. StartGame picks the slot by mode, and either loads it or spawns into a
 * starting scene. The slot choice is kept in loadSlot and in the persistence manager's active
 * index, which must be set before LoadCurrentSlot runs.
 */
#include "VelmoraGame/MainMenu/GameStarterTrigger.h"

#include "Common/Blackboards/BlackboardVariables.h"
#include "Common/SceneStructure/MonoSceneManager.h"
#include "Common/Session/SessionManager.h"
#include "Common/UI/GenericConfirmationPopup.h"
#include "Common/UI/PopupManager.h"
#include "Engine/Content/Type.h"
#include "VelmoraGame/MainMenu/GameModeSelectPopup.h"
#include "VelmoraGame/MainMenu/MainMenuScene.h"
#include "VelmoraGame/Persistence/PersistenceManager.h"
#include "VelmoraGame/UI/FadeOutOverlay.h"
#include "VelmoraGame/VelmoraGameStateManager.h"
#include "VelmoraGame/VelmoraGlobalVarRefs.h"

namespace Velmora::Game {

namespace {
constexpr std::string_view SkipIntroTitle = "[DEBUG] - Skip Intro?";
constexpr std::string_view SkipIntroText = "Confirm to Skip Intro or cancel to run it normally";

// Reads the default value, not the current Value(); a missing variable counts as off.
bool AuthoredOn(const Common::BoolVariable* variable) {
    return variable && variable->defaultValue;
}
} // namespace

// OnTriggered and everything after it use the cached manager without a null check, so this has to
// run first.
void GameStarterTrigger::OnAwake() {
    persistenceManager = PersistenceManager::Instance();
    roguelikeUpdateDisabledVar =
        &VelmoraGlobalVarRefs::Instance()->GetVar<Common::BoolVariable>(VelmoraGlobalVarRefs::RoguelikeDisabled);
}

void GameStarterTrigger::OnTriggered() {
    // Without a save there is nothing to continue: the menu stays as it is rather than fading to black.
    if (mode == Mode::Continue && !persistenceManager->GetLatestSaveSlot())
        return;
    const bool roguelikeDisabled = roguelikeUpdateDisabledVar && roguelikeUpdateDisabledVar->Value();
    // All four conditions are needed for the question. Slot 2 without a save in Regular mode asks;
    // the same slot with a save, or in Roguelike mode, goes straight to the exit. With the
    // roguelike update disabled an empty slot also starts without asking.
    if (mode == Mode::Load && !roguelikeDisabled && !persistenceManager->GetSaveSlotInfo(slotIndex).hasSave &&
        persistenceManager->ActiveGameMode() == VelmoraGameMode::Regular) {
        const auto popup = Common::PopupManager::Instance()->SpawnPopup<DifficultySettingSelectPopup>();
        popup->Choose({this, &GameStarterTrigger::OnDifficultyChosen});
        return;
    }
    ExitAndStartGame();
}

void GameStarterTrigger::OnDifficultyChosen(VelmoraDifficultySetting difficulty) {
    // The difficulty is not kept in this trigger, so it is written to the slot now, before the
    // animation and fade lead to StartGame.
    persistenceManager->CreateNewSaveSlot(slotIndex, difficulty);
    ExitAndStartGame();
}

void GameStarterTrigger::ExitAndStartGame() {
    // Outside the title scene there is no exit animation to wait for, so the fade starts at once.
    if (const Ref<MainMenuScene> title = Common::MonoScene::GetCurrentAs<MainMenuScene>())
        title->RunExitAnimation({this, &GameStarterTrigger::StartTransition});
    else
        StartTransition();
}

void GameStarterTrigger::StartTransition() {
    FadeOutOverlay::Instance()->FadeShow({this, &GameStarterTrigger::StartGame}, std::nullopt, true);
}

void GameStarterTrigger::StartGame() {
    switch (mode) {
    case Mode::NewGame:
        // The free slot becomes the active one before the session starts. This mode calls NewGame
        // directly, so the demo and debug flags have no say in it.
        persistenceManager->SetActiveSaveSlotIndex(persistenceManager->GetNextSaveSlot());
        NewGame();
        break;
    case Mode::Load:
        loadSlot = slotIndex;
        persistenceManager->SetActiveSaveSlotIndex(slotIndex);
        LoadCurrentSlot();
        break;
    case Mode::Continue:
        // The newest slot that has a save, and its own record decides; without one there is nothing to continue.
        if (const std::optional<std::int32_t> latest = persistenceManager->GetLatestSaveSlot()) {
            loadSlot = *latest;
            persistenceManager->SetActiveSaveSlotIndex(*latest);
            LoadCurrentSlot();
        }
        break;
    case Mode::Roguelike:
        // A roguelike slot with progress is loaded, so that the next save does not overwrite it.
        loadSlot = persistenceManager->GetActiveSaveSlotIndex();
        if (persistenceManager->GetSaveSlotInfo(loadSlot).hasSave)
            LoadCurrentSlot();
        else
            NewGameRoguelike();
        break;
    }
}

// Loads loadSlot if it has a save, otherwise starts a new game that fits the mode and flags.
void GameStarterTrigger::LoadCurrentSlot() {
    if (persistenceManager->GetSaveSlotInfo(loadSlot).hasSave) {
        // The session is started first, the save is loaded into it, and only then is the player
        // respawned.
        Common::SessionManager::Instance()->StartSession();
        VelmoraGameStateManager::Instance()->PerformLoad();
        Common::MonoSceneManager::Instance()->Respawn();
        return;
    }
    // The order sets the priority: Roguelike mode wins over both flags, and demo wins over debug.
    // With both flags on in Regular mode, the intro is skipped without a question.
    if (persistenceManager->ActiveGameMode() == VelmoraGameMode::Roguelike)
        NewGameRoguelike();
    else if (CheckDemoFlowEnabled())
        NewGameWithIntroSkip();
    else if (CheckDebugEnabled())
        NewGameDebugFlow();
    else
        NewGame();
}

// Shared by the new-game paths, so each of them starts the session before it enters its scene.
void GameStarterTrigger::SpawnAt(const std::string& scene) {
    Common::SessionManager::Instance()->StartSession();
    Common::MonoSceneManager::Instance()->SpawnAt(scene);
}

void GameStarterTrigger::NewGame() {
    SpawnAt(VelmoraGameStateManager::Instance()->DefaultStartingScene());
}

void GameStarterTrigger::NewGameRoguelike() {
    SpawnAt(VelmoraGameStateManager::Instance()->RoguelikeStartingScene());
}

// Reached from the demo flow without a question and from the debug flow after a yes.
void GameStarterTrigger::NewGameWithIntroSkip() {
    SpawnAt(VelmoraGameStateManager::Instance()->DebugStartingScene());
}

// Nothing starts here yet: the session begins in OnSkipIntroAnswered, and either answer starts a
// game.
void GameStarterTrigger::NewGameDebugFlow() {
    const auto popup = Common::PopupManager::Instance()->SpawnPopup<Common::GenericConfirmationPopup>();
    popup->Setup(std::string(SkipIntroTitle), std::string(SkipIntroText),
                 {this, &GameStarterTrigger::OnSkipIntroAnswered});
}

void GameStarterTrigger::OnSkipIntroAnswered(bool yes) {
    if (yes)
        NewGameWithIntroSkip();
    else
        NewGame();
}

bool GameStarterTrigger::CheckDemoFlowEnabled() const {
    return AuthoredOn(demoFlowEnabledVar);
}

bool GameStarterTrigger::CheckDebugEnabled() const {
    return AuthoredOn(debugEnabledVar);
}

} // namespace Velmora::Game

namespace Velmora {
using Game::GameStarterTrigger;
using RilletTools::MonoTrigger;

// The slot to load and the cached manager and variable are not described, as they are filled in at
// run time.
VELMORA_TYPE(GameStarterTrigger, MonoTrigger) {
    type.Field("mode", &GameStarterTrigger::mode);
    type.Field("slotIndex", &GameStarterTrigger::slotIndex);
    type.Field("debugEnabledVar", &GameStarterTrigger::debugEnabledVar);
    type.Field("demoFlowEnabledVar", &GameStarterTrigger::demoFlowEnabledVar);
}
} // namespace Velmora

/*
 * Carries one arena fight from scene load to its end. OnAwake notes the tea slots, Start
 * subscribes to the player and the encounters, and a frame later an encounter is run. A win or a
 * shown death goes into the session's arena progress at once; after a fade-out the teas are put
 * back and the player respawns, on a loss once the checkpoint popup has closed. OnDestroy deals
 * with a fight left undecided, which it tells by encounterFinished_ and playerDied_.
 */
#include "VelmoraGame/Arena/ArenaEncountersRunner.h"

#include "Common/SceneStructure/MonoSceneManager.h"
#include "Common/UI/Popup.h"
#include "Engine/Content/Type.h"
#include "Engine/Core/Errors.h"
#include "Engine/Core/Scenes.h"
#include "VelmoraGame/Arena/ArenaProgress.h"
#include "VelmoraGame/Encounters/Encounter.h"
#include "VelmoraGame/IngameScene.h"
#include "VelmoraGame/PlayerItems/TeaWardrobe.h"
#include "VelmoraGame/PlayerLogic/PlayerCharacter.h"
#include "VelmoraGame/PlayerLogic/PlayerController.h"
#include "VelmoraGame/UI/CheckpointPopup.h"
#include "VelmoraGame/VelmoraGameStateManager.h"
#include "VelmoraGame/VelmoraUtils.h"

namespace Velmora::Game {

void ArenaEncountersRunner::OnAwake() {
    session_ = VelmoraGameStateManager::Instance();
    encounters_ = Scenes::FindAll<Encounter>(Inactive::Include);
    // Taken before the encounter starts, so that RestoreTeas can put back what the fight uses up.
    preBattleTeaStates_ = session_->Teas().GetSlotStates();
    // The game has no authoring editor to run an arena scene in without a fight.
    debugModeOn_ = false;
}

void ArenaEncountersRunner::Start() {
    scene_ = Common::MonoScene::GetCurrentAs<IngameScene>();
    player_ = Common::GetSceneComponent<PlayerCharacter>();
    if (!debugModeOn_) {
        // The runner respawns the player itself, after the fade and the popup; an automatic
        // respawn would cut in ahead of them.
        if (scene_)
            scene_->autoRespawn = false;
        if (player_)
            player_->Impl().DeathShown.Subscribe(this, &ArenaEncountersRunner::OnDeathShown);
        // Tells OnDestroy that the fight was decided by a death, so that it is not recorded as
        // canceled too.
        if (player_)
            player_->Impl().Died.Subscribe(this, [this] { playerDied_ = true; });
        // Inactive encounters were collected as well, so one that is enabled later already reports
        // here.
        for (const Ref<Encounter>& encounter : encounters_) {
            encounter->EndingComplete.Subscribe(this, &ArenaEncountersRunner::OnWin);
            encounter->CombatStarted.Subscribe(this, &ArenaEncountersRunner::OnCombatStarted);
            encounter->WaveFinished.Subscribe(this, &ArenaEncountersRunner::OnWaveFinished);
            encounter->EndingStarted.Subscribe(this, &ArenaEncountersRunner::OnEndingStarted);
        }
    }
    StartRoutine(StartFirstEncounter());
}

Routine ArenaEncountersRunner::StartFirstEncounter() {
    co_await NextFrame();
    for (const Ref<Encounter>& encounter : encounters_) {
        // The first encounter that is active and enabled is run and the rest are left alone; a
        // scene without one throws.
        if (encounter && encounter->IsActiveAndEnabled()) {
            encounter->TryRun();
            co_return;
        }
    }
    throw MissingObjectError("The arena scene has no active encounter to fight");
}

// Waves count from 0: index 0 raises finishedWave1, index 1 raises finishedWave2, and a third
// wave, index 2, raises nothing.
void ArenaEncountersRunner::OnWaveFinished(int index) {
    if (index == 0)
        finishedWave1.Invoke();
    else if (index == 1)
        finishedWave2.Invoke();
}

void ArenaEncountersRunner::OnWin(Ref<Encounter>) {
    // From here on a death shown during the ending no longer counts as a loss, and leaving the
    // scene cancels nothing.
    encounterFinished_ = true;
    session_->Arena().OnArenaFightBeat();
    VelmoraUtils::DoDefaultFadeoutTransition(Callback<>(this, [this] {
        RestoreTeas();
        Common::MonoSceneManager::Instance()->RespawnWithoutLoss();
    }));
}

void ArenaEncountersRunner::OnDeathShown() {
    if (encounterFinished_)
        return;
    session_->Arena().OnArenaFightLost();
    VelmoraUtils::DoDefaultFadeoutTransition(Callback<>(this, &ArenaEncountersRunner::OnLossFadedOut));
}

void ArenaEncountersRunner::OnLossFadedOut() {
    // The teas go back before the popup opens, because a retry picked there skips the respawn
    // below and OnDestroy returns early after a death.
    RestoreTeas();
    const Ref<CheckpointPopup> popup = Common::Popup::Spawn<CheckpointPopup>();
    popup->Closed.Subscribe(this, &ArenaEncountersRunner::OnCheckpointPopupClosed);
}

void ArenaEncountersRunner::OnCheckpointPopupClosed() {
    // A retry picked in the menu has made its fight active and is on its way there.
    if (session_->Arena().ActiveFight())
        return;
    Common::MonoSceneManager::Instance()->RespawnWithoutLoss();
}

void ArenaEncountersRunner::RestoreTeas() const {
    session_->Teas().OverrideSlotsState(preBattleTeaStates_);
}

// Handles a fight left before a win or a death, for example by leaving the scene midway: the teas
// are given back and the fight is canceled. A retry gives back the teas too but keeps the fight,
// since it is about to be fought again.
void ArenaEncountersRunner::OnDestroy() {
    // A session already gone has nothing left to record the fight in.
    if (encounterFinished_ || playerDied_ || !session_)
        return;
    RestoreTeas();
    if (!retryTriggered_)
        session_->Arena().OnArenaFightCanceled();
}

} // namespace Velmora::Game

namespace Velmora {

using Game::ArenaEncountersRunner;

VELMORA_TYPE(ArenaEncountersRunner, Common::SceneComponent) {
    type.Field("started", &ArenaEncountersRunner::started);
    type.Field("finishedWave1", &ArenaEncountersRunner::finishedWave1);
    type.Field("finishedWave2", &ArenaEncountersRunner::finishedWave2);
    type.Field("finished", &ArenaEncountersRunner::finished);
}

} // namespace Velmora

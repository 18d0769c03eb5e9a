/*
 * Runs a gameplay scene from setup to exit. OnInitialize makes sure a game mode and session exist,
 * OnEarlyStart prepares a roguelike room, and Start connects the player, wakes the services,
 * places the player and fades in. The player's Died event is passed on as PlayerDefeated, while
 * DeathShown leads to the respawn. Both exits go through the default fade-out and change scenes in
 * its callback.
 */
#include "VelmoraGame/IngameScene.h"

#include "Common/ApplicationFocus/ApplicationCallbacksManager.h"
#include "Common/Rendering/ShaderPassesManager.h"
#include "Common/SceneStructure/MonoSceneManager.h"
#include "Common/Session/SessionManager.h"
#include "Common/UI/Focus/FocusManager.h"
#include "Common/UI/PopupManager.h"
#include "Engine/Content/Type.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Scenes.h"
#include "RilletTools/Common/Wait.h"
#include "RilletTools/Interactables/MonoTrigger.h"
#include "VelmoraGame/Combat/CombatManager.h"
#include "VelmoraGame/Encounters/Encounter.h"
#include "VelmoraGame/Persistence/PersistenceManager.h"
#include "VelmoraGame/PlayerLogic/PlayerCharacter.h"
#include "VelmoraGame/Roguelike/RoguelikeRoomFlow.h"
#include "VelmoraGame/Roguelike/RoguelikeRunner.h"
#include "VelmoraGame/Roguelike/RoomModifiers.h"
#include "VelmoraGame/UI/FadeOutOverlay.h"
#include "VelmoraGame/UI/Notifications/NotificationManager.h"
#include "VelmoraGame/VelmoraGameStateManager.h"
#include "VelmoraGame/VelmoraUtils.h"

namespace Velmora::Game {

using Common::MonoSceneManager;

void IngameScene::OnInitialize() {
    const Ref<PersistenceManager> persistence = PersistenceManager::Instance();
    // An active mode means a session was set up before this scene, and it must not be replaced.
    if (persistence->ActiveGameMode())
        return;
    // Started on its own, without the title: a session of the scene's own kind.
    persistence->SetGameMode(isRoguelike ? VelmoraGameMode::Roguelike : VelmoraGameMode::Regular);
    // The mode is chosen before the session starts, and the roguelike runner is used only
    // afterwards because it depends on a roguelike session.
    Common::SessionManager::Instance()->StartSession();
    if (!isRoguelike)
        return;
    if (const Ref<RoguelikeRoomFlow> flow = Scenes::FindFirst<RoguelikeRoomFlow>(Inactive::Include)) {
        // The room is set up with 1 for an active encounter and with 0 for an inactive or missing
        // one.
        const bool activeEncounter = flow->encounter && flow->encounter->GetObject().IsActive();
        RoguelikeRunner::Instance()->SetupForRoomFromEditor(activeEncounter ? 1 : 0);
    }
}

void IngameScene::OnEarlyStart() {
    if (!isRoguelike)
        return;
    RoguelikeRunner* runner = RoguelikeRunner::Instance();
    if (!runner)
        throw InvalidOperationError("A roguelike room scene needs a roguelike session");
    RoomBehavioursSetup(runner->ProgressionStatus().ActiveRoom(), *this).Run();
}

void IngameScene::Start() {
    // The lookup replaces any value the player field had. A scene without a player is allowed, so
    // later uses check for it.
    player = GetSceneComponent<PlayerCharacter>();
    if (player) {
        player->Impl().Died.Subscribe(this, &IngameScene::OnPlayerDied);
        player->Impl().DeathShown.Subscribe(this, &IngameScene::OnDeathShown);
    }
    WakeServices();
    VelmoraGameStateManager::Instance()->MapProgress().OnSceneVisited();
    Log::Info("Scene.Start called");
    // Placement comes before the fade, so the player is moved while a shown overlay still covers
    // the scene.
    PlacePlayer();
    FadeIn();
}

void IngameScene::OnDestroy() {
    if (player) {
        player->Impl().Died.Unsubscribe(this, &IngameScene::OnPlayerDied);
        player->Impl().DeathShown.Unsubscribe(this, &IngameScene::OnDeathShown);
    }
}

void IngameScene::WakeServices() const {
    NotificationManager::PingInstance();
    Common::PopupManager::PingInstance();
    Common::FocusManager::PingInstance();
    CombatManager::PingInstance();
    Common::ApplicationCallbacksManager::PingInstance();
    Common::ShaderPassesManager::PingInstance();
}

void IngameScene::PlacePlayer() const {
    const Ref<MonoSceneManager> scenes = MonoSceneManager::Instance();
    if (!scenes->PortalEntrance.empty())
        return; // the entrance with that id places the player
    const Ref<Common::ICheckpoint> checkpoint = scenes->CheckpointInstance();
    // Without a checkpoint the player stays where the scene put them.
    if (!checkpoint) {
        Log::Info("IngameScene - Did NOT set player position because checkpoint missing");
        return;
    }
    if (!player)
        return;
    checkpoint->SpawnPlayer(Ref<SceneObject>(&player->GetObject()));
    Log::Info("IngameScene - Set player position to {}", player->PositionText());
}

// When the overlay is not shown, the player keeps control from the start.
void IngameScene::FadeIn() {
    if (!FadeOutOverlay::Instance()->IsShown())
        return;
    if (player) {
        // The flag records that this scene added a condition, so OnFadedIn removes exactly the one
        // it added.
        player->AddDisableControlCondition();
        holdsFadeCondition = true;
    }
    RilletTools::Wait::OneFrameThenDo({this, [this] {
                                           FadeOutOverlay::Instance()->FadeHide({this, &IngameScene::OnFadedIn});
                                       }});
}

void IngameScene::OnFadedIn() {
    if (holdsFadeCondition && player)
        player->RemoveDisableControlCondition();
    // Cleared even when the player is gone, so the condition cannot be removed a second time.
    holdsFadeCondition = false;
}

// With autoRespawn off nothing happens here, and something else has to call RunRespawn, which is
// also registered by name.
void IngameScene::OnDeathShown() {
    if (autoRespawn)
        RunRespawn();
}

void IngameScene::RunRespawn() {
    VelmoraUtils::DoDefaultFadeoutTransition({this, &IngameScene::OnRespawnFadedOut});
}

// The order sets the priority: an override wins even in a roguelike session, then the roguelike
// runner takes the death, and otherwise the scene manager respawns the player. The choice follows
// the active game mode, not the scene's isRoguelike flag.
void IngameScene::OnRespawnFadedOut() {
    if (respawnOverride) {
        respawnOverride->Fire();
        return;
    }
    if (PersistenceManager::Instance()->ActiveGameMode() == VelmoraGameMode::Roguelike) {
        RoguelikeRunner::Instance()->OnPlayerDead();
        return;
    }
    MonoSceneManager::Instance()->Respawn();
}

void IngameScene::GoToTitle() {
    // The manager is looked up when the fade-out ends, not when it starts.
    VelmoraUtils::DoDefaultFadeoutTransition({this, [] { MonoSceneManager::Instance()->GoToTitle(); }});
}

} // namespace Velmora::Game

namespace Velmora {
using Common::MonoScene;
using Game::IngameScene;

VELMORA_TYPE(IngameScene, MonoScene) {
    type.Field("autoRespawn", &IngameScene::autoRespawn);
    type.Field("isRoguelike", &IngameScene::isRoguelike);
    type.Field("respawnOverride", &IngameScene::respawnOverride);
    type.Field("player", &IngameScene::player);
    type.Field("sceneRefSets", &IngameScene::sceneRefSets);
    type.Field("PlayerDefeated", &IngameScene::PlayerDefeated);
    type.Method("RunRespawn", &IngameScene::RunRespawn);
    type.Method("GoToTitle", &IngameScene::GoToTitle);
}
} // namespace Velmora

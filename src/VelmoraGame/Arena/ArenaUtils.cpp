/*
 * Moves the game from the current scene into an arena fight's scene. GoToArenaScene() prepares the
 * current scene, then runs Transition() at once or hands it to the fade as its callback;
 * ArenaProgress changes only in Transition().
 */
#include "VelmoraGame/Arena/ArenaUtils.h"

#include "Common/SceneStructure/MonoScene.h"
#include "Common/SceneStructure/MonoSceneManager.h"
#include "VelmoraGame/Arena/ArenaEncountersRunner.h"
#include "VelmoraGame/Arena/ArenaFightAsset.h"
#include "VelmoraGame/PlayerLogic/PlayerCharacter.h"
#include "VelmoraGame/UI/FadeOutOverlay.h"
#include "VelmoraGame/VelmoraGameStateManager.h"
#include "VelmoraGame/VelmoraUtils.h"

namespace Velmora::Game::ArenaUtils {

namespace {

void Transition(const ArenaFightAsset& asset) {
    ArenaProgress& progress = VelmoraGameStateManager::Instance()->Arena();
    // Cancelling also clears the retry mark, so it has to come before the start, which sets both
    // again.
    if (progress.ActiveFight())
        progress.OnArenaFightCanceled();
    progress.OnArenaFightStart(asset);
    Common::MonoSceneManager::Instance()->SkipToScene(asset.targetScene);
}

} // namespace

void GoToArenaScene(const std::shared_ptr<ArenaProgress::ArenaFight>& arena) {
    if (!arena)
        return;
    // The callback captures the asset and not the fight, so it does not rely on the fight object
    // outliving the fade.
    const ArenaFightAsset* asset = &arena->Asset();
    if (const Ref<PlayerCharacter> player = Common::GetSceneComponent<PlayerCharacter>())
        player->AddDisableControlCondition();
    if (const Ref<ArenaEncountersRunner> runner = Common::GetSceneComponent<ArenaEncountersRunner>())
        runner->OnRetryTriggered();
    if (FadeOutOverlay::Instance()->IsShown()) {
        Transition(*asset);
        return;
    }
    const Ref<FadeOutOverlay> overlay = FadeOutOverlay::Instance();
    VelmoraUtils::DoDefaultFadeoutTransition(Callback<>(&*overlay, [asset] { Transition(*asset); }));
}

} // namespace Velmora::Game::ArenaUtils

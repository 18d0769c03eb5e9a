/*
 * Moves the session from scene to scene. The entries record a transition mode and end in
 * DoSceneTransition, whose coroutine shows a loading popup, polls the load once per frame and then
 * calls back. Meanwhile each scene unload empties the checkpoint map and disables pausing, until
 * the next root's FireSceneCreated lifts those disables. The touched checkpoint's id and scene
 * name outlive the unload, so a respawn can load that scene and CheckpointInstance can find the
 * checkpoint once it has registered again.
 */
#include "Common/SceneStructure/MonoSceneManager.h"

#include "Common/Blackboards/BlackboardManager.h"
#include "Common/SceneStructure/MonoScene.h"
#include "Common/TimeManipulation/PauseController.h"
#include "Common/UI/GenericConfirmationPopup.h"
#include "Common/Utils/ColorUtils.h"
#include "Common/Utils/StringExtensions.h"
#include "Engine/Content/Type.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Scenes.h"

namespace Velmora::Common {

namespace {

template <class... Args>
void RaiseIfHeard(const Event<Args...>& event, Args... args) {
    if (event.HasListeners())
        event.Invoke(args...);
}

} // namespace

void MonoSceneManager::Awake() {
    Scenes::Unloaded().Subscribe(this, &MonoSceneManager::OnSceneUnloaded);
    blackboardManager = BlackboardManager::Instance();
    ResetCheckpoints();
}

void MonoSceneManager::OnDestroy() {
    if (Engine::Exists())
        Scenes::Unloaded().Unsubscribe(this, &MonoSceneManager::OnSceneUnloaded);
}

void MonoSceneManager::SpawnAt(std::string targetScene, Callback<> callback) {
    LatestSceneTransition = SceneTransitionMode::None;
    PortalEntrance.clear();
    DoSceneTransition(std::move(targetScene), std::move(callback));
}

void MonoSceneManager::ExitToByPortal(std::string targetScene, Callback<> callback) {
    LatestSceneTransition = SceneTransitionMode::Portal;
    // Listeners run with the mode already set to Portal and before the load is started.
    RaiseIfHeard(WillExitSceneByPortal);
    DoSceneTransition(std::move(targetScene), std::move(callback));
}

void MonoSceneManager::SkipToScene(std::string scene, Callback<> callback) {
    LatestSceneTransition = SceneTransitionMode::Skip;
    PortalEntrance.clear();
    DoSceneTransition(std::move(scene), std::move(callback));
}

void MonoSceneManager::Respawn(Callback<> callback) {
    RespawnToScene(RespawnScene(), true, std::move(callback));
}

void MonoSceneManager::RespawnWithoutLoss(Callback<> callback) {
    RespawnToScene(RespawnScene(), false, std::move(callback));
}

void MonoSceneManager::RespawnToScene(std::string scene, bool clearProgress, Callback<> callback) {
    // The blackboards handle the loss before WillRespawn is raised, so its listeners see them
    // afterwards.
    if (clearProgress && blackboardManager)
        blackboardManager->OnProgressLost();
    LatestSceneTransition = SceneTransitionMode::Respawn;
    PortalEntrance.clear();
    RaiseIfHeard(WillRespawn);
    DoSceneTransition(std::move(scene), std::move(callback));
}

void MonoSceneManager::GoToTitle(Callback<> callback) {
    LatestSceneTransition = SceneTransitionMode::Respawn;
    // The 0 selects the int alternative of SceneRef, so the title is loaded by index and not by
    // name.
    DoSceneTransition(0, std::move(callback));
}

std::string MonoSceneManager::RespawnScene() const {
    // With "forest" touched and "cave" running this gives "forest"; with nothing touched it gives
    // "cave", which reloads the running scene.
    return checkpointSceneName ? *checkpointSceneName : Scenes::CurrentName();
}

Ref<ICheckpoint> MonoSceneManager::CheckpointInstance() const {
    if (!checkpointId)
        return {};
    // An id touched in another scene is not in the map, so the result is then an empty Ref.
    const Ref<ICheckpoint>* found = checkPointInstances.Find(*checkpointId);
    return found ? *found : Ref<ICheckpoint>();
}

void MonoSceneManager::RegisterCheckpointInstance(ICheckpoint& checkpoint) {
    const std::string id = checkpoint.Id();
    // Reloading a scene registers the same ids again, which passes only because OnSceneUnloaded
    // has emptied the map in between.
    if (checkPointInstances.Contains(id))
        throw ArgumentError("Two checkpoints of this scene have the id \"{}\"", id);
    checkPointInstances[id] = Ref<ICheckpoint>(checkpoint);
}

void MonoSceneManager::OnTouchedCheckpoint(ICheckpoint& checkpoint) {
    if (blackboardManager)
        blackboardManager->OnProgressSaved();
    // Id and scene name change together, as RespawnScene and CheckpointInstance each read one of
    // them, and before the event, so its listeners already read the new checkpoint.
    checkpointId = checkpoint.Id();
    checkpointSceneName = Scenes::CurrentName();
    RaiseIfHeard(CheckpointTouched, Ref<ICheckpoint>(checkpoint));
}

void MonoSceneManager::SetSavedScene(std::string sceneName, std::string savedCheckpoint) {
    checkpointSceneName = std::move(sceneName);
    checkpointId = std::move(savedCheckpoint);
}

void MonoSceneManager::FireSceneCreated(MonoScene& scene) {
    // Raised before the two fields below change: during the event CurrentScene() still gives the
    // previous root, and IsFirstScene() is still true for the session's first scene.
    RaiseIfHeard(SceneCreated, Ref<MonoScene>(scene));
    // Lifts the disables of the unloads since the last root, and no others: the first scene of a session had no unload
    // before it that this manager heard.
    for (; unloadDisables > 0; --unloadDisables)
        PauseController::Instance()->RemovePauseDisable();
    currentScene = scene;
    isFirstScene = false;
}

void MonoSceneManager::FireSceneStarted(MonoScene& scene) {
    RaiseIfHeard(SceneStarted, Ref<MonoScene>(scene));
}

void MonoSceneManager::DoSceneTransition(SceneRef scene, Callback<> callback) {
    loading = StartRoutine(SceneTransitionRoutine(std::move(scene), std::move(callback)));
}

void MonoSceneManager::OnSceneUnloaded() {
    PauseController::Instance()->AddPauseDisable();
    // Counts one per disable added, so that FireSceneCreated removes exactly as many: two unloads
    // before the next root make 2, and its loop runs twice.
    ++unloadDisables;
    ResetCheckpoints();
}

void MonoSceneManager::ResetCheckpoints() {
    checkPointInstances = {};
    Log::Info("Checkpoint instances reset");
}

// Both parameters are taken by value because the coroutine outlives the call that started it;
// references could dangle after the first co_await.
Routine MonoSceneManager::SceneTransitionRoutine(SceneRef sceneRef, Callback<> callback) {
    const Ref<LoadingScreenPopup> popup = Popup::Spawn<LoadingScreenPopup>(true);
    Log::Info("{}", WithColor("Starting Scene Change", ColorUtils::Magenta));
    const std::shared_ptr<const SceneLoad> load =
        std::visit([](const auto& scene) { return Scenes::Load(scene); }, sceneRef);
    while (!load->done) {
        // Tested on each pass, since the popup may go away while the load runs.
        if (popup)
            popup->SetProgress(load->progress);
        co_await NextFrame();
    }
    Log::Info("{}", WithColor("Finished Loading Scene", ColorUtils::Magenta));
    if (popup)
        popup->Close();
    callback();
}

} // namespace Velmora::Common

namespace Velmora {
using Common::MonoSceneManager;
using Common::SceneTransitionMode;

VELMORA_TYPE(MonoSceneManager, MonoBehaviour) {
    type.Field("LatestSceneTransition", &MonoSceneManager::LatestSceneTransition);
    type.Field("PortalEntrance", &MonoSceneManager::PortalEntrance);
}
} // namespace Velmora

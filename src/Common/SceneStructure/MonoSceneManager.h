#pragma once

#include "Basics/MonoSingleton.h"
#include "Common/SceneStructure/ICheckpoint.h"
#include "Engine/Core/OrderedMap.h"

#include <optional>
#include <variant>

namespace Velmora {
struct SceneLoad;
}

namespace Velmora::Common {

class BlackboardManager;
class LoadingScreenPopup;
class MonoScene;

/// How the last scene change was started.
enum class SceneTransitionMode { None = 0, Portal = 1, Respawn = 2, Skip = 3 };
VELMORA_ENUM(SceneTransitionMode, None, Portal, Respawn, Skip);

/// Every scene change of the session runs through here: an entry records how the scene was left, sets the pending
/// entrance, tells its listeners and starts the one loading routine, which shows the loading popup until the new
/// scene has started and then calls back:
///
///     MonoSceneManager::Instance()->ExitToByPortal("forest", {});
///
/// It also keeps the current scene's checkpoints and the touched one (which respawns and saves use), and keeps
/// pausing disabled from the unload of a scene to the creation of the next. Nothing refuses a second entry while a
/// load runs: callers guard themselves.
class MonoSceneManager : public Basics::MonoSingleton<MonoSceneManager> {
public:
    using SceneRef = std::variant<int, std::string>;

    SceneTransitionMode LatestSceneTransition = SceneTransitionMode::None;
    Event<Ref<MonoScene>> SceneStarted;
    Event<Ref<MonoScene>> SceneCreated;
    Event<> WillExitSceneByPortal;
    Event<> WillRespawn;
    Event<Ref<ICheckpoint>> CheckpointTouched;
    /// The id of the entrance where the player arrives in the next scene; empty for none.
    std::string PortalEntrance;

    // The entries. Each returns at once; the callback runs when the new scene has started.
    void SpawnAt(std::string targetScene, Callback<> callback = {});
    /// Keeps PortalEntrance, which the caller has set.
    void ExitToByPortal(std::string targetScene, Callback<> callback = {});
    void SkipToScene(std::string scene, Callback<> callback = {});
    /// To the touched checkpoint's scene, or the current one without; the Ephemeral board takes the Game board's.
    void Respawn(Callback<> callback = {});
    void RespawnWithoutLoss(Callback<> callback = {});
    void RespawnToScene(std::string scene, bool clearProgress, Callback<> callback = {});
    /// Loads the title scene, which resets the session: nothing after the load is left to call back.
    void GoToTitle(Callback<> callback = {});

    Ref<MonoScene> CurrentScene() const { return currentScene; }
    bool IsFirstScene() const { return isFirstScene; }
    const std::optional<std::string>& CheckpointSceneId() const { return checkpointSceneName; }
    const std::optional<std::string>& CheckpointId() const { return checkpointId; }
    /// The touched checkpoint when the current scene registered it.
    Ref<ICheckpoint> CheckpointInstance() const;
    /// Throws ArgumentError for a second checkpoint with the same id in one scene.
    void RegisterCheckpointInstance(ICheckpoint& checkpoint);
    void OnTouchedCheckpoint(ICheckpoint& checkpoint);
    /// Restores the touched checkpoint of a loaded save, before Respawn.
    void SetSavedScene(std::string sceneName, std::string savedCheckpoint);

    // The scene roots' reports.
    void FireSceneCreated(MonoScene& scene);
    void FireSceneStarted(MonoScene& scene);

    /// Starts the loading routine and does nothing else.
    void DoSceneTransition(SceneRef scene, Callback<> callback = {});
    /// Whether a load is under way.
    bool IsLoading() const { return loading.IsRunning(); }

private:
    VELMORA_DESCRIBED;

    Mode InstanceMode() const override { return Mode::GameSession; }
    void Awake() override;
    void OnDestroy() override;
    void OnSceneUnloaded();
    void ResetCheckpoints();
    std::string RespawnScene() const;

    Routine SceneTransitionRoutine(SceneRef sceneRef, Callback<> callback);

    Ref<MonoScene> currentScene;
    std::optional<std::string> checkpointSceneName;
    std::optional<std::string> checkpointId;
    OrderedMap<std::string, Ref<ICheckpoint>> checkPointInstances;
    bool isFirstScene = true;
    /// Pause disables added by unloads that no scene root has lifted yet.
    int unloadDisables = 0;
    Ref<BlackboardManager> blackboardManager;
    RoutineHandle loading;
};

} // namespace Velmora::Common

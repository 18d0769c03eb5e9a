/*
 * Runs a scene's start-up. SceneStarter forwards its own Awake and Start to the MonoScene beside
 * it, which makes itself current, runs its hooks and reports to MonoSceneManager. SceneComponents
 * then add themselves to the current root's list as they wake, which is why the starter must wake
 * first.
 */
#include "Common/SceneStructure/MonoScene.h"

#include "Common/SceneStructure/MonoSceneManager.h"
#include "Engine/Content/Type.h"
#include "Engine/Core/Engine.h"

namespace Velmora::Common {

namespace {
EngineLocal<Ref<MonoScene>> current;
}

Ref<MonoScene> MonoScene::Current() {
    return *current;
}

void MonoScene::RegisterSceneComponent(SceneComponent& component) {
    components.emplace_back(component);
}

void MonoScene::Initialize() {
    *current = Ref<MonoScene>(this);
    // Current() already returns this root in both hooks and in the SceneCreated listeners.
    BeforeInitialize();
    MonoSceneManager::Instance()->FireSceneCreated(*this);
    OnInitialize();
}

void MonoScene::StartScene() {
    OnEarlyStart();
    MonoSceneManager::Instance()->FireSceneStarted(*this);
}

void SceneComponent::Awake() {
    const Ref<MonoScene> root = MonoScene::Current();
    // Also taken when Current() still names the destroyed root of an earlier scene.
    if (!root)
        throw InvalidOperationError("{} woke with no scene root to register with: its scene needs a MonoScene "
                                    "with a SceneStarter",
                                    GetObject().Path());
    // Registering first lets OnAwake find this component and those that woke earlier through the
    // root.
    root->RegisterSceneComponent(*this);
    OnAwake();
}

Ref<MonoScene> SceneStarter::Root() const {
    const Ref<MonoScene> root = GetComponent<MonoScene>();
    if (!root)
        throw MissingObjectError("The scene starter {} has no MonoScene beside it", GetObject().Path());
    return root;
}

void SceneStarter::Awake() {
    Root()->Initialize();
}

void SceneStarter::Start() {
    Root()->StartScene();
}

} // namespace Velmora::Common

namespace Velmora {
using Common::MonoScene;
using Common::SceneComponent;
using Common::SceneStarter;

VELMORA_TYPE(MonoScene, MonoBehaviour) {}
VELMORA_TYPE(SceneComponent, MonoBehaviour) {}
VELMORA_TYPE(SceneStarter, MonoBehaviour) {}
} // namespace Velmora

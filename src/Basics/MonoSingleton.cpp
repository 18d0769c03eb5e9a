/*
 * Keeps the root objects that singletons live under, together with a reset counter that decides
 * whether an existing instance is still current. A build takes a host from NewHost, adds the
 * component and ends in Settle, which stamps the counter and moves the object under the root for
 * its mode. ResetsSession raises the counter, so scene and session instances with an older stamp
 * are rebuilt on their next use. Roots and counter share one EngineLocal value.
 */
#include "Basics/MonoSingleton.h"

#include "Engine/Content/Type.h"
#include "Engine/Core/Engine.h"
#include "Engine/Core/Errors.h"

namespace Velmora::Basics {

namespace {

constexpr std::string_view SceneRootName = "[SINGLETONS - SCENE]";
constexpr std::string_view GameRootName = "[SINGLETONS - GAME]";
constexpr std::string_view ApplicationRootName = "[SINGLETONS - APPLICATION]";

// What would be static: a new engine is a new run, with no roots and no resets.
struct Roots {
    int resetIndex = 0;
    Ref<SceneObject> scene;
    Ref<SceneObject> game;
    Ref<SceneObject> application;
};

EngineLocal<Roots> roots;

Ref<SceneObject> MakeRoot(std::string_view name, bool kept) {
    const Ref<SceneObject> root = SceneObject::Create(std::string(name));
    if (kept)
        root->KeepAcrossScenes();
    return root;
}

void DestroyRoot(Ref<SceneObject>& root) {
    if (root)
        root->Destroy();
    // Cleared by hand because the destroyed object lives on until the end of the frame. Otherwise
    // CheckParentsInitialized would still find a root here and new singletons would go under an
    // object about to vanish.
    root = {};
}

} // namespace

void MonoSingletonBase::ResetsSession() {
    Log::Info("SINGLETONS RESET");
    // An instance stamped 0 is stale as soon as this reads 1, whether or not its object is gone
    // yet. IsCurrent exempts Application mode from the comparison.
    ++roots->resetIndex;
    DestroyRoot(roots->scene);
    DestroyRoot(roots->game);
}

void MonoSingletonBase::CheckParentsInitialized() {
    Roots& all = *roots;
    if (!all.scene) {
        Log::Info("Created Singleton parent");
        all.scene = MakeRoot(SceneRootName, false);
    }
    if (!all.game)
        all.game = MakeRoot(GameRootName, true);
    if (!all.application)
        all.application = MakeRoot(ApplicationRootName, true);
}

int MonoSingletonBase::GlobalResetIndex() {
    return roots->resetIndex;
}

Ref<SceneObject> MonoSingletonBase::SceneSingletonsParent() {
    return roots->scene;
}
Ref<SceneObject> MonoSingletonBase::GameSessionSingletonsParent() {
    return roots->game;
}
Ref<SceneObject> MonoSingletonBase::ApplicationSingletonsParent() {
    return roots->application;
}
void MonoSingletonBase::SetSceneSingletonsParent(Ref<SceneObject> root) {
    roots->scene = root;
}
void MonoSingletonBase::SetGameSessionSingletonsParent(Ref<SceneObject> root) {
    roots->game = root;
}
void MonoSingletonBase::SetApplicationSingletonsParent(Ref<SceneObject> root) {
    roots->application = root;
}

Ref<SceneObject> MonoSingletonBase::TransformParent() const {
    CheckParentsInitialized();
    switch (InstanceMode()) {
    case Mode::Scene:
        return roots->scene;
    case Mode::GameSession:
        return roots->game;
    case Mode::Application:
        return roots->application;
    }
    throw NotImplementedError("No singleton root for mode {}", static_cast<int>(InstanceMode()));
}

bool MonoSingletonBase::MayBuild() {
    if (!Engine::Current().IsQuitting())
        return true;
    Log::Error("Trying to create a singleton while quitting. This is not allowed");
    return false;
}

Ref<SceneObject> MonoSingletonBase::NewHost() {
    return SceneObject::Create();
}

void MonoSingletonBase::Settle(MonoSingletonBase& instance, std::string_view shortName) {
    // Left at its default 0, a scene or session instance built after a reset would count as stale
    // at once, and each Instance call would build another.
    instance.resetIndex_ = GlobalResetIndex();
    instance.GetObject().SetParent(instance.TransformParent());
    Log::Info("Created Singleton: {}", shortName);
    instance.GetObject().SetName(fmt::format("Singleton - {}", shortName));
}

} // namespace Velmora::Basics

namespace Velmora {
using Basics::MonoSingletonBase;
VELMORA_TYPE(MonoSingletonBase, MonoBehaviour) {}
} // namespace Velmora

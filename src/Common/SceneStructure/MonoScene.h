#pragma once

#include "Engine/Core/Component.h"

#include <vector>

namespace Velmora::Common {

class SceneComponent;

/// The root of a scene and its service locator. Every scene has exactly one, with a SceneStarter beside it, and the
/// starter drives the start-up order:
///
///     1. the starter wakes before everything else: Current = this root, BeforeInitialize, SceneCreated, OnInitialize
///     2. every other SceneComponent wakes and registers with Current
///     3. before the first frame, first of all starts: OnEarlyStart, then SceneStarted
///
/// Services of the scene are found by type, or by an interface they implement, in the order they woke:
///
///     if (const auto player = MonoScene::Current()->GetSceneComponent<PlayerCharacter>()) ...
class MonoScene : public MonoBehaviour {
public:
    /// The root that initialised last. It is never cleared: during a scene change it still names the old root (which
    /// then tests false) until the new one initialises.
    static Ref<MonoScene> Current();
    template <class T>
    static Ref<T> GetCurrentAs() {
        return Current().template As<T>();
    }

    /// The first registered component that is a T; none when there is none.
    template <class T>
    Ref<T> GetSceneComponent() const {
        for (const Ref<SceneComponent>& component : components)
            if (const Ref<T> found = component.template As<T>())
                return found;
        return {};
    }
    void RegisterSceneComponent(SceneComponent& component);

    // The starter's calls; nothing else makes them.
    void Initialize();
    void StartScene();

protected:
    virtual void BeforeInitialize() {}
    virtual void OnInitialize() {}
    virtual void OnEarlyStart() {}

private:
    VELMORA_DESCRIBED;

    std::vector<Ref<SceneComponent>> components;
};

/// A service of one scene: it registers with the current root when it wakes. Wake-time work goes in OnAwake.
class SceneComponent : public MonoBehaviour {
protected:
    virtual void OnAwake() = 0;

private:
    VELMORA_DESCRIBED;

    void Awake() final;
};

/// Starts the MonoScene on its object, before any other component of the scene wakes or starts.
class SceneStarter : public MonoBehaviour {
public:
    /// After the engine's own components, before every other.
    static constexpr int StarterOrder = EngineOrder / 2;

private:
    VELMORA_DESCRIBED;

    void Awake() override;
    void Start() override;
    int ExecutionOrder() const override { return StarterOrder; }
    Ref<MonoScene> Root() const;
};

/// The current scene's service of that type, from anywhere, also from objects that live across scenes.
template <class T>
Ref<T> GetSceneComponent() {
    const Ref<MonoScene> current = MonoScene::Current();
    return current ? current->GetSceneComponent<T>() : Ref<T>();
}

} // namespace Velmora::Common

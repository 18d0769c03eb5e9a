#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Engine.h"

#include <string_view>

namespace Velmora::Basics {

/// The shared part of every singleton: the three roots by lifetime and the session's reset count.
///
/// A singleton is a component on an object of its own, "Singleton - <class>", under the root of its lifetime:
///
///     Scene        "[SINGLETONS - SCENE]"        gone with every scene load
///     GameSession  "[SINGLETONS - GAME]"         gone at the next ResetsSession
///     Application  "[SINGLETONS - APPLICATION]"  lives for the whole run
class MonoSingletonBase : public MonoBehaviour {
public:
    enum class Mode { Scene = 0, GameSession = 1, Application = 2 };

    virtual Mode InstanceMode() const = 0;

    /// Ends the game session: every scene and session singleton is built afresh on its next use, at once, although
    /// the old ones are only destroyed at the end of the frame. Application singletons stay.
    static void ResetsSession();
    /// Makes the roots that are missing.
    static void CheckParentsInitialized();
    static int GlobalResetIndex();

    static Ref<SceneObject> SceneSingletonsParent();
    static Ref<SceneObject> GameSessionSingletonsParent();
    static Ref<SceneObject> ApplicationSingletonsParent();
    static void SetSceneSingletonsParent(Ref<SceneObject> root);
    static void SetGameSessionSingletonsParent(Ref<SceneObject> root);
    static void SetApplicationSingletonsParent(Ref<SceneObject> root);

    /// The session in which this instance was built.
    int ResetIndex() const { return resetIndex_; }
    /// The root for this instance's mode, after making sure that all three exist.
    Ref<SceneObject> TransformParent() const;

protected:
    /// False, with an error line, once the application quits: nothing is built after that.
    static bool MayBuild();
    /// Whether `instance` is still the one to hand out, or must be built again.
    static bool IsCurrent(const Ref<MonoSingletonBase>& instance);
    /// Places a freshly added singleton: stamps, parents and names it.
    static void Settle(MonoSingletonBase& instance, std::string_view shortName);
    /// A new unnamed object at the top of the scene, for the component to be added to.
    static Ref<SceneObject> NewHost();

private:
    int resetIndex_ = 0;
};

/// A component that exists once and builds itself on first use under the root of its lifetime:
///
///     class PauseController : public MonoSingleton<PauseController> {
///         Mode InstanceMode() const override { return Mode::GameSession; }
///     };
///     PauseController::Instance()->AddPause(this);
///
/// Its wake hook runs inside the build, before Instance knows it, so it must not read Instance of its own class.
/// One placed in a scene by hand is not the instance.
template <class T>
class MonoSingleton : public MonoSingletonBase {
public:
    /// Builds the instance when there is none or it belongs to a finished session. While the application quits it
    /// still answers a living instance, but builds nothing: then it is absent.
    static Ref<T> Instance() {
        Ref<T>& instance = *instance_;
        if (!IsCurrent(instance) && MayBuild())
            BuildInstance(instance);
        return instance;
    }
    /// Builds like Instance, for roots that make their singletons up front.
    static void PingInstance() { Instance(); }
    /// Alive, whatever session it belongs to; never builds.
    static bool HasInstance() { return static_cast<bool>(*instance_); }

private:
    // Known as the instance before it is parented and named, so that nothing that runs then builds a second one.
    static void BuildInstance(Ref<T>& instance) {
        const Ref<SceneObject> host = NewHost();
        instance = host->template AddComponent<T>();
        Settle(*instance, ShortTypeName(typeid(T)));
    }

    static inline EngineLocal<Ref<T>> instance_;
};

inline bool MonoSingletonBase::IsCurrent(const Ref<MonoSingletonBase>& instance) {
    return instance && (instance->resetIndex_ >= GlobalResetIndex() || instance->InstanceMode() == Mode::Application);
}

} // namespace Velmora::Basics

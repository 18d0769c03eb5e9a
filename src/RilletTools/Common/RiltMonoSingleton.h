#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Engine.h"

#include <fmt/core.h>

namespace Velmora::RilletTools {

/// The tool library's plain singleton: built on first use as "Mono Singleton - <class>" at the top of the scene, and
/// gone with that scene unless KeepBetweenScenes says otherwise. The next use after that builds a new one.
template <class T>
class RiltMonoSingleton : public MonoBehaviour {
public:
    static Ref<T> Instance() {
        Ref<T>& instance = *instance_;
        if (!instance) {
            const Ref<SceneObject> host =
                SceneObject::Create(fmt::format("Mono Singleton - {}", ShortTypeName(typeid(T))));
            instance = host->template AddComponent<T>();
            instance->Init();
            if (instance->KeepBetweenScenes())
                host->KeepAcrossScenes();
        }
        return instance;
    }

protected:
    virtual bool KeepBetweenScenes() const { return false; }
    /// Runs once, right after the wake hook of the build.
    virtual void Init() {}

private:
    static inline EngineLocal<Ref<T>> instance_;
};

} // namespace Velmora::RilletTools

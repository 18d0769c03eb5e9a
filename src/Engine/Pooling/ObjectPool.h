#pragma once

#include "Engine/Core/Errors.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Scenes.h"

namespace Velmora {

/// Reuses copies of templates that come and go often. A released copy is switched off and waits, where it is, for
/// the next spawn of the same template, which places it and switches it on again:
///
///     Ref<TrackPlayer> player = ObjectPool::Spawn(settings->trackPlayerTemplate, {.parent = host});
///     ...
///     ObjectPool::Release(player->GetObject());
///
/// A waiting copy that was destroyed meanwhile (with its scene) is forgotten. Releasing an object that the pool did
/// not spawn destroys it.
namespace ObjectPool {

Ref<SceneObject> Spawn(const SceneObject* original, const Placement& placement = {});
void Release(SceneObject& object);
/// The copies of `original` that wait for a spawn.
int WaitingCount(const SceneObject* original);

template <std::derived_from<Component> T>
Ref<T> Spawn(const T* original, const Placement& placement = {}) {
    if (!original)
        throw MissingObjectError("The pool cannot spawn a copy of nothing");
    return Spawn(&original->GetObject(), placement)->template GetComponent<T>();
}

} // namespace ObjectPool
} // namespace Velmora

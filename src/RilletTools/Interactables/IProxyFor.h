#pragma once

#include "Engine/Core/SceneObject.h"

namespace Velmora::RilletTools {

/// A component on a collider's object that stands for its owner, for the tool library's triggers and areas.
template <class T>
class IProxyFor {
public:
    virtual ~IProxyFor() = default;
    virtual Ref<T> Owner() const = 0;
};

/// The T on the object itself, else the owner of a proxy for T on it, else none.
template <class T>
Ref<T> FindTargetOrOwner(const SceneObject& object) {
    if (const Ref<T> found = object.GetComponent<T>())
        return found;
    if (const Ref<IProxyFor<T>> proxy = object.GetComponent<IProxyFor<T>>())
        return proxy->Owner();
    return {};
}

} // namespace Velmora::RilletTools

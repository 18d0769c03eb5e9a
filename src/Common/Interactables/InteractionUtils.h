#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"

namespace Velmora::Common {

/// A target that can ping every check it counts for, such as the player at the start of a dash.
class IPinger {
public:
    virtual ~IPinger() = default;
    Event<IPinger&> pinged;
};

/// A component on a collider's object that stands for its owner, for checks that find no T there.
template <class T>
class IProxyFor {
public:
    virtual ~IProxyFor() = default;
    virtual Ref<T> Owner() const = 0;
};

namespace InteractionUtils {

/// The T on the object itself, else the owner of an IProxyFor<T> on it, else none. Parents and children are not
/// searched.
template <class T>
Ref<T> GetComponentOrOwner(const SceneObject& object) {
    if (const Ref<T> found = object.GetComponent<T>())
        return found;
    if (const Ref<IProxyFor<T>> proxy = object.GetComponent<IProxyFor<T>>())
        return proxy->Owner();
    return {};
}

template <class T>
Ref<T> GetComponentOrOwner(const Component& component) {
    return GetComponentOrOwner<T>(component.GetObject());
}

} // namespace InteractionUtils
} // namespace Velmora::Common

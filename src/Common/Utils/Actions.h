#pragma once

#include "Engine/Core/Callback.h"
#include "Engine/Core/Ref.h"

namespace Velmora {
class SceneObject;
}

namespace Velmora::Common {

/// A plain action that does one thing; scene authors pick its kind per entry of a list.
class ITrigger {
public:
    virtual ~ITrigger() = default;
    virtual void Fire() = 0;
};

/// An action that is handed what it acts on.
template <class T>
class IContextTrigger {
public:
    virtual ~IContextTrigger() = default;
    virtual void Fire(T context) = 0;
};

/// An action that may take a while, and calls back when it is done.
class ICallbackTrigger {
public:
    virtual ~ICallbackTrigger() = default;
    virtual void Fire(Callback<> callback) = 0;
};

/// Something that names a scene object when asked.
class ISceneObjectSource {
public:
    virtual ~ISceneObjectSource() = default;
    virtual Ref<SceneObject> Target() const = 0;
};

} // namespace Velmora::Common

#pragma once

#include "Engine/Core/Errors.h"
#include "Engine/Graphs/NodeGraph.h"

#include <string>
#include <vector>

// Graph nodes that need run-time data (the enemy they decide for, the component that runs them) take it from the
// context that their graph offers while it is evaluated. The context is read afresh at every evaluation.

namespace Velmora::Common {

/// A graph or node that offers a context object while it is evaluated; null outside an evaluation.
class IContextProvider {
public:
    virtual ~IContextProvider() = default;
    virtual Object* Context() const = 0;
};

/// A provider whose context can be set from outside.
template <class T>
class IContextProviderOf : public IContextProvider {
public:
    virtual void SetContext(T* context) = 0;
};

/// A context object that hands out one item of type T; one object may do so for several types.
template <class T>
class IContext {
public:
    virtual ~IContext() = default;
    virtual T* Item() const = 0;
};

/// A context of one scene object.
class BasicSceneObjectContext : public Object, public IContext<SceneObject> {
public:
    explicit BasicSceneObjectContext(Ref<SceneObject> sceneObject) : sceneObject(sceneObject) {}
    SceneObject* Item() const override { return sceneObject.Get(); }

    Ref<SceneObject> sceneObject;
};

/// What an asset or graph offers as ids to choose from, for authoring tools.
class IIdSetSource {
public:
    virtual ~IIdSetSource() = default;
    virtual std::vector<std::string> GetIds() const = 0;
};

namespace ContextExtensions {

/// The T of the node's graph's context: the context's item when it is an IContext<T>, else the context itself when
/// it is a T; never null. Throws InvalidCastError when the graph offers no context, and ArgumentError when the context
/// holds no T.
template <class T>
T* GetFromContext(const GraphNode& node) {
    const auto* provider = dynamic_cast<const IContextProvider*>(&node.Graph());
    if (!provider)
        throw InvalidCastError("The graph of {} offers no context", node.LogName());
    Object* context = provider->Context();
    if (const auto* holder = dynamic_cast<const IContext<T>*>(context)) {
        if (T* item = holder->Item())
            return item;
        throw MissingObjectError("The context of {} holds no {}", node.LogName(), ShortTypeName(typeid(T)));
    }
    if (auto* item = dynamic_cast<T*>(context))
        return item;
    throw ArgumentError("Incorrect Context setup for {}. It Requires a context of type {}", node.TypeName(),
                        ShortTypeName(typeid(T)));
}

/// Runs `action` with the provider's context set, and clears it afterwards, also when `action` throws.
template <class T, class Action>
void WrapWithContext(IContextProviderOf<T>& provider, T* context, Action action) {
    struct Clear {
        IContextProviderOf<T>& provider;
        ~Clear() { provider.SetContext(nullptr); }
    } clear{provider};
    provider.SetContext(context);
    action();
}

} // namespace ContextExtensions
} // namespace Velmora::Common

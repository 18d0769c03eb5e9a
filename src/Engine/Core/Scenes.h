#pragma once

#include "Engine/Core/Component.h"

#include <optional>

namespace Velmora {

/// How far a scene load has come.
struct SceneLoad {
    float progress = 0;
    /// True once the new scene's components have woken and started.
    bool done = false;
};

/// The one scene that is loaded. The scene "village" is content/scenes/village.json.
namespace Scenes {

/// Swaps scenes at the start of the next frame: the old objects are destroyed, Unloaded is raised, the new ones wake,
/// are enabled and start. Throws ContentError at once when there is no such scene.
std::shared_ptr<const SceneLoad> Load(std::string_view name);
std::shared_ptr<const SceneLoad> Load(int index);
/// The project's first scene, then the others by name.
std::vector<std::string> Names();
/// Empty before the first load.
const std::string& CurrentName();
Event<>& Unloaded();

/// The top-level objects, kept ones included.
std::vector<Ref<SceneObject>> Roots();
/// By its path from the top, such as "Village/Gate".
Ref<SceneObject> Find(std::string_view path);

/// Walks the whole scene: for set-up, tools and tests.
template <class T>
std::vector<Ref<T>> FindAll(Inactive inactive = Inactive::Skip) {
    std::vector<Ref<T>> all;
    for (const Ref<SceneObject>& root : Roots())
        if (inactive == Inactive::Include || root->IsActive())
            for (const Ref<T>& found : root->GetComponentsInChildren<T>(inactive))
                all.push_back(found);
    return all;
}

template <class T>
Ref<T> FindFirst(Inactive inactive = Inactive::Skip) {
    const auto all = FindAll<T>(inactive);
    return all.empty() ? Ref<T>() : all.front();
}

} // namespace Scenes

/// Where a copy goes. Without a position it keeps the original's local pose.
struct Placement {
    Ref<SceneObject> parent = {};
    /// In the world.
    std::optional<Vec3> position = {};
    std::optional<float> rotation = {};
};

/// Copies a template or a scene object: its described fields, with references inside it re-pointed at the copy.
/// Under an active parent the copy wakes and is enabled, already in place, before this returns.
/// Throws MissingObjectError for null.
Ref<SceneObject> Instantiate(const SceneObject* original, const Placement& placement = {});
Ref<Component> InstantiateComponent(const Component* original, const Placement& placement);

/// Copies the component's object and returns the copy's counterpart of it.
template <std::derived_from<Component> T>
Ref<T> Instantiate(const T* original, const Placement& placement = {}) {
    return static_cast<T&>(*InstantiateComponent(original, placement));
}

} // namespace Velmora

/*
 * Registers the members of the basic engine types under the names that content writes, so changing
 * a string here changes what content must say. Fields point straight at the data members, and
 * OnChanged names the method that goes with a change of that field.
 */
#include "Engine/Content/Asset.h"
#include "Engine/Content/Type.h"

// The engine's own described types: what content may write on every object, component and asset.

namespace Velmora {

VELMORA_TYPE(SceneObject) {
    type.Field("name", &SceneObject::name_);
    type.Field("tag", &SceneObject::tag_);
    type.Field("layer", &SceneObject::layer_).OnChanged(&SceneObject::NotifyHierarchyChanged);
    type.Field("active", &SceneObject::activeSelf_).OnChanged(&SceneObject::RefreshActive);
    // Position, rotation and scale share MarkMoved, since each of them alters the object's
    // transform.
    type.Field("position", &SceneObject::localPosition_).OnChanged(&SceneObject::MarkMoved);
    type.Field("rotation", &SceneObject::localRotation_).OnChanged(&SceneObject::MarkMoved);
    type.Field("scale", &SceneObject::localScale_).OnChanged(&SceneObject::MarkMoved);
    type.Method("SetActive", &SceneObject::SetActive);
    type.Method("Destroy", &SceneObject::Destroy);
}

VELMORA_TYPE(Component) {
    type.Field("enabled", &Component::enabled_).OnChanged(&Component::RefreshEnabled);
    type.Method("SetEnabled", &Component::SetEnabled);
    type.Method("DestroyComponent", &Component::DestroyComponent);
}

// Adds no members of its own to those of Component.
VELMORA_TYPE(MonoBehaviour, Component) {}

VELMORA_TYPE(Asset) {
    type.Field("name", &Asset::name_);
}

VELMORA_TYPE(TextAsset, Asset) {
    type.Field("text", &TextAsset::text);
    type.FromFiles(".txt");
    type.FromFiles(".csv");
}

} // namespace Velmora

/*
 * Ties a renderer to the render world: enabling adds it, disabling or destruction removes it, and
 * moves or changed bounds are passed on. Visibility ends in SetVisible, where a change reaches the
 * listeners on the object first and the renderer's own event last.
 */
#include "Engine/Rendering/Renderer.h"

#include "Engine/Content/Contexts.h"
#include "Engine/Content/Type.h"
#include "Engine/Core/Log.h"
#include "Engine/Rendering/Material.h"
#include "Engine/Rendering/RenderWorld.h"

namespace Velmora {

VELMORA_TYPE(Renderer, Component) {
    type.Field("material", &Renderer::material);
    type.Field("sortingLayer", &Renderer::sortingLayer);
    type.Field("orderInLayer", &Renderer::orderInLayer);
    type.Field("values", &Renderer::values_);
    type.Field("BecameVisible", &Renderer::BecameVisible);
    type.Field("BecameInvisible", &Renderer::BecameInvisible);
}

Material* Renderer::SharedMaterial() const {
    return material ? material : Material::Default();
}

// The scratch mesh is shared by all renderers on a thread, so a BuildMesh that runs inside this
// call must not ask another renderer for these default bounds: that would clear the mesh being
// filled.
Rect Renderer::Bounds() const {
    static thread_local Mesh scratch;
    scratch.Clear();
    BuildMesh(scratch);
    return scratch.Empty() ? NothingDrawn() : scratch.Bounds();
}

Renderer::~Renderer() {
    // Renderers torn down with the whole scene are not disabled first.
    if (RenderWorld* world = RenderWorld::Find())
        world->Remove(*this);
}

void Renderer::Check(LoadContext& context) const {
    const SortingLayers* layers = RenderWorld::Current().ListedSortingLayers();
    // Without a listed set of layers, every name passes.
    if (layers && std::ranges::find(layers->names, sortingLayer) == layers->names.end())
        context.At("sortingLayer").ReportUnknown("sorting layer", sortingLayer, layers->names);
}

void Renderer::OnEnable() {
    RenderWorld::Current().Add(*this);
}

void Renderer::OnDisable() {
    RenderWorld::Current().Remove(*this);
    // Comes after the removal, so listeners hear of it when the world no longer holds this
    // renderer.
    SetVisible(false);
}

void Renderer::OnMoved() {
    BoundsChanged();
}

void Renderer::BoundsChanged() {
    if (RenderWorld* world = RenderWorld::Find())
        world->BoundsChanged(*this);
}

void Renderer::SetVisible(bool visible) {
    if (visible == visible_)
        return;
    // Stored before anyone is told, so a listener that asks IsVisible gets the new state.
    visible_ = visible;
    const Ref<Renderer> self(this);
    GetObject().ForEachComponent<VisibilityListener>([&](VisibilityListener& listener) {
        Guarded(dynamic_cast<Object*>(&listener), [&] {
            if (visible)
                listener.OnBecameVisible();
            else
                listener.OnBecameInvisible();
        });
    });
    // A listener may have destroyed this renderer; its events are touched only if it is still
    // there.
    if (self)
        InvokeGuarded(visible ? BecameVisible : BecameInvisible);
}

} // namespace Velmora

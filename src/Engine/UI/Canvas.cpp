/*
 * Holds what the canvases share, the screen size and the list of enabled canvases, and works out
 * what canvas groups mean for an object. A canvas joins the list in OnEnable and leaves it in
 * OnDisable; the overlay callback has the draw list collect and then fill the meshes. A change of
 * screen size or scale places nothing itself but marks RectTransforms dirty. The group queries
 * keep no state and walk up the parents on each call.
 */
#include "Engine/UI/Canvas.h"

#include "Engine/Content/Type.h"
#include "Engine/Core/Engine.h"
#include "Engine/Rendering/Graphics.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Selection.h"
#include "Engine/UI/UiDrawList.h"

namespace Velmora {

VELMORA_TYPE(Canvas, Component) {
    type.Field("sortOrder", &Canvas::sortOrder);
    type.Field("scale", &Canvas::scale).OnChanged(&Canvas::MarkLayoutDirty);
}

VELMORA_TYPE(CanvasGroup, Component) {
    type.Field("alpha", &CanvasGroup::alpha);
    type.Field("interactable", &CanvasGroup::interactable);
    type.Field("blocksRaycasts", &CanvasGroup::blocksRaycasts);
    type.Field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups);
}

namespace {

struct Canvases {
    Vec2Int screen = Canvas::ReferenceSize;
    std::vector<Ref<Canvas>> enabled;
    // Only grows, so a canvas enabled again goes on top of others with the same sort order.
    std::uint64_t enables = 0;

    UiDrawList drawn;
    // Canvases draw over the scene once the first one is there. The list is kept, so that drawing again allocates
    // nothing.
    Canvases() {
        // The callback captures `this`, so this object must stay at its address for as long as the
        // overlay is set.
        Graphics::SetOverlay([this](std::vector<Mesh>& meshes) {
            drawn.Collect();
            drawn.FillMeshes(meshes);
        });
    }
};

EngineLocal<Canvases> canvases;

void MarkLayout(const Component& component) {
    if (auto rect = component.GetComponent<RectTransform>())
        rect->MarkDirty();
}

/// Calls `visit` for each enabled group from `object` up, until one ignores its parents or `visit` says stop.
template <class Visit>
void ForEachGroup(const SceneObject& object, Visit visit) {
    for (const SceneObject* at = &object; at; at = at->Parent().Get()) {
        bool last = false;
        bool stop = false;
        at->ForEachComponent<CanvasGroup>([&](const CanvasGroup& group) {
            if (stop || !group.IsEnabled())
                return;
            // After a stop the object's remaining groups are skipped, while `ignoreParentGroups`
            // still lets the other groups on the same object have their say.
            stop = !visit(group);
            last = last || group.ignoreParentGroups;
        });
        if (stop || last)
            return;
    }
}

} // namespace

void Canvas::MarkLayoutDirty() {
    MarkLayout(*this);
}

void Canvas::SetSortOrder(int order) {
    sortOrder = order;
}

void Canvas::SetScale(float value) {
    if (scale != value) {
        scale = value;
        MarkLayout(*this);
    }
}

Vec2 Canvas::Size() const {
    // A scale of zero or less counts as 1, which avoids dividing by zero. A 1280x720 screen at
    // scale 2 gives 640x360 units.
    const float factor = scale > 0 ? scale : 1;
    return Vec2(ScreenSize()) / factor;
}

Vec2Int Canvas::ScreenSize() {
    return canvases->screen;
}

void Canvas::SetScreenSize(Vec2Int size) {
    if (canvases->screen == size)
        return;
    canvases->screen = size;
    // Disabled canvases are not in the list; OnEnable marks them when they come back.
    for (const Ref<Canvas>& canvas : canvases->enabled)
        if (canvas)
            MarkLayout(*canvas);
}

std::vector<Ref<Canvas>> Canvas::All() {
    std::vector<Ref<Canvas>> all;
    ForEachInOrder([&](const Canvas& canvas) { all.emplace_back(const_cast<Canvas*>(&canvas)); });
    return all;
}

void Canvas::ForEachInOrder(const std::function<void(const Canvas&)>& visit) {
    // Dead references go first because the comparison dereferences both sides. `visit` must not
    // enable or disable a canvas, which would change the list during the loop.
    Canvases& state = *canvases;
    // In place; the order is total, so sorting needs no room of its own.
    std::erase_if(state.enabled, [](const Ref<Canvas>& canvas) { return !canvas; });
    std::sort(state.enabled.begin(), state.enabled.end(), [](const Ref<Canvas>& a, const Ref<Canvas>& b) {
        return a->sortOrder != b->sortOrder ? a->sortOrder < b->sortOrder : a->enableOrder_ < b->enableOrder_;
    });
    for (const Ref<Canvas>& canvas : state.enabled)
        if (canvas && canvas->IsActiveAndEnabled())
            visit(*canvas);
}

void Canvas::Awake() {
    UI::Start();
    if (!GetComponent<RectTransform>())
        GetObject().AddComponent<RectTransform>();
}

void Canvas::OnEnable() {
    enableOrder_ = ++canvases->enables;
    canvases->enabled.emplace_back(this);
    MarkLayout(*this);
}

void Canvas::OnDisable() {
    if (Canvases* state = canvases.IfMade())
        std::erase_if(state->enabled, [&](const Ref<Canvas>& canvas) { return !canvas || canvas.Get() == this; });
}

float CanvasGroup::AlphaOf(const SceneObject& object) {
    float alpha = 1;
    ForEachGroup(object, [&](const CanvasGroup& group) {
        // Two groups at 0.5 give 0.25.
        alpha *= group.alpha;
        return true;
    });
    return alpha;
}

bool CanvasGroup::AllowsInteraction(const SceneObject& object) {
    bool allowed = true;
    // The assignment's value is also the visitor's answer, so the walk ends at the first group
    // that says no, and `allowed` keeps that no.
    ForEachGroup(object, [&](const CanvasGroup& group) { return allowed = group.interactable; });
    return allowed;
}

bool CanvasGroup::AllowsRaycasts(const SceneObject& object) {
    bool allowed = true;
    ForEachGroup(object, [&](const CanvasGroup& group) { return allowed = group.blocksRaycasts; });
    return allowed;
}

} // namespace Velmora

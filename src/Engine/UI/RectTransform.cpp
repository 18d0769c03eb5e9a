/*
 * Turns anchors, pivots and size deltas into sizes and local positions, one tree of elements at a
 * time. Setters and component events mark a tree's root, or list a lone moved element, and set a
 * shared dirty flag that the layout phase reads. A rebuild first takes in outside moves, then
 * sizes the tree from the top down, widths before heights, and writes positions last. Elements
 * that moved without affecting others skip the rebuild and get just their position written.
 */
#include "Engine/UI/RectTransform.h"

#include "Engine/Content/Type.h"
#include "Engine/Core/Engine.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/LayoutSystem.h"

namespace Velmora {

// A change reported through these fields marks the whole tree, even for anchoredPosition, whereas
// SetAnchoredPosition can get by with rewriting one position.
VELMORA_TYPE(RectTransform, Component) {
    type.Field("anchorMin", &RectTransform::anchorMin).OnChanged(&RectTransform::MarkDirty);
    type.Field("anchorMax", &RectTransform::anchorMax).OnChanged(&RectTransform::MarkDirty);
    type.Field("pivot", &RectTransform::pivot).OnChanged(&RectTransform::MarkDirty);
    type.Field("sizeDelta", &RectTransform::sizeDelta).OnChanged(&RectTransform::MarkDirty);
    type.Field("anchoredPosition", &RectTransform::anchoredPosition).OnChanged(&RectTransform::MarkDirty);
}

namespace {

EngineLocal<LayoutSystem> layoutSystem;

int Index(Axis axis) {
    return axis == Axis::Horizontal ? 0 : 1;
}

/// Calls `visit` for each RectTransform that layout reaches below `object`: enabled, on an active child.
template <class Visit>
void ForEachLaidOutChild(const SceneObject& object, Visit visit) {
    // A child without an enabled RectTransform ends the descent, so nothing below it is reached
    // from here.
    for (int i = 0; i < object.ChildCount(); ++i) {
        const SceneObject& child = object.Child(i);
        if (!child.IsActive())
            continue;
        if (RectTransform* rect = child.GetComponent<RectTransform>().Get(); rect && rect->IsEnabled())
            visit(*rect);
    }
}

// The first enabled component of the type, or null; a disabled one counts as absent.
template <class T>
T* EnabledComponent(const SceneObject& object) {
    T* found = nullptr;
    object.ForEachComponent<T>([&](T& component) {
        if (!found && component.IsEnabled())
            found = &component;
    });
    return found;
}

} // namespace

// Looks at the direct parent object alone, so an element under an object without a RectTransform
// is the root of its own tree. A disabled RectTransform still counts as a parent.
RectTransform* ParentRect(const RectTransform& element) {
    const Ref<SceneObject> parent = element.GetObject().Parent();
    return parent ? parent->GetComponent<RectTransform>().Get() : nullptr;
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const int i = Index(axis);
    const RectTransform* parent = ParentRect(*this);
    const float parentSize = parent ? parent->size_[i] : 0;
    Vec2 delta = sizeDelta;
    // With anchors at 0 and 1 in a parent 400 wide, a size of 300 gives a delta of -100.
    delta[i] = size - (anchorMax[i] - anchorMin[i]) * parentSize;
    SetSizeDelta(delta);
    // Lets Size() answer with the new value before the next layout.
    size_[i] = size;
}

Rect RectTransform::WorldRect() const {
    return GetObject().LocalToWorld().Bounds(LocalRect());
}

Vec2 RectTransform::WorldToLocal(Vec2 point) const {
    return GetObject().LocalToWorld().Inverse().Point(point);
}

void RectTransform::SetAnchoredPosition(Vec2 value) {
    if (anchoredPosition == value)
        return;
    anchoredPosition = value;
    // A layout system that is not there yet lays out everything it finds.
    if (LayoutSystem* system = layoutSystem.IfMade())
        system->MarkMoved(*this);
}

void RectTransform::MarkDirty() {
    if (LayoutSystem* system = layoutSystem.IfMade())
        system->MarkDirty(*this);
}

void RectTransform::RebuildNow(RectTransform& element) {
    RectTransform* root = &element;
    while (RectTransform* parent = ParentRect(*root))
        root = parent;
    // Starts at the root because sizes flow downward, and runs whether or not the tree is marked.
    layoutSystem->Rebuild(*root);
}

void RectTransform::RebuildDirty() {
    layoutSystem->RebuildDirty();
}

void RectTransform::OnEnable() {
    layoutSystem->Track(*this);
    MarkDirty();
}

void RectTransform::OnDisable() {
    if (LayoutSystem* system = layoutSystem.IfMade()) {
        system->Untrack(*this);
        system->MarkDirty(*this);
    }
}

void RectTransform::OnHierarchyChanged() {
    if (!IsActiveAndEnabled())
        return;
    // Untracking first keeps a root from being listed twice and drops an element that has just
    // gained a parent.
    layoutSystem->Untrack(*this);
    layoutSystem->Track(*this);
    MarkDirty();
}

LayoutSystem::LayoutSystem() {
    Engine::At(Phase::Layout).Subscribe(this, &LayoutSystem::RebuildDirty);
}

// Uses the anchors and sizeDelta alone, without consulting a canvas or fitter. Anchors at 0 and 1
// with a delta of -20 in a parent of 400 give 380.
float RectTransform::SizeWithin(Axis axis, float parentSize) const {
    const int i = Index(axis);
    return (anchorMax[i] - anchorMin[i]) * parentSize + sizeDelta[i];
}

LayoutSystem& LayoutSystem::Current() {
    return *layoutSystem;
}

void LayoutSystem::Track(RectTransform& element) {
    // Elements with a parent rectangle are not listed, as the walk down from their root reaches
    // them.
    if (!ParentRect(element))
        roots_.emplace_back(element);
}

void LayoutSystem::Untrack(RectTransform& element) {
    std::erase_if(roots_, [&](const Ref<RectTransform>& root) { return !root || root.Get() == &element; });
}

void LayoutSystem::MarkDirty(RectTransform& element) {
    MarkTree(element);
    dirty_ = true;
}

// Leaves dirty_ alone, so RebuildDirty can call it after clearing that flag without asking for
// another phase.
void LayoutSystem::MarkTree(RectTransform& element) {
    RectTransform* root = &element;
    while (RectTransform* parent = ParentRect(*root))
        root = parent;
    root->treeDirty_ = true;
}

void LayoutSystem::MarkMoved(RectTransform& element) {
    dirty_ = true;
    if (element.moved_)
        return;
    // Keeps an element that moves several times in a frame from being listed more than once.
    element.moved_ = true;
    moved_.emplace_back(element);
}

namespace {

/// Whether a move of `element` changes nothing but its own position: its parent places no children itself, and
/// layout reaches it.
bool MovesAlone(const RectTransform& element) {
    const RectTransform* parent = ParentRect(element);
    if (!element.IsActiveAndEnabled() || !parent || EnabledComponent<LayoutGroup>(parent->GetObject()))
        return false;
    // Layout does not descend through a disabled RectTransform, so an element below one is not
    // placed alone either.
    for (const RectTransform* above = parent; above; above = ParentRect(*above))
        if (!above->IsEnabled())
            return false;
    return true;
}

} // namespace

void LayoutSystem::RebuildDirty() {
    lastWork_ = {};
    if (!dirty_)
        return;
    // A tree marked while this phase runs is laid out in the next one.
    dirty_ = false;
    // Must come before the walk over the roots, so that a move that affects more than itself gets
    // its tree rebuilt in this same phase.
    for (const Ref<RectTransform>& element : moved_)
        if (element && !MovesAlone(*element))
            MarkTree(*element);
    // Walking a copy lets roots_ change while trees are being laid out.
    walked_.assign(roots_.begin(), roots_.end());
    for (const Ref<RectTransform>& root : walked_)
        if (root && root->treeDirty_ && root->IsActiveAndEnabled()) {
            Rebuild(*root);
            ++lastWork_.treesRebuilt;
        }
    walked_.clear();
    // By index: writing a position may move more.
    for (std::size_t i = 0; i < moved_.size(); ++i)
        if (const Ref<RectTransform> element = moved_[i])
            PlaceMoved(*element);
    moved_.clear();
}

void LayoutSystem::Rebuild(RectTransform& root) {
    // Cleared before the work, so a mark made during the rebuild survives for the next phase.
    root.treeDirty_ = false;
    // Outside moves are read first because WritePositions overwrites the local positions that
    // reveal them. A layout group then replaces the anchored positions of the children it places,
    // moved or not.
    AdoptMoves(root);
    Place(root, Axis::Horizontal, nullptr);
    Place(root, Axis::Vertical, nullptr);
    WritePositions(root, true);
}

void LayoutSystem::PlaceMoved(RectTransform& element) {
    // Cleared before writing, so a move made meanwhile can list the element again; the loop in
    // RebuildDirty then reaches the new entry.
    element.moved_ = false;
    // One whose tree was just laid out whole has its position already; another that cannot move alone was in it.
    if (!MovesAlone(element))
        return;
    AdoptMove(element);
    WritePosition(element, *ParentRect(element));
    ++lastWork_.positionsWritten;
}

void LayoutSystem::Place(RectTransform& element, Axis axis, const RectTransform* parent) {
    const int i = Index(axis);
    const SceneObject& object = element.GetObject();
    const Canvas* canvas = parent ? nullptr : EnabledComponent<Canvas>(object);
    const float parentSize = parent ? parent->size_[i] : 0;
    const float span = element.anchorMax[i] - element.anchorMin[i];
    if (canvas) {
        // A root canvas dictates the size; the element's own sizeDelta and any fitter are not
        // consulted.
        element.size_[i] = canvas->Size()[i];
    } else {
        float size = span * parentSize + element.sizeDelta[i];
        if (const auto* fitter = EnabledComponent<ContentSizeFitter>(object)) {
            const auto fit = fitter->FitOn(axis);
            if (fit != ContentSizeFitter::Fit::Unconstrained) {
                const LayoutSizes sizes = LayoutSizesOf(element, axis);
                size = fit == ContentSizeFitter::Fit::MinSize ? sizes.min : sizes.preferred;
                // Stores the fitted size as a delta, so anchors and delta still add up to it: a
                // span of 0.5 in a parent of 400 and a wanted size of 120 give -80. Written
                // directly, since SetSizeDelta would mark the tree dirty again from within its own
                // layout.
                element.sizeDelta[i] = size - span * parentSize;
            }
        }
        element.size_[i] = size;
    }
    // Needs this element's size, and must run before the descent, because the children compute
    // their sizes from the anchors and deltas written here.
    if (const auto* group = EnabledComponent<LayoutGroup>(object))
        ArrangeChildren(element, *group, axis);
    ForEachLaidOutChild(object, [&](RectTransform& child) { Place(child, axis, &element); });
}

void LayoutSystem::ArrangeChildren(RectTransform& element, const LayoutGroup& group, Axis axis) {
    const int i = Index(axis);
    const std::vector<RectTransform*> children = group.Children();
    const float before = axis == Axis::Horizontal ? group.padding.left : group.padding.top;
    const float after = axis == Axis::Horizontal ? group.padding.right : group.padding.bottom;
    std::vector<Vec2> spans(children.size());
    // Each span holds a start in x and a length in y, whichever axis is being arranged.
    group.Arrange(axis, element.size_[i] - before - after, children, spans);
    for (std::size_t c = 0; c < children.size(); ++c) {
        RectTransform& child = *children[c];
        const float start = before + spans[c].x;
        const float length = spans[c].y;
        // Anchored to the parent's top left on this axis.
        child.anchorMin[i] = child.anchorMax[i] = axis == Axis::Horizontal ? 0.0f : 1.0f;
        child.sizeDelta[i] = length;
        // Starts are measured from the top left while Y points up, hence the negative vertical
        // value. A start of 10, a length of 40 and a centred pivot give 30 across, or -30 down.
        child.anchoredPosition[i] =
            axis == Axis::Horizontal ? start + child.pivot.x * length : -(start + (1 - child.pivot.y) * length);
    }
}

void LayoutSystem::AdoptMove(RectTransform& element) {
    const Vec2 local(element.GetObject().LocalPosition());
    // Before the first write there is nothing to compare with, so the object's initial position is
    // not taken for a move. If layout wrote x = 50 and the object is now at 70, anchoredPosition.x
    // grows by 20.
    if (element.hasWritten_ && local != element.written_)
        element.anchoredPosition += local - element.written_;
}

void LayoutSystem::AdoptMoves(RectTransform& element) {
    AdoptMove(element);
    ForEachLaidOutChild(element.GetObject(), [&](RectTransform& child) { AdoptMoves(child); });
}

void LayoutSystem::WritePosition(RectTransform& element, const RectTransform& parent) {
    SceneObject& object = element.GetObject();
    const Vec2 reference = element.anchorMin + (element.anchorMax - element.anchorMin) * element.pivot;
    // Local positions count from the parent's pivot, so its offset comes off first. In a parent
    // 400 wide with a centred pivot, anchors at 0 and an anchored x of 60 give -200 + 0 + 60 =
    // -140.
    const Vec2 position = -parent.pivot * parent.size_ + reference * parent.size_ + element.anchoredPosition;
    if (Vec2(object.LocalPosition()) != position)
        object.SetLocalPosition(position);
    // Recorded even when the object was already there, so the next AdoptMove measures from this
    // layout.
    element.written_ = position;
    element.hasWritten_ = true;
}

void LayoutSystem::WritePositions(RectTransform& element, bool isRoot) {
    SceneObject& object = element.GetObject();
    if (isRoot) {
        if (const Canvas* canvas = EnabledComponent<Canvas>(object)) {
            const Vec2 scale{canvas->scale, canvas->scale};
            // Puts the canvas's lower left corner at the local origin: 800 by 600 units at scale 2
            // with a centred pivot gives (800, 600). The object's z is kept. A root without a
            // canvas keeps its own position.
            const Vec3 position(element.pivot * element.size_ * scale, object.LocalPosition().z);
            if (object.LocalPosition() != position)
                object.SetLocalPosition(position);
            if (Vec2(object.LocalScale()) != scale)
                object.SetLocalScale(Vec3(scale, 1));
        }
    } else if (const RectTransform* parent = ParentRect(element)) {
        WritePosition(element, *parent);
    }
    ForEachLaidOutChild(object, [&](RectTransform& child) { WritePositions(child, false); });
}

} // namespace Velmora

#pragma once

#include "Engine/Core/Component.h"

namespace Velmora {

enum class Axis { Horizontal, Vertical };
VELMORA_ENUM(Axis, Horizontal, Vertical);

/// The rectangle of a UI element, placed in its parent's rectangle. Y points up; sizes are canvas units, which are
/// screen pixels at a canvas scale of 1.
///
///     anchorMin, anchorMax   fractions of the parent's rectangle; apart, the element stretches with the parent
///     sizeDelta              the size beyond the anchors' span (the whole size when the anchors meet)
///     pivot                  the point of the element, as a fraction of its size, that anchoredPosition places
///     anchoredPosition       from the anchors' reference point to the pivot
///
/// The object's local position follows the pivot, so an element's world position is its pivot in screen pixels. Moving
/// the object itself (a tween, a follower) moves the anchored position with it at the next layout.
/// Layout is recomputed when something changed, in the frame's layout phase; `RebuildNow` gives true sizes at once.
class RectTransform : public Component {
public:
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 sizeDelta{100, 100};
    Vec2 anchoredPosition;

    // The setters mark the layout for recomputing.
    void SetAnchorMin(Vec2 value) { Set(anchorMin, value); }
    void SetAnchorMax(Vec2 value) { Set(anchorMax, value); }
    void SetAnchors(Vec2 min, Vec2 max) {
        SetAnchorMin(min);
        SetAnchorMax(max);
    }
    void SetPivot(Vec2 value) { Set(pivot, value); }
    void SetSizeDelta(Vec2 value) { Set(sizeDelta, value); }
    void SetAnchoredPosition(Vec2 value);
    /// Gives the size on one axis, whatever the anchors' span.
    void SetSizeWithCurrentAnchors(Axis axis, float size);

    /// Around the pivot, in its own units.
    Rect LocalRect() const { return Rect::FromSize(-pivot * size_, size_); }
    Vec2 Size() const { return size_; }
    /// The size that layout gives it on `axis` inside a parent of `parentSize`; unlike `Size`, right before its
    /// first layout too.
    float SizeWithin(Axis axis, float parentSize) const;
    /// The smallest world rectangle around it: screen pixels under an overlay canvas.
    Rect WorldRect() const;
    /// A point of the world in its own units around the pivot.
    Vec2 WorldToLocal(Vec2 point) const;

    /// Asks for the layout of its tree to be recomputed in this frame's layout phase.
    void MarkDirty();
    /// Recomputes the layout of the whole tree that holds `element`, now.
    static void RebuildNow(RectTransform& element);
    /// Recomputes every dirty tree; the layout phase calls it.
    static void RebuildDirty();

private:
    VELMORA_DESCRIBED;
    friend class LayoutSystem;

    void Set(Vec2& field, Vec2 value) {
        if (field != value) {
            field = value;
            MarkDirty();
        }
    }

    void OnEnable() override;
    void OnDisable() override;
    void OnHierarchyChanged() override;
    void OnChildrenChanged() override { MarkDirty(); }
    int ExecutionOrder() const override { return EngineOrder; }

    Vec2 size_{100, 100};
    /// On the root of a tree: something in the tree changed since its last layout. New elements need one.
    bool treeDirty_ = true;
    /// Waits in the layout phase's list of elements whose anchored position changed.
    bool moved_ = false;
    /// The local position that layout last gave the object, to tell when something else moved it.
    Vec2 written_;
    bool hasWritten_ = false;
};

} // namespace Velmora

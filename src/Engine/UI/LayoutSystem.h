#pragma once

#include "Engine/UI/Layout.h"

namespace Velmora {

/// Computes rectangles from the top of each tree down: first every width, then every height, so that text can wrap
/// to the width it was given before it says how high it is. Layout groups place their children by writing their
/// anchors, size delta and anchored position, as an author would.
class LayoutSystem : public Object {
public:
    LayoutSystem();

    static LayoutSystem& Current();

    void MarkDirty() { dirty_ = true; }
    bool IsDirty() const { return dirty_; }
    void RebuildDirty();
    void Rebuild(RectTransform& root);
    void Track(RectTransform& element);
    void Untrack(RectTransform& element);

private:
    void Place(RectTransform& element, Axis axis, const RectTransform* parent);
    void ArrangeChildren(RectTransform& element, const LayoutGroup& group, Axis axis);
    void WritePositions(RectTransform& element, bool isRoot);
    /// Takes into the anchored positions the moves that others made to the objects since the last layout.
    void AdoptMoves(RectTransform& element);

    std::vector<Ref<RectTransform>> roots_;
    bool dirty_ = true;
};

/// The nearest RectTransform above the element's object, or null.
RectTransform* ParentRect(const RectTransform& element);

} // namespace Velmora

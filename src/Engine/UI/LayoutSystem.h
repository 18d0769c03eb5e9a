#pragma once

#include "Engine/UI/Layout.h"

namespace Velmora {

/// Computes rectangles from the top of each tree down: first every width, then every height, so that text can wrap
/// to the width it was given before it says how high it is. Layout groups place their children by writing their
/// anchors, size delta and anchored position, as an author would.
///
/// Only the trees that changed are laid out again. An element that only moved, under a parent that places no
/// children itself, changes nothing but its own position, so only that position is written again.
class LayoutSystem : public Object {
public:
    /// What the last layout phase did.
    struct Work {
        int treesRebuilt = 0;
        int positionsWritten = 0;
    };

    LayoutSystem();

    static LayoutSystem& Current();

    /// Asks for the tree that holds `element` to be laid out again in this frame's layout phase.
    void MarkDirty(RectTransform& element);
    /// Asks for `element`'s position to be written again after its anchored position changed.
    void MarkMoved(RectTransform& element);
    bool IsDirty() const { return dirty_; }
    void RebuildDirty();
    void Rebuild(RectTransform& root);
    void Track(RectTransform& element);
    void Untrack(RectTransform& element);
    Work LastWork() const { return lastWork_; }

private:
    void Place(RectTransform& element, Axis axis, const RectTransform* parent);
    void ArrangeChildren(RectTransform& element, const LayoutGroup& group, Axis axis);
    void WritePositions(RectTransform& element, bool isRoot);
    void WritePosition(RectTransform& element, const RectTransform& parent);
    /// Takes into the anchored positions the moves that others made to the objects since the last layout.
    void AdoptMoves(RectTransform& element);
    void AdoptMove(RectTransform& element);
    /// Writes the position of an element that only moved, when its tree was not laid out whole.
    void PlaceMoved(RectTransform& element);
    /// Marks the root of the tree that holds `element`.
    void MarkTree(RectTransform& element);

    std::vector<Ref<RectTransform>> roots_;
    /// The roots as they were when the layout phase began, kept so that walking them allocates nothing.
    std::vector<Ref<RectTransform>> walked_;
    std::vector<Ref<RectTransform>> moved_;
    bool dirty_ = true;
    Work lastWork_;
};

/// The nearest RectTransform above the element's object, or null.
RectTransform* ParentRect(const RectTransform& element);

} // namespace Velmora

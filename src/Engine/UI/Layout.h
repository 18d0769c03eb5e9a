#pragma once

#include "Engine/UI/RectTransform.h"

namespace Velmora {

/// Where content sits inside a larger rectangle.
enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};
VELMORA_ENUM(TextAnchor, UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft,
             LowerCenter, LowerRight);

/// 0 for left (or top), 0.5 for the middle, 1 for right (or bottom), measured from the top left.
float AnchorFraction(TextAnchor anchor, Axis axis);

/// What an element asks of the layout that places it. A negative size means "no opinion".
struct LayoutSizes {
    float min = 0;
    float preferred = 0;
    float flexible = 0;
};

/// A component that tells layout how large its element wants to be: text, images, groups and LayoutElement.
class LayoutSource {
public:
    virtual ~LayoutSource() = default;
    /// Vertical sizes may depend on the width that layout has already given the element.
    virtual LayoutSizes SizesOn(Axis axis) const = 0;
};

/// Overrides what an element asks for, or takes it out of its parent's layout group.
class LayoutElement : public Component, public LayoutSource {
public:
    bool ignoreLayout = false;
    // -1 leaves the value to the element's other components.
    float minWidth = -1, minHeight = -1;
    float preferredWidth = -1, preferredHeight = -1;
    float flexibleWidth = -1, flexibleHeight = -1;

    LayoutSizes SizesOn(Axis axis) const override;
    /// Asks for layout again after its fields were written directly.
    void MarkLayoutDirty();

private:
    VELMORA_DESCRIBED;
};

struct Padding {
    float left = 0, right = 0, top = 0, bottom = 0;
    bool operator==(const Padding&) const = default;
};

/// Places the active children of its element that do not ignore layout, and asks for the room they need.
class LayoutGroup : public Component, public LayoutSource {
public:
    Padding padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    LayoutSizes SizesOn(Axis axis) const override;
    /// Asks for layout again after its fields were written directly.
    void MarkLayoutDirty();
    /// The children that it places, in order.
    std::vector<RectTransform*> Children() const;

private:
    VELMORA_DESCRIBED;
    friend class LayoutSystem;

    virtual LayoutSizes ContentSizes(Axis axis, const std::vector<RectTransform*>& children) const = 0;
    /// Gives each child its size and position on one axis, in units from the top left of the inner area.
    virtual void Arrange(Axis axis, float inner, const std::vector<RectTransform*>& children,
                         std::vector<Vec2>& spans) const = 0;

    void OnEnable() override;
    void OnDisable() override;
};

/// A row (horizontal) or a column (vertical).
class LineLayoutGroup : public LayoutGroup {
public:
    float spacing = 0;
    bool childControlWidth = false;
    bool childControlHeight = false;
    bool childForceExpandWidth = true;
    bool childForceExpandHeight = true;

    bool ControlsSize(Axis axis) const { return axis == Axis::Horizontal ? childControlWidth : childControlHeight; }
    bool ExpandsSize(Axis axis) const {
        return axis == Axis::Horizontal ? childForceExpandWidth : childForceExpandHeight;
    }

private:
    VELMORA_DESCRIBED;

    virtual Axis MainAxis() const = 0;
    LayoutSizes ContentSizes(Axis axis, const std::vector<RectTransform*>& children) const override;
    void Arrange(Axis axis, float inner, const std::vector<RectTransform*>& children,
                 std::vector<Vec2>& spans) const override;
    LayoutSizes ChildSizes(const RectTransform& child, Axis axis) const;
};

class HorizontalLayoutGroup : public LineLayoutGroup {
    Axis MainAxis() const override { return Axis::Horizontal; }
};

class VerticalLayoutGroup : public LineLayoutGroup {
    Axis MainAxis() const override { return Axis::Vertical; }
};

/// Cells of one size, filled row by row (or column by column) from a corner.
class GridLayoutGroup : public LayoutGroup {
public:
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    Vec2 cellSize{100, 100};
    Vec2 spacing;
    Corner startCorner = Corner::UpperLeft;
    Axis startAxis = Axis::Horizontal;
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;

    /// Columns and rows for `count` cells in the current width or height.
    Vec2Int CellCounts(std::size_t count) const;

private:
    VELMORA_DESCRIBED;

    LayoutSizes ContentSizes(Axis axis, const std::vector<RectTransform*>& children) const override;
    void Arrange(Axis axis, float inner, const std::vector<RectTransform*>& children,
                 std::vector<Vec2>& spans) const override;
};
VELMORA_ENUM(GridLayoutGroup::Corner, UpperLeft, UpperRight, LowerLeft, LowerRight);
VELMORA_ENUM(GridLayoutGroup::Constraint, Flexible, FixedColumnCount, FixedRowCount);

/// Sizes its own element to what its content asks for.
class ContentSizeFitter : public Component {
public:
    enum class Fit { Unconstrained, MinSize, PreferredSize };

    Fit horizontalFit = Fit::Unconstrained;
    Fit verticalFit = Fit::Unconstrained;

    Fit FitOn(Axis axis) const { return axis == Axis::Horizontal ? horizontalFit : verticalFit; }
    /// Asks for layout again after its fields were written directly.
    void MarkLayoutDirty();

private:
    VELMORA_DESCRIBED;

    void OnEnable() override;
    void OnDisable() override;
};
VELMORA_ENUM(ContentSizeFitter::Fit, Unconstrained, MinSize, PreferredSize);

/// The sizes an element asks for on one axis, from all of its layout sources; its current size when it has none.
LayoutSizes LayoutSizesOf(const RectTransform& element, Axis axis);

} // namespace Velmora

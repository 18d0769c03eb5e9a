/*
 * Measures elements and places the children of layout groups, one axis at a time. LayoutSizesOf
 * gathers an element's minimum, preferred and flexible size from its enabled LayoutSources; a
 * group combines those of its children in ContentSizes, and Arrange turns a given length into an
 * offset and a size for each child. Changed fields, enabling and disabling lay out nothing on the
 * spot but mark the RectTransform dirty. Widths need settling before heights, because a grid may
 * count its columns from its current width.
 */
#include "Engine/UI/Layout.h"

#include "Engine/Content/Type.h"

namespace Velmora {

VELMORA_TYPE(LayoutElement, Component) {
    type.Field("ignoreLayout", &LayoutElement::ignoreLayout).OnChanged(&LayoutElement::MarkLayoutDirty);
    type.Field("minWidth", &LayoutElement::minWidth).OnChanged(&LayoutElement::MarkLayoutDirty);
    type.Field("minHeight", &LayoutElement::minHeight).OnChanged(&LayoutElement::MarkLayoutDirty);
    type.Field("preferredWidth", &LayoutElement::preferredWidth).OnChanged(&LayoutElement::MarkLayoutDirty);
    type.Field("preferredHeight", &LayoutElement::preferredHeight).OnChanged(&LayoutElement::MarkLayoutDirty);
    type.Field("flexibleWidth", &LayoutElement::flexibleWidth).OnChanged(&LayoutElement::MarkLayoutDirty);
    type.Field("flexibleHeight", &LayoutElement::flexibleHeight).OnChanged(&LayoutElement::MarkLayoutDirty);
}

VELMORA_TYPE(Padding) {
    type.Field("left", &Padding::left);
    type.Field("right", &Padding::right);
    type.Field("top", &Padding::top);
    type.Field("bottom", &Padding::bottom);
}

VELMORA_TYPE(LayoutGroup, Component) {
    type.Field("padding", &LayoutGroup::padding).OnChanged(&LayoutGroup::MarkLayoutDirty);
    type.Field("childAlignment", &LayoutGroup::childAlignment).OnChanged(&LayoutGroup::MarkLayoutDirty);
}

VELMORA_TYPE(LineLayoutGroup, LayoutGroup) {
    type.Field("spacing", &LineLayoutGroup::spacing).OnChanged(&LayoutGroup::MarkLayoutDirty);
    type.Field("childControlWidth", &LineLayoutGroup::childControlWidth).OnChanged(&LayoutGroup::MarkLayoutDirty);
    type.Field("childControlHeight", &LineLayoutGroup::childControlHeight).OnChanged(&LayoutGroup::MarkLayoutDirty);
    type.Field("childForceExpandWidth", &LineLayoutGroup::childForceExpandWidth)
        .OnChanged(&LayoutGroup::MarkLayoutDirty);
    type.Field("childForceExpandHeight", &LineLayoutGroup::childForceExpandHeight)
        .OnChanged(&LayoutGroup::MarkLayoutDirty);
}

VELMORA_TYPE(HorizontalLayoutGroup, LineLayoutGroup) {}
VELMORA_TYPE(VerticalLayoutGroup, LineLayoutGroup) {}

VELMORA_TYPE(GridLayoutGroup, LayoutGroup) {
    type.Field("cellSize", &GridLayoutGroup::cellSize).OnChanged(&LayoutGroup::MarkLayoutDirty);
    type.Field("spacing", &GridLayoutGroup::spacing).OnChanged(&LayoutGroup::MarkLayoutDirty);
    type.Field("startCorner", &GridLayoutGroup::startCorner).OnChanged(&LayoutGroup::MarkLayoutDirty);
    type.Field("startAxis", &GridLayoutGroup::startAxis).OnChanged(&LayoutGroup::MarkLayoutDirty);
    type.Field("constraint", &GridLayoutGroup::constraint).OnChanged(&LayoutGroup::MarkLayoutDirty);
    type.Field("constraintCount", &GridLayoutGroup::constraintCount).OnChanged(&LayoutGroup::MarkLayoutDirty);
}

VELMORA_TYPE(ContentSizeFitter, Component) {
    type.Field("horizontalFit", &ContentSizeFitter::horizontalFit).OnChanged(&ContentSizeFitter::MarkLayoutDirty);
    type.Field("verticalFit", &ContentSizeFitter::verticalFit).OnChanged(&ContentSizeFitter::MarkLayoutDirty);
}

namespace {

int Index(Axis axis) {
    return axis == Axis::Horizontal ? 0 : 1;
}

void MarkDirty(const Component& component) {
    if (auto rect = component.GetComponent<RectTransform>())
        rect->MarkDirty();
}

// A negative override means not set; 0 is a real value and wins.
float Pick(float override, float value) {
    return override >= 0 ? override : value;
}

} // namespace

float AnchorFraction(TextAnchor anchor, Axis axis) {
    // Relies on the enumerators running left to right in rows of three: index 5 gives column 2 and
    // row 1, so 1 across and 0.5 down.
    const int index = static_cast<int>(anchor);
    const int step = axis == Axis::Horizontal ? index % 3 : index / 3;
    return static_cast<float>(step) * 0.5f;
}

void LayoutElement::MarkLayoutDirty() {
    MarkDirty(*this);
}

void LayoutGroup::MarkLayoutDirty() {
    MarkDirty(*this);
}

void ContentSizeFitter::MarkLayoutDirty() {
    MarkDirty(*this);
}

LayoutSizes LayoutElement::SizesOn(Axis axis) const {
    const bool across = axis == Axis::Horizontal;
    return {across ? minWidth : minHeight, across ? preferredWidth : preferredHeight,
            across ? flexibleWidth : flexibleHeight};
}

LayoutSizes LayoutSizesOf(const RectTransform& element, Axis axis) {
    LayoutSizes sizes;
    const LayoutElement* override = nullptr;
    element.GetObject().ForEachComponent<LayoutSource>([&](const LayoutSource& source) {
        const auto& component = dynamic_cast<const Component&>(source);
        if (!component.IsEnabled())
            return;
        if (const auto* element = dynamic_cast<const LayoutElement*>(&source)) {
            // The first enabled LayoutElement is the only one that counts. It is applied after the
            // loop, so that it wins wherever it stands among the components.
            override = override ? override : element;
            return;
        }
        const LayoutSizes own = source.SizesOn(axis);
        sizes = {std::max(sizes.min, own.min), std::max(sizes.preferred, own.preferred),
                 std::max(sizes.flexible, own.flexible)};
    });
    if (override) {
        const LayoutSizes given = override->SizesOn(axis);
        sizes = {Pick(given.min, sizes.min), Pick(given.preferred, sizes.preferred),
                 Pick(given.flexible, sizes.flexible)};
    }
    // A minimum of 50 with a preferred size of 30 prefers 50, since the shrinking in Arrange goes
    // from preferred down to minimum.
    sizes.preferred = std::max(sizes.preferred, sizes.min);
    return sizes;
}

// Keeps sibling order, which becomes the order of placement. The pointers own nothing.
std::vector<RectTransform*> LayoutGroup::Children() const {
    std::vector<RectTransform*> children;
    const SceneObject& object = GetObject();
    for (int i = 0; i < object.ChildCount(); ++i) {
        const SceneObject& child = object.Child(i);
        RectTransform* rect = child.IsActive() ? child.GetComponent<RectTransform>().Get() : nullptr;
        if (!rect || !rect->IsEnabled())
            continue;
        const Ref<LayoutElement> element = child.GetComponent<LayoutElement>();
        if (element && element->IsEnabled() && element->ignoreLayout)
            continue;
        children.push_back(rect);
    }
    return children;
}

LayoutSizes LayoutGroup::SizesOn(Axis axis) const {
    LayoutSizes sizes = ContentSizes(axis, Children());
    const float padding =
        axis == Axis::Horizontal ? this->padding.left + this->padding.right : this->padding.top + this->padding.bottom;
    // Flexible is a share and not a length, so padding does not touch it.
    sizes.min += padding;
    sizes.preferred += padding;
    return sizes;
}

void LayoutGroup::OnEnable() {
    MarkDirty(*this);
}

void LayoutGroup::OnDisable() {
    MarkDirty(*this);
}

LayoutSizes LineLayoutGroup::ChildSizes(const RectTransform& child, Axis axis) const {
    // A child whose size the group does not control reports that size as both minimum and
    // preferred, so it is never squeezed; expanding only widens the slot around it.
    if (!ControlsSize(axis)) {
        // A child spawned since the last layout has not been given its size yet; read what it will get.
        const Ref<RectTransform> own = GetComponent<RectTransform>();
        const float size = child.SizeWithin(axis, own ? own->Size()[Index(axis)] : 0);
        return {size, size, ExpandsSize(axis) ? 1.0f : 0.0f};
    }
    LayoutSizes sizes = LayoutSizesOf(child, axis);
    if (ExpandsSize(axis))
        sizes.flexible = std::max(sizes.flexible, 1.0f);
    return sizes;
}

LayoutSizes LineLayoutGroup::ContentSizes(Axis axis, const std::vector<RectTransform*>& children) const {
    LayoutSizes total;
    const bool along = axis == MainAxis();
    for (const RectTransform* child : children) {
        const LayoutSizes sizes = ChildSizes(*child, axis);
        // Along the line sizes add up, across it the largest decides: children of 30 and 50 with a
        // spacing of 10 need 90 along and 50 across.
        if (along) {
            total.min += sizes.min;
            total.preferred += sizes.preferred;
            total.flexible += sizes.flexible;
        } else {
            total = {std::max(total.min, sizes.min), std::max(total.preferred, sizes.preferred),
                     std::max(total.flexible, sizes.flexible)};
        }
    }
    if (along && children.size() > 1) {
        total.min += spacing * static_cast<float>(children.size() - 1);
        total.preferred += spacing * static_cast<float>(children.size() - 1);
    }
    return total;
}

// Writes one span for each child, x being the offset from the start of `inner` and y the size. The
// caller must size `spans` to `children` beforehand.
void LineLayoutGroup::Arrange(Axis axis, float inner, const std::vector<RectTransform*>& children,
                              std::vector<Vec2>& spans) const {
    const float alignment = AnchorFraction(childAlignment, axis);
    if (axis != MainAxis()) {
        for (std::size_t i = 0; i < children.size(); ++i) {
            const LayoutSizes sizes = ChildSizes(*children[i], axis);
            float size = sizes.preferred;
            // A flexible child takes the whole of `inner`, another at most its preferred size, and
            // neither goes below its minimum. A size of 40 in 100 at alignment 0.5 then starts at
            // 30.
            if (ControlsSize(axis))
                size = sizes.flexible > 0 ? std::max(sizes.min, inner) : std::max(sizes.min, std::min(size, inner));
            spans[i] = {(inner - size) * alignment, size};
        }
        return;
    }
    std::vector<LayoutSizes> sizes;
    LayoutSizes total;
    for (const RectTransform* child : children) {
        sizes.push_back(ChildSizes(*child, axis));
        total.min += sizes.back().min;
        total.preferred += sizes.back().preferred;
        total.flexible += sizes.back().flexible;
    }
    // The test for no children is needed because size() - 1 on an unsigned zero wraps to a huge
    // number.
    const float gaps = children.empty() ? 0 : spacing * static_cast<float>(children.size() - 1);
    // With minimums 20 and 40, preferred sizes 40 and 80 and a room of 90, `squeeze` is 0.5 and
    // the slots are 30 and 60. A room below the minimums clamps it to 0, and the line runs over.
    const float room = inner - gaps;
    // Below the preferred total, sizes shrink from preferred towards minimum; above it, the flexible share the rest.
    const float squeeze = total.preferred > total.min ? Clamp01((room - total.min) / (total.preferred - total.min)) : 1;
    // With a room of 150 in that case and flexible shares 1 and 2, the extra 30 splits into 10 and
    // 20.
    const float extra = std::max(0.0f, room - total.preferred);
    float used = gaps;
    std::vector<float> slots;
    for (const LayoutSizes& size : sizes) {
        const float share = total.flexible > 0 ? extra * size.flexible / total.flexible : 0;
        slots.push_back(Lerp(size.min, size.preferred, squeeze) + share);
        used += slots.back();
    }
    // Flexible children use up the extra, leaving nothing to align; otherwise the whole line moves
    // within the free length.
    float at = total.flexible > 0 ? 0 : (inner - used) * alignment;
    for (std::size_t i = 0; i < children.size(); ++i) {
        // An uncontrolled child keeps its own size inside its slot: 40 in a slot of 60 at
        // alignment 0.5 starts 10 in.
        const float size = ControlsSize(axis) ? slots[i] : sizes[i].preferred;
        spans[i] = {at + (slots[i] - size) * alignment, size};
        at += slots[i] + spacing;
    }
}

Vec2Int GridLayoutGroup::CellCounts(std::size_t count) const {
    // At least one cell and one line, even for no children or a constraint count of 0, so that the
    // divisions by `fixed` and `columns` are never by zero.
    const int cells = std::max(1, static_cast<int>(count));
    const int fixed = std::max(1, constraintCount);
    int columns = 0;
    if (constraint == Constraint::FixedColumnCount) {
        columns = fixed;
    } else if (constraint == Constraint::FixedRowCount) {
        columns = (cells + fixed - 1) / fixed;
    } else {
        const auto rect = GetComponent<RectTransform>();
        const float width = (rect ? rect->Size().x : 0) - padding.left - padding.right;
        // Columns have one gap fewer than their number, so one spacing is added to the width
        // before dividing: 320 with cells of 100 and spacing 10 gives 330 / 110 = 3. The small
        // extra keeps rounding from losing a column that just fits.
        columns = std::max(1, FloorToInt((width + spacing.x + 0.001f) / (cellSize.x + spacing.x)));
    }
    columns = std::min(columns, cells);
    return {columns, (cells + columns - 1) / columns};
}

LayoutSizes GridLayoutGroup::ContentSizes(Axis axis, const std::vector<RectTransform*>& children) const {
    const int i = Index(axis);
    const int count = static_cast<int>(children.size());
    int cells = 0;
    // Without a constraint the present width is no help, as the width is what is being asked for,
    // so the grid aims at a square: 10 children ask for 4 columns.
    if (axis == Axis::Horizontal) {
        cells = constraint == Constraint::FixedColumnCount ? constraintCount
                : constraint == Constraint::FixedRowCount ? (count + constraintCount - 1) / std::max(1, constraintCount)
                                                          : CeilToInt(std::sqrt(static_cast<float>(count)));
    } else {
        // Reads the current width unless the constraint fixes the count, so the width must be up
        // to date before the height is asked for.
        cells = CellCounts(children.size())[1];
    }
    cells = std::max(cells, count > 0 ? 1 : 0);
    // Three cells of 100 with spacing 10 take 320. Minimum and preferred are the same, so a line
    // group that holds this grid cannot squeeze it by its own sizes.
    const float size = cells > 0 ? static_cast<float>(cells) * (cellSize[i] + spacing[i]) - spacing[i] : 0;
    return {size, size, 0};
}

void GridLayoutGroup::Arrange(Axis axis, float inner, const std::vector<RectTransform*>& children,
                              std::vector<Vec2>& spans) const {
    const int i = Index(axis);
    const Vec2Int counts = CellCounts(children.size());
    const int across = startAxis == Axis::Horizontal ? counts.x : counts.y;
    const bool flipX = startCorner == Corner::UpperRight || startCorner == Corner::LowerRight;
    const bool flipY = startCorner == Corner::LowerLeft || startCorner == Corner::LowerRight;
    const int lines = i == 0 ? counts.x : counts.y;
    const float used = static_cast<float>(lines) * (cellSize[i] + spacing[i]) - spacing[i];
    const float start = (inner - used) * AnchorFraction(childAlignment, axis);
    for (std::size_t c = 0; c < children.size(); ++c) {
        const int index = static_cast<int>(c);
        // With three to a line, index 5 is column 2, row 1 when lines run horizontally, and column
        // 1, row 2 when they run vertically.
        const int column = startAxis == Axis::Horizontal ? index % across : index / across;
        const int row = startAxis == Axis::Horizontal ? index / across : index % across;
        int cell = i == 0 ? column : row;
        // Counts from the far end: of 3 cells, 0 becomes 2.
        if ((i == 0 && flipX) || (i == 1 && flipY))
            cell = lines - 1 - cell;
        spans[c] = {start + static_cast<float>(cell) * (cellSize[i] + spacing[i]), cellSize[i]};
    }
}

// Enabling and disabling both mark, as the fitter's effect begins or ends with the next layout.
void ContentSizeFitter::OnEnable() {
    MarkDirty(*this);
}

void ContentSizeFitter::OnDisable() {
    MarkDirty(*this);
}

} // namespace Velmora

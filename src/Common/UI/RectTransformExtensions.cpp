/*
 * Does rectangle arithmetic in a parent's local space and offers layout and navigation helpers.
 * Constraining an element relies on both rectangles being measured from the parent's pivot, so
 * that their edges can be compared and the difference added to the anchored position. The
 * functions keep no state between calls.
 */
#include "Common/UI/RectTransformExtensions.h"

#include "Engine/Core/Errors.h"
#include "Engine/UI/Layout.h"
#include "Engine/UI/RectTransform.h"

namespace Velmora::Common {

namespace {
const RectTransform& ParentOf(const RectTransform& rect) {
    const Ref<SceneObject> parent = rect.GetObject().Parent();
    const Ref<RectTransform> parentRect = parent ? parent->GetComponent<RectTransform>() : Ref<RectTransform>();
    if (!parentRect)
        throw MissingObjectError("{} has no parent rectangle", rect.GetObject().Path());
    return *parentRect;
}

void RebuildGroups(SceneObject& object) {
    // An inactive object ends the walk for its whole branch.
    if (!object.IsActive())
        return;
    if (object.GetComponent<LayoutGroup>())
        if (const Ref<RectTransform> rect = object.GetComponent<RectTransform>())
            RectTransform::RebuildNow(*rect);
    for (const Ref<SceneObject>& child : object.Children())
        RebuildGroups(*child);
}
} // namespace

Rect RectTransformExtensions::GetParentSpaceRectCenteredPivot(const RectTransform& rect) {
    const RectTransform& parent = ParentOf(rect);
    // On x, a parent 200 wide with pivot 0.5 and a child 50 wide with anchor 0, pivot 0 and
    // position 10 give 10 + (0 - 0.5) * 200 - 0 * 50 = -90, so the child spans -90 to -40 where
    // the parent spans -100 to 100.
    const Vec2 min = rect.anchoredPosition + (rect.anchorMin - parent.pivot) * parent.Size() - rect.pivot * rect.Size();
    return Rect::FromSize(min, rect.Size());
}

Vec2 RectTransformExtensions::ConstrainToParent(RectTransform& rect) {
    const Rect c = GetParentSpaceRectCenteredPivot(rect);
    const Rect p = ParentOf(rect).LocalRect();
    // `raise` is zero or positive and `lower` zero or negative: a child from -120 to -70 in a
    // parent from -100 to 100 gets a raise of 20 and a lower of 0.
    const Vec2 raise{std::max(p.min.x - c.min.x, 0.0f), std::max(p.min.y - c.min.y, 0.0f)};
    const Vec2 lower{std::min(p.max.x - c.max.x, 0.0f), std::min(p.max.y - c.max.y, 0.0f)};
    rect.SetAnchoredPosition(rect.anchoredPosition + raise + lower);
    return raise + lower;
}

void LayoutUtils::RefreshLayoutGroupsImmediateAndRecursive(SceneObject& object) {
    RebuildGroups(object);
}

Navigation LayoutUtils::BuildExplicitDefaultNavigation(Selectable& selectable, bool horizontal, bool vertical,
                                                       bool forceAuto) {
    // This overwrites the selectable's own navigation and is not undone afterwards.
    if (forceAuto)
        selectable.navigation = Navigation{};
    Navigation explicitNavigation;
    explicitNavigation.mode = Navigation::Mode::Explicit;
    if (vertical) {
        explicitNavigation.selectOnUp = selectable.FindSelectableOn(MoveDirection::Up);
        explicitNavigation.selectOnDown = selectable.FindSelectableOn(MoveDirection::Down);
    }
    if (horizontal) {
        explicitNavigation.selectOnLeft = selectable.FindSelectableOn(MoveDirection::Left);
        explicitNavigation.selectOnRight = selectable.FindSelectableOn(MoveDirection::Right);
    }
    return explicitNavigation;
}

} // namespace Velmora::Common

#pragma once

#include "Engine/Core/Math.h"
#include "Engine/UI/Selectable.h"

namespace Velmora {
class RectTransform;
class SceneObject;
} // namespace Velmora

namespace Velmora::Common {

namespace RectTransformExtensions {
/// The element's rectangle in its parent's own space, whose origin is the parent's pivot. It takes the anchors to
/// meet at `anchorMin`. Throws MissingObjectError without a parent rectangle.
Rect GetParentSpaceRectCenteredPivot(const RectTransform& rect);
/// Moves the element back inside its parent by its overhang on the left and bottom, then on the right and top (both
/// measured from where it started), and returns the shift.
Vec2 ConstrainToParent(RectTransform& rect);
} // namespace RectTransformExtensions

namespace LayoutUtils {
/// Rebuilds at once every layout group on the object and its active descendants, the object first, then depth first.
void RefreshLayoutGroupsImmediateAndRecursive(SceneObject& object);
/// Explicit neighbours found by the automatic search, without wrap-around; returned, not assigned. With `forceAuto`
/// the selectable is first given automatic navigation so that the search applies to it.
Navigation BuildExplicitDefaultNavigation(Selectable& selectable, bool horizontal = true, bool vertical = true,
                                          bool forceAuto = true);
} // namespace LayoutUtils

} // namespace Velmora::Common

#include "Common/UI/Selection/ScrollToMeWhenSelected.h"

#include "Common/UI/ScrollCenterer.h"
#include "Engine/Content/Type.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/ScrollRect.h"

namespace Velmora::Common {

namespace {

/// How far an element that sticks out of the view must move along one axis: its far edge (with `far` margin) down to
/// the view's far edge, or its near edge (with `near` margin) up to the view's near edge. An element larger than the
/// view shows its near side, except on y, where reading starts at the top (the far side).
float ShiftInto(float viewMin, float viewMax, float min, float max, float near, float far, bool preferFar) {
    const float nearShift = viewMin - (min - near);
    const float farShift = viewMax - (max + far);
    const bool nearOut = nearShift > 0;
    const bool farOut = farShift < 0;
    if (nearOut && farOut)
        return preferFar ? farShift : nearShift;
    if (nearOut)
        return nearShift;
    if (farOut)
        return farShift;
    return 0;
}

} // namespace

void ScrollToMeWhenSelected::OnAwake() {
    rectTransform_ = GetComponent<RectTransform>();
    scrollRect_ = GetComponentInParent<ScrollRect>();
    if (scrollRect_)
        centerer_ = scrollRect_->GetComponent<ScrollCenterer>();
}

void ScrollToMeWhenSelected::OnApply(bool on) {
    if (!on || !rectTransform_)
        return;
    if (centerer_)
        centerer_->CenterOnItem(*rectTransform_, false);
    else
        Snap();
}

void ScrollToMeWhenSelected::Snap() {
    if (!scrollRect_ || !scrollRect_->content || !scrollRect_->Viewport() || !rectTransform_)
        return;
    RectTransform& content = *scrollRect_->content;
    RectTransform::RebuildNow(content);
    const Rect view = scrollRect_->Viewport()->WorldRect();
    const Rect target = rectTransform_->WorldRect();
    const Vec2 up = ExtraPaddingUp();
    const Vec2 down = ExtraPaddingDown();
    Vec2 shift;
    if (scrollRect_->horizontal)
        shift.x = ShiftInto(view.min.x, view.max.x, target.min.x, target.max.x, down.x, up.x, false);
    if (scrollRect_->vertical)
        shift.y = ShiftInto(view.min.y, view.max.y, target.min.y, target.max.y, down.y, up.y, true);
    if (shift == Vec2())
        return;
    // World units are screen pixels; the content moves in its parent's units.
    const Ref<SceneObject> parent = content.GetObject().Parent();
    const Vec2 scale = parent ? parent->Scale() : Vec2(1, 1);
    content.SetAnchoredPosition(content.anchoredPosition + shift / scale);
    RectTransform::RebuildNow(content);
}

} // namespace Velmora::Common

namespace Velmora {

using namespace Common;

VELMORA_TYPE(ScrollToMeWhenSelected, SelectionEffect) {
    type.Field("_extraPadding", &ScrollToMeWhenSelected::_extraPadding);
    type.Field("useCustomPaddingForDown", &ScrollToMeWhenSelected::useCustomPaddingForDown);
    type.Field("_extraPaddingDown", &ScrollToMeWhenSelected::_extraPaddingDown);
}

} // namespace Velmora

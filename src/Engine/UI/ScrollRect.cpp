/*
 * Scrolls a content rectangle by shifting its anchored position. Drags, wheel steps and assigned
 * normalised positions all end in ScrollBy, which limits the movement, rebuilds the layout and
 * then notifies listeners. No scroll position is stored: each query works it out from the world
 * rectangles of content and viewport, so the layout must be current before they are read.
 */
#include "Engine/UI/ScrollRect.h"

#include "Engine/Content/Type.h"
#include "Engine/Core/Log.h"

namespace Velmora {

VELMORA_TYPE(ScrollRect, Component) {
    type.Field("content", &ScrollRect::content);
    type.Field("viewport", &ScrollRect::viewport);
    type.Field("horizontal", &ScrollRect::horizontal);
    type.Field("vertical", &ScrollRect::vertical);
    type.Field("movementType", &ScrollRect::movementType);
    type.Field("scrollSensitivity", &ScrollRect::scrollSensitivity);
    type.Field("onValueChanged", &ScrollRect::onValueChanged);
}

const RectTransform* ScrollRect::Viewport() const {
    return viewport ? viewport.Get() : GetComponent<RectTransform>().Get();
}

Vec2 ScrollRect::Range() const {
    const RectTransform* view = Viewport();
    if (!content || !view)
        return {};
    return glm::max(Vec2(0), content->WorldRect().Size() - view->WorldRect().Size());
}

Vec2 ScrollRect::Offset() const {
    const RectTransform* view = Viewport();
    if (!content || !view)
        return {};
    const Rect shown = view->WorldRect();
    const Rect whole = content->WorldRect();
    // From the left on x; from the bottom on y.
    return {shown.min.x - whole.min.x, shown.min.y - whole.min.y};
}

Vec2 ScrollRect::NormalizedPosition() const {
    const Vec2 range = Range();
    const Vec2 offset = Offset();
    Vec2 position;
    const bool clamped = movementType == Movement::Clamped;
    // An axis without range is never divided by; it reads 1 if the content starts before the
    // viewport, else 0.
    for (int i = 0; i < 2; ++i)
        position[i] = range[i] > 0 ? (clamped ? Clamp01(offset[i] / range[i]) : offset[i] / range[i])
                                   : (offset[i] > 0 ? 1.0f : 0.0f);
    return position;
}

void ScrollRect::SetNormalizedPosition(Vec2 position) {
    if (!content)
        return;
    // Brings the rectangles up to date before Range and Offset measure them.
    RectTransform::RebuildNow(*content);
    const Vec2 range = Range();
    const Vec2 wanted = (movementType == Movement::Clamped ? glm::clamp(position, Vec2(0), Vec2(1)) : position) * range;
    // ScrollBy subtracts its delta from the offset. With range 200, position 0.25 wants 50; from
    // offset 80 the delta is 30.
    ScrollBy(Offset() - wanted);
}

void ScrollRect::ScrollBy(Vec2 delta) {
    if (!content)
        return;
    if (!horizontal)
        delta.x = 0;
    if (!vertical)
        delta.y = 0;
    // Kept so that the content never leaves a gap in the viewport.
    const Vec2 range = Range();
    const Vec2 offset = Offset();
    const Vec2 moved = movementType == Movement::Clamped ? glm::clamp(offset - delta, Vec2(0), range) : offset - delta;
    // Only the part that the limits allow remains: offset 10 with delta 30 clamps to 0, leaving
    // 10.
    delta = offset - moved;
    if (delta == Vec2())
        return;
    const Ref<SceneObject> parent = content->GetObject().Parent();
    const Vec2 scale = parent ? parent->Scale() : Vec2(1);
    // Under a parent scale of 2, a delta of 10 changes the anchored position by 5.
    content->SetAnchoredPosition(content->anchoredPosition + delta / scale);
    // Must precede the event, whose argument is measured from the moved rectangle.
    RectTransform::RebuildNow(*content);
    InvokeGuarded(onValueChanged, NormalizedPosition());
}

void ScrollRect::OnDrag(const PointerEventData& event) {
    ScrollBy(event.delta);
}

void ScrollRect::OnScroll(Vec2 amount) {
    // A wheel turned away from the player shows what lies above.
    ScrollBy(Vec2{-amount.x, -amount.y} * scrollSensitivity);
}

} // namespace Velmora

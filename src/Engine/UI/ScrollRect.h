#pragma once

#include "Engine/Core/Event.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Selection.h"

namespace Velmora {

/// Moves a content rectangle that is larger than its viewport. The normalised position runs from 0 to 1 on each axis:
/// x 0 shows the left end, y 1 the top, y 0 the bottom.
class ScrollRect : public Component, public DragHandler {
public:
    /// Clamped keeps the content over the viewport; Unrestricted lets positions go past 0 and 1.
    enum class Movement { Clamped, Unrestricted };

    Ref<RectTransform> content;
    /// Its own rectangle when not set.
    Ref<RectTransform> viewport;
    bool horizontal = true;
    bool vertical = true;
    Movement movementType = Movement::Clamped;
    /// Canvas units per step of a scroll wheel.
    float scrollSensitivity = 20;
    Event<Vec2> onValueChanged;

    Vec2 NormalizedPosition() const;
    void SetNormalizedPosition(Vec2 position);
    float HorizontalNormalizedPosition() const { return NormalizedPosition().x; }
    float VerticalNormalizedPosition() const { return NormalizedPosition().y; }
    void SetHorizontalNormalizedPosition(float x) { SetNormalizedPosition({x, NormalizedPosition().y}); }
    void SetVerticalNormalizedPosition(float y) { SetNormalizedPosition({NormalizedPosition().x, y}); }
    const RectTransform* Viewport() const;

private:
    VELMORA_DESCRIBED;

    void OnDrag(const PointerEventData& event) override;
    void OnScroll(Vec2 amount) override;
    /// Moves the content by this much in canvas units, kept inside the viewport.
    void ScrollBy(Vec2 delta);
    /// How far the content can move on each axis, and where it is along that way from its start.
    Vec2 Range() const;
    Vec2 Offset() const;
};

VELMORA_ENUM(ScrollRect::Movement, Clamped, Unrestricted);

} // namespace Velmora

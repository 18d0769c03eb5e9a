/*
 * Turns an item's offset from the visible window into a normalised scroll position and applies it
 * at once or over several frames. CenterOnItem computes the position; ScrollToPosition sets it or
 * stores it as a target and raises scrolling_, and Update then moves toward that target until it
 * is near. Setting a position instantly lowers scrolling_, which also cancels a glide in progress.
 */
#include "Common/UI/ScrollCenterer.h"

#include "Engine/Content/Type.h"
#include "Engine/Core/Time.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/ScrollRect.h"

namespace Velmora::Common {

namespace {

Vec2 CentreIn(const RectTransform& space, const RectTransform& rect) {
    return space.WorldToLocal(rect.WorldRect().Center());
}

} // namespace

void ScrollCenterer::Awake() {
    scrollRect_ = GetComponent<ScrollRect>();
    scrollTransform_ = GetComponent<RectTransform>();
    content_ = scrollRect_ ? scrollRect_->content : Ref<RectTransform>();
    Reset();
}

void ScrollCenterer::Reset() {
    if (maskTransform)
        return;
    if (const Ref<Mask> mask = GetComponentInChildren<Mask>(Inactive::Include))
        maskTransform = mask->GetComponent<RectTransform>();
}

void ScrollCenterer::CenterOnItem(RectTransform& target, bool instant) {
    if (!scrollRect_ || !content_ || !scrollTransform_)
        return;
    // Items added or resized just before may not have their final rectangles yet, so the layout is
    // rebuilt before anything is measured.
    RectTransform::RebuildNow(*content_);
    const RectTransform& window = maskTransform ? *maskTransform : *scrollTransform_;
    const Vec2 distance = CentreIn(*scrollTransform_, window) - CentreIn(*scrollTransform_, target);
    // An item centred 100 to the right of the window's centre gives a distance of -100; with
    // content 600 wide and a view 200 wide the range is 400, and position.x rises by 0.25.
    const Vec2 range = content_->Size() - scrollTransform_->Size();
    Vec2 position = scrollRect_->NormalizedPosition();
    const bool scrolls[] = {scrollRect_->horizontal, scrollRect_->vertical};
    for (int axis = 0; axis < 2; ++axis)
        // Content that exactly fits has nowhere to go on that axis.
        if (scrolls[axis] && range[axis] != 0)
            position[axis] -= distance[axis] / range[axis];
    // An item near the content's edge may not reach the centre: a computed 1.1 becomes 1.
    if (scrollRect_->movementType != ScrollRect::Movement::Unrestricted)
        position = glm::clamp(position, Vec2(0), Vec2(1));
    if (instant)
        SetToPositionInstantly(position);
    else
        ScrollToPosition(position);
}

void ScrollCenterer::ScrollToPosition(Vec2 position) {
    switch (mode) {
    case ScrollMode::Instant:
        SetToPositionInstantly(position);
        return;
    case ScrollMode::Smooth:
        targetNormalizedPosition_ = position;
        scrolling_ = true;
        return;
    }
    // Both modes return above, so just a value outside the enum gets here.
    throw OutOfRangeError("There is no scroll mode {}", static_cast<int>(mode));
}

void ScrollCenterer::SetToPositionInstantly(Vec2 position) {
    scrolling_ = false;
    if (scrollRect_)
        scrollRect_->SetNormalizedPosition(position);
}

void ScrollCenterer::Update() {
    if (mode != ScrollMode::Smooth || !scrolling_ || !scrollRect_)
        return;
    const Vec2 current = scrollRect_->NormalizedPosition();
    // Damping slows down as it closes in, so the last stretch is jumped: 0.4995 on one axis
    // against a target of 0.5 is 0.0005 away and counts as arrived.
    if (glm::length(targetNormalizedPosition_ - current) < ArrivalDistance) {
        SetToPositionInstantly(targetNormalizedPosition_);
        return;
    }
    scrollRect_->SetNormalizedPosition(SmoothDamp(current, targetNormalizedPosition_, normalizedPosVelocity_,
                                                  SmoothingTime, MaxSmoothingSpeed, Time::UnscaledDelta()));
}

} // namespace Velmora::Common

namespace Velmora {

using namespace Common;

VELMORA_TYPE(ScrollCenterer, MonoBehaviour) {
    type.Field("maskTransform", &ScrollCenterer::maskTransform);
    type.Field("mode", &ScrollCenterer::mode);
    type.Field("smoothTime", &ScrollCenterer::smoothTime);
}

} // namespace Velmora

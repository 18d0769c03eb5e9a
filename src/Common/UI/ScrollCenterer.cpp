#include "Common/UI/ScrollCenterer.h"

#include "Engine/Content/Type.h"
#include "Engine/Core/Time.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/ScrollRect.h"

#include <cmath>

namespace Velmora::Common {

namespace {

/// Closer than this, in normalised units, a smooth scroll ends where it aims.
constexpr float ArrivalDistance = 0.001f;

} // namespace

void ScrollCenterer::Awake() {
    scroll_ = GetComponent<ScrollRect>();
}

void ScrollCenterer::CenterOnItem(RectTransform& target, bool instant) {
    if (!scroll_ || !scroll_->content || !scroll_->Viewport())
        return;
    RectTransform::RebuildNow(*scroll_->content);
    const Rect view = scroll_->Viewport()->WorldRect();
    const Rect whole = scroll_->content->WorldRect();
    const Vec2 distance = target.WorldRect().Center() - view.Center();
    const Vec2 range = whole.Size() - view.Size();
    Vec2 position = scroll_->NormalizedPosition();
    const bool axes[] = {scroll_->horizontal, scroll_->vertical};
    for (int i = 0; i < 2; ++i)
        if (axes[i] && range[i] > 0)
            position[i] = Clamp01(position[i] + distance[i] / range[i]);
    if (instant) {
        scrolling_ = false;
        scroll_->SetNormalizedPosition(position);
    } else {
        goal_ = position;
        scrolling_ = true;
    }
}

void ScrollCenterer::Update() {
    if (!scrolling_ || !scroll_)
        return;
    const Vec2 current = scroll_->NormalizedPosition();
    const float step = 1 - std::exp(-Time::UnscaledDelta() / smoothTime);
    Vec2 next = current + (goal_ - current) * step;
    if (glm::length(goal_ - next) < ArrivalDistance) {
        next = goal_;
        scrolling_ = false;
    }
    scroll_->SetNormalizedPosition(next);
}

} // namespace Velmora::Common

namespace Velmora {

using namespace Common;

VELMORA_TYPE(ScrollCenterer, MonoBehaviour) {
    type.Field("smoothTime", &ScrollCenterer::smoothTime);
}

} // namespace Velmora

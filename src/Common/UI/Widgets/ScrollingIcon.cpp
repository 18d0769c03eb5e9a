/*
 * Runs an endless chain of tweened passes: each picks a start point, a distance and a speed at
 * random, moves the image along x, fades it out at the end and, after a random pause, starts the
 * next. Awake starts the chain, and from then on StartPass is reached from its own completion
 * callback. It does not begin if the image, its rectangle or a parent rectangle is not found.
 */
#include "Common/UI/Widgets/ScrollingIcon.h"

#include "Common/Utils/AmbientRandom.h"
#include "Engine/Content/Type.h"
#include "Engine/Tweens/Tweens.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/RectTransform.h"
#include "RilletTools/Common/Wait.h"

#include <algorithm>

namespace Velmora::Common {

namespace {

/// Seconds of unscaled time between two passes.
constexpr float MinPause = 0.5f;
constexpr float MaxPause = 1.5f;

} // namespace

void ScrollingIcon::Awake() {
    rectTransf_ = GetComponent<RectTransform>();
    // The search starts at the parent, since one from this object could find its own rectangle.
    if (const Ref<SceneObject> parent = GetObject().Parent())
        parentRect_ = parent->GetComponentInParent<RectTransform>();
    img_ = GetComponent<UiImage>();
    StartPass();
}

void ScrollingIcon::StartPass() {
    if (!rectTransf_ || !parentRect_ || !img_)
        return;
    const Vec2 parentSize = parentRect_->Size();
    const float xPick = Clamp01(AmbientRandom::Source().Value());
    const float yPick = Clamp01(AmbientRandom::Source().Value());
    // With the default area, a parent of 1000 by 500 and both picks at 0.5, the start is (100, 50)
    // from the parent's minimum corner.
    const Vec2 start = (spawnArea.min + Vec2(xPick, yPick) * spawnArea.Size()) * parentSize;
    rectTransf_->SetAnchoredPosition(parentRect_->LocalRect().min + start);

    // A start further right shortens the pass: with xPick at 1 and a roll of 0.8 the factor is
    // 0.3, so the default distances give 0.4 + 0.4 * 0.3 = 0.52 of the parent's width. The clamp
    // keeps the factor from going below 0.
    const float distance = parentSize.x * (minDistance + (maxDistance - minDistance) *
                                                             Clamp01(AmbientRandom::Source().Value() - 0.5f * xPick));
    const float speed = minSpeed + (maxSpeed - minSpeed) * AmbientRandom::Source().Value();
    // A speed of zero gives a pass of no length instead of a division by zero.
    const float travel = speed > 0 ? distance / speed : 0;

    const auto sequence = Tweens::NewSequence(this);
    // The first pass keeps the image's own opacity; later ones have to fade in, because the pass
    // before ended at 0.
    if (!firstPass_)
        sequence->Append(Tweens::Fade(*img_, 1, fadeTime));
    const float startX = rectTransf_->anchoredPosition.x;
    const Ref<RectTransform> rect = rectTransf_;
    // Joined to the fade-in, so that both run from the start of the pass.
    sequence->Join(Tweens::To<float>(
        rect, [rect] { return rect->anchoredPosition.x; },
        [rect](const float& x) {
            rect->SetAnchoredPosition({x, rect->anchoredPosition.y});
        },
        startX + distance, travel));
    // The fade-out ends together with the movement: a pass of 4 seconds with a fade of 0.5 starts
    // fading at 3.5. A pass shorter than the fade starts fading at 0.
    sequence->Insert(std::max(0.0f, sequence->Duration() - fadeTime), Tweens::Fade(*img_, 0, fadeTime));
    sequence->SetUnscaled();
    sequence->OnComplete({this, [this] {
                              RilletTools::Wait::ForSecondsThenDo(AmbientRandom::Source().Range(MinPause, MaxPause),
                                                                  {this, &ScrollingIcon::StartPass}, {}, true);
                          }});
    firstPass_ = false;
}

} // namespace Velmora::Common

namespace Velmora {

using namespace Common;

VELMORA_TYPE(ScrollingIcon, MonoBehaviour) {
    type.Field("spawnArea", &ScrollingIcon::spawnArea);
    type.Field("minDistance", &ScrollingIcon::minDistance);
    type.Field("maxDistance", &ScrollingIcon::maxDistance);
    type.Field("fadeTime", &ScrollingIcon::fadeTime);
    type.Field("minSpeed", &ScrollingIcon::minSpeed);
    type.Field("maxSpeed", &ScrollingIcon::maxSpeed);
}

} // namespace Velmora

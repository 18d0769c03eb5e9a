/*
 * Slides a top and a bottom image strip in and out by tweening their anchored positions. Awake
 * takes the authored positions as the shown ones, then shifts both strips outwards by the top
 * strip's height. Show and Hide replace the running sequence with a new one that sets off from
 * where the strips are, and isShown_ makes a repeated call do nothing.
 */
#include "VelmoraGame/UI/Prompts/Letterbox.h"

#include "Engine/Content/Type.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Tweens/Tweens.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/RectTransform.h"

namespace Velmora::Game {

namespace {

Ref<RectTransform> RectOf(const Ref<UiImage>& strip) {
    return strip ? strip->GetComponent<RectTransform>() : Ref<RectTransform>();
}

std::shared_ptr<Tween> SlideTo(const Ref<UiImage>& strip, Vec2 to, float seconds, Ease ease) {
    const Ref<RectTransform> rect = RectOf(strip);
    // A missing strip gives a null tween, which the callers leave out of their sequence.
    if (!rect)
        return nullptr;
    auto tween = Tweens::To<Vec2>(
        *rect, [rect] { return rect->anchoredPosition; }, [rect](const Vec2& at) { rect->SetAnchoredPosition(at); }, to,
        seconds);
    tween->SetEase(ease);
    return tween;
}

} // namespace

void Letterbox::Awake() {
    if (const Ref<RectTransform> top = RectOf(up)) {
        upShowPos_ = top->anchoredPosition;
        height_ = top->sizeDelta.y;
    }
    if (const Ref<RectTransform> bottom = RectOf(down))
        downShowPos_ = bottom->anchoredPosition;
    // Has to follow the reads above, which need the authored positions. A top strip authored at y
    // 0 with height 100 is shown at 0 and waits at 100.
    MoveInstant();
}

void Letterbox::OnDestroy() {
    KillSequence();
}

void Letterbox::MoveInstant() {
    if (const Ref<RectTransform> top = RectOf(up))
        top->SetAnchoredPosition(top->anchoredPosition + Vec2(0, height_));
    if (const Ref<RectTransform> bottom = RectOf(down))
        bottom->SetAnchoredPosition(bottom->anchoredPosition - Vec2(0, height_));
}

void Letterbox::SetStripsVisible(bool visible) {
    for (const Ref<UiImage>& strip : {up, down})
        if (strip)
            strip->GetObject().SetActive(visible);
}

void Letterbox::KillSequence() {
    if (tween_ && tween_->IsActive())
        tween_->Kill();
    tween_.reset();
}

void Letterbox::Show() {
    if (isShown_)
        return;
    isShown_ = true;
    // Ends a hide still under way, which would otherwise pull the strips the other way and switch
    // them off when it finished.
    KillSequence();
    tween_ = Tweens::NewSequence(this);
    // Placed first, so that the strips are active before they slide.
    tween_->AppendCallback(Callback<>(this, [this] { SetStripsVisible(true); }));
    if (auto top = SlideTo(up, upShowPos_, moveTime, easing))
        tween_->Append(top);
    // Join runs this slide alongside the top one, where Append would wait for it.
    if (auto bottom = SlideTo(down, downShowPos_, moveTime, easing))
        tween_->Join(bottom);
}

void Letterbox::Hide() {
    if (!isShown_)
        return;
    isShown_ = false;
    KillSequence();
    tween_ = Tweens::NewSequence(this);
    if (auto top = SlideTo(up, upShowPos_ + Vec2(0, height_), moveTime, easing))
        tween_->Append(top);
    // The bottom strip leaves downwards, so the height is subtracted: shown at y 0 with height
    // 100, it ends at -100.
    if (auto bottom = SlideTo(down, downShowPos_ - Vec2(0, height_), moveTime, easing))
        tween_->Join(bottom);
    // Placed last, so that the strips stay visible until they have slid out.
    tween_->AppendCallback(Callback<>(this, [this] { SetStripsVisible(false); }));
}

} // namespace Velmora::Game

namespace Velmora {

using Game::Letterbox;

VELMORA_TYPE(Letterbox, MonoBehaviour) {
    type.Field("up", &Letterbox::up);
    type.Field("down", &Letterbox::down);
    type.Field("moveTime", &Letterbox::moveTime);
    type.Field("easing", &Letterbox::easing);
    type.Method("Show", &Letterbox::Show);
    type.Method("Hide", &Letterbox::Hide);
    type.Method("SetStripsVisible", &Letterbox::SetStripsVisible);
    type.Method("MoveInstant", &Letterbox::MoveInstant);
}

} // namespace Velmora

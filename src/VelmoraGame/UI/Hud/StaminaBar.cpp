/*
 * Draws a stamina meter as a coloured bar, and separately fades a canvas group out while its meter
 * is full. StaminaBar finds its meter and records the authored look in Start, then redraws from
 * the meter in Update; its subscriptions relay stun and refused-dash events and follow the
 * maximum. HideOnStaminaFull polls its meter into a tracked flag, and a change of that flag
 * replaces the fade held in tween_.
 */
#include "VelmoraGame/UI/Hud/StaminaBar.h"

#include "Common/SceneStructure/MonoScene.h"
#include "Engine/Content/Type.h"
#include "Engine/Core/Errors.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Tweens/Tweens.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/RectTransform.h"
#include "VelmoraGame/Combat/Stamina.h"
#include "VelmoraGame/PlayerLogic/PlayerBody.h"
#include "VelmoraGame/PlayerLogic/PlayerCharacter.h"

#include <algorithm>

namespace Velmora::Game {

// An assigned meter is used as it is and the player is not looked up, so playerBody_ stays null
// and no refused dash is relayed.
void StaminaBar::Start() {
    if (!stamina) {
        const Ref<PlayerCharacter> player = Common::GetSceneComponent<PlayerCharacter>();
        if (!player)
            return;
        // The player's meters sit on objects of their own; the body knows which one is the stamina.
        playerBody_ = player->Body();
        if (playerBody_) {
            stamina = playerBody_->stamina;
            playerBody_->triggers.TriedDashWithNoStamina.Subscribe(this, &StaminaBar::OnTriedDashWithNoStamina);
        }
    }
    if (!stamina)
        return;
    stamina->StunChanged.Subscribe(this, &StaminaBar::OnStunChanged);
    // The authored colours are recorded before the first Update, which tints the images and needs
    // these values to restore the normal look.
    frameColor_ = frame ? frame->color : Color::White();
    if (bar) {
        barColor_ = bar->color;
        fullSize_ = bar->Transform().sizeDelta;
        barStart_ = bar->Transform().anchoredPosition;
    }
    if (scaleWithSize) {
        stamina->MaxChanged.Subscribe(this, &StaminaBar::RefreshSize);
        RefreshSize(stamina);
    }
}

void StaminaBar::OnDestroy() {
    if (stamina) {
        stamina->StunChanged.Unsubscribe(this, &StaminaBar::OnStunChanged);
        stamina->MaxChanged.Unsubscribe(this, &StaminaBar::RefreshSize);
    }
    if (playerBody_)
        playerBody_->triggers.TriedDashWithNoStamina.Unsubscribe(this, &StaminaBar::OnTriedDashWithNoStamina);
}

void StaminaBar::OnStunChanged(bool stunned) {
    (stunned ? Stunned : Unstunned).Invoke();
}

void StaminaBar::OnTriedDashWithNoStamina() {
    NoStaminaDash.Invoke();
}

// With the default 0.61 per point, a maximum of 100 gives a frame 61 wide. The bar is measured
// after the frame, so a bar that stretches with it is read at its new width.
void StaminaBar::RefreshSize(Ref<Stamina> meter) {
    if (frame)
        frame->Transform().SetSizeWithCurrentAnchors(Axis::Horizontal, frameSizePerStamina * meter->Max());
    if (bar)
        fullSize_ = bar->Transform().Size();
}

void StaminaBar::Update() {
    if (!stamina || !bar)
        return;
    // A stun outranks infinite mode, and the fill then shows StunAlpha instead of stamina. The
    // frame keeps the stun colour throughout, while the bar has its own colour at progress 0.
    if (stamina->IsStunned()) {
        const float progress = stamina->StunAlpha();
        SetFill(progress);
        bar->SetColor(progress > 0 ? stunColor : barColor_);
        SetFrameColor(stunColor);
        return;
    }
    bar->SetColor(stamina->IsOnInfiniteMode() ? infiniteColor : barColor_);
    SetFrameColor(frameColor_);
    SetFill(stamina->Current() / stamina->Max());
}

void StaminaBar::SetFrameColor(Color color) {
    if (frame)
        frame->SetColor(color);
    for (const Ref<UiImage>& image : extraFrameImgs)
        if (image)
            image->SetColor(color);
}

void StaminaBar::SetFill(float fill) {
    switch (fillMode) {
    case FillMode::ImageFill:
        bar->SetFillAmount(fill);
        return;
    case FillMode::ImageSize:
        bar->Transform().SetSizeDelta({fullSize_.x * fill, fullSize_.y});
        return;
    case FillMode::MoveMask: {
        // The bar slides left by the hidden part of its width. With width 200, border 20 and fill
        // 0.25 it moves 0.75 * 180 = 135; at fill 0 it moves 180, which leaves 20 in view.
        const float hidden = (1 - std::clamp(fill, 0.0f, 1.0f)) * (fullSize_.x - moveMaskBorder);
        bar->Transform().SetAnchoredPosition({barStart_.x - hidden, barStart_.y});
        return;
    }
    }
    throw NotImplementedError("StaminaBar: no fill mode {}", static_cast<int>(fillMode));
}

void HideOnStaminaFull::Start() {
    group_ = GetComponent<CanvasGroup>();
    // The flag starts at true to match alpha 0, so a meter that is already full starts no fade and
    // the first reading below full fades the group in.
    isFull_ = Basics::TrackedVariable<bool>(true, {this, &HideOnStaminaFull::OnFullChanged});
    if (group_)
        group_->alpha = 0;
    started_ = true;
}

void HideOnStaminaFull::OnEnable() {
    // Shown again by whoever enabled it; the next full reading hides it once more.
    if (started_)
        isFull_.SetValueWithoutCallback(false);
}

// The fade is killed first so that it cannot overwrite the restored alpha. Alpha 1 matches the
// false flag that OnEnable sets.
void HideOnStaminaFull::OnDisable() {
    KillFade();
    if (group_)
        group_->alpha = 1;
}

void HideOnStaminaFull::Update() {
    // Assigned every frame, but the callback runs only on a change; otherwise each full frame
    // would restart the delay and the fade would never begin.
    if (stamina)
        isFull_ = stamina->IsFull();
}

void HideOnStaminaFull::OnFullChanged(bool, bool full) {
    KillFade();
    if (full)
        StartHiding();
    else
        StartShowing();
}

void HideOnStaminaFull::StartHiding() {
    FadeTo(0, hideDelay);
}

void HideOnStaminaFull::StartShowing() {
    FadeTo(1, 0);
}

// The fade starts from the group's current alpha, so reversing it midway does not jump. The
// lambdas hold their own Ref and test it, since the group can be gone while the tween runs.
void HideOnStaminaFull::FadeTo(float alpha, float delay) {
    if (!group_)
        return;
    const Ref<CanvasGroup> group = group_;
    tween_ = Tweens::To<float>(
        this, [group] { return group ? group->alpha : 0.0f; },
        [group](const float& value) {
            if (group)
                group->alpha = value;
        },
        alpha, hideTime);
    tween_->SetDelay(delay);
}

void HideOnStaminaFull::KillFade() {
    if (tween_)
        tween_->Kill();
    tween_.reset();
}

} // namespace Velmora::Game

namespace Velmora {
using Game::HideOnStaminaFull;
using Game::StaminaBar;

VELMORA_TYPE(StaminaBar, MonoBehaviour) {
    type.Field("NoStaminaDash", &StaminaBar::NoStaminaDash);
    type.Field("Stunned", &StaminaBar::Stunned);
    type.Field("Unstunned", &StaminaBar::Unstunned);
    type.Field("fillMode", &StaminaBar::fillMode);
    type.Field("barMask", &StaminaBar::barMask);
    type.Field("bar", &StaminaBar::bar);
    type.Field("frame", &StaminaBar::frame);
    type.Field("extraFrameImgs", &StaminaBar::extraFrameImgs);
    type.Field("barSizeRef", &StaminaBar::barSizeRef);
    type.Field("stunColor", &StaminaBar::stunColor);
    type.Field("infiniteColor", &StaminaBar::infiniteColor);
    type.Field("stamina", &StaminaBar::stamina);
    type.Field("moveMaskBorder", &StaminaBar::moveMaskBorder);
    type.Field("scaleWithSize", &StaminaBar::scaleWithSize);
    type.Field("frameSizePerStamina", &StaminaBar::frameSizePerStamina);
}

VELMORA_TYPE(HideOnStaminaFull, MonoBehaviour) {
    type.Field("stamina", &HideOnStaminaFull::stamina);
    type.Field("hideDelay", &HideOnStaminaFull::hideDelay);
    type.Field("hideTime", &HideOnStaminaFull::hideTime);
}
} // namespace Velmora

/*
 * Turns an on/off state into a look on one component of the same object: a canvas group's alpha
 * and flags, an image's colour or an image's sprite. Init finds the component and, for the two
 * fades, puts it in the off look; Refresh then applies the state it is given. The fading toggles
 * keep their running tween and kill it before they go on, so a quick flip does not leave two
 * tweens writing one value. On an object without the component a toggle changes nothing.
 */
#include "VelmoraGame/UI/ScreenToggles.h"

#include "Engine/Content/Type.h"
#include "Engine/Rendering/Sprite.h"
#include "Engine/Tweens/Tweens.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Graphic.h"

#include <optional>

namespace Velmora::Game {

namespace {

/// The state a behaviour asks for, none when it leaves the flags alone.
std::optional<bool> FlagFor(CanvasGroupFadeToggle::ToggleBehaviour behaviour, bool value) {
    using B = CanvasGroupFadeToggle::ToggleBehaviour;
    // An empty result is not the same as false: it leaves the group's flag as it was, while false
    // clears it. With EnabledWhileOff, a toggle that is on gives false.
    switch (behaviour) {
    case B::None:
        return std::nullopt;
    case B::EnabledWhileOn:
        return value;
    case B::EnabledWhileOff:
        return !value;
    }
    throw OutOfRangeError("There is no toggle behaviour {}", static_cast<int>(behaviour));
}

void Kill(std::shared_ptr<Tween>& tween) {
    if (tween)
        tween->Kill();
    tween.reset();
}

} // namespace

void CanvasGroupFadeToggle::Init() {
    cg_ = GetComponent<CanvasGroup>();
    if (cg_)
        cg_->alpha = offValue;
}

void CanvasGroupFadeToggle::Refresh(bool value) {
    Kill(tween_);
    // Both are worked out before the null check, so an unknown behaviour throws even on an object
    // with no canvas group.
    const std::optional<bool> interaction = FlagFor(interactionBehaviour, value);
    const std::optional<bool> ignoreParents = FlagFor(ignoreParentBehaviour, value);
    if (!cg_)
        return;
    const float target = value ? onValue : offValue;
    // Init has already set offValue, so a toggle that starts on would be seen fading in; the first
    // Refresh jumps to its target instead.
    if (!didFirstChange_) {
        didFirstChange_ = true;
        cg_->alpha = target;
    } else {
        tween_ = Tweens::Field(*cg_, "alpha", target, value ? fadeInTime : fadeOutTime);
        tween_->SetEase(ease).SetUnscaled();
    }
    // The flags switch at once and do not wait for the fade: with EnabledWhileOn, a group that
    // takes 0.75 seconds to fade out stops taking clicks at the start of it.
    if (interaction) {
        cg_->interactable = *interaction;
        cg_->blocksRaycasts = *interaction;
    }
    if (ignoreParents)
        cg_->ignoreParentGroups = *ignoreParents;
}

void ImageColorFadeToggle::Init() {
    img_ = GetComponent<UiImage>();
    if (img_)
        img_->SetColor(offValue);
}

void ImageColorFadeToggle::Refresh(bool value) {
    Kill(tween_);
    if (!img_)
        return;
    const Color target = value ? onValue : offValue;
    const float duration = value ? fadeInTime : fadeOutTime;
    // The earlier fade is already killed by now, so it cannot overwrite the colour set here.
    if (duration <= 0) {
        img_->SetColor(target);
        return;
    }
    tween_ = Tweens::FadeColor(*img_, target, duration);
    tween_->SetEase(ease).SetUnscaled(useUnscaledTime);
}

void ImageSpriteToggle::Init() {
    img_ = GetComponent<UiImage>();
    // Taken once, so Init has to run before Refresh puts the override on the image. A sprite that
    // other code sets later is replaced at the next Refresh.
    if (img_)
        baseSprite_ = img_->sprite;
}

void ImageSpriteToggle::Refresh(bool value) {
    if (behaviour != Behaviour::OverrideWhenOn && behaviour != Behaviour::OverrideWhenOff)
        throw OutOfRangeError("There is no sprite toggle behaviour {}", static_cast<int>(behaviour));
    if (img_)
        img_->SetSprite(value ? overrideValue : baseSprite_);
}

} // namespace Velmora::Game

namespace Velmora {

using Game::CanvasGroupFadeToggle;
using Game::ImageColorFadeToggle;
using RilletTools::MonoToggle;

VELMORA_TYPE(CanvasGroupFadeToggle, MonoToggle) {
    type.Field("interactionBehaviour", &CanvasGroupFadeToggle::interactionBehaviour);
    type.Field("ignoreParentBehaviour", &CanvasGroupFadeToggle::ignoreParentBehaviour);
    type.Field("onValue", &CanvasGroupFadeToggle::onValue);
    type.Field("offValue", &CanvasGroupFadeToggle::offValue);
    type.Field("fadeInTime", &CanvasGroupFadeToggle::fadeInTime);
    type.Field("fadeOutTime", &CanvasGroupFadeToggle::fadeOutTime);
    type.Field("ease", &CanvasGroupFadeToggle::ease);
}

VELMORA_TYPE(ImageColorFadeToggle, MonoToggle) {
    type.Field("useUnscaledTime", &ImageColorFadeToggle::useUnscaledTime);
    type.Field("onValue", &ImageColorFadeToggle::onValue);
    type.Field("offValue", &ImageColorFadeToggle::offValue);
    type.Field("fadeInTime", &ImageColorFadeToggle::fadeInTime);
    type.Field("fadeOutTime", &ImageColorFadeToggle::fadeOutTime);
    type.Field("ease", &ImageColorFadeToggle::ease);
}

// The framework has a toggle entry of this name too; content calls this one "Game.ImageSpriteToggle".
VELMORA_TYPE(Game::ImageSpriteToggle, MonoToggle) {
    type.Field("behaviour", &Game::ImageSpriteToggle::behaviour);
    type.Field("overrideValue", &Game::ImageSpriteToggle::overrideValue);
}

} // namespace Velmora

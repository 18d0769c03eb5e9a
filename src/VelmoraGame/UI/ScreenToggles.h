#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Tweens/Ease.h"
#include "RilletTools/Interactables/MonoToggle.h"

#include <memory>

namespace Velmora {
class CanvasGroup;
class Sprite;
class Tween;
class UiImage;
} // namespace Velmora

// On/off toggles for the screens: each shows its state on one component of its own object.

namespace Velmora::Game {

/// Fades a canvas group between two alphas on unscaled time, so it fades while the game is paused; the first state
/// after it wakes is shown at once. It may also make the group interactable, or let it ignore its parents, by state.
class CanvasGroupFadeToggle : public RilletTools::MonoToggle {
public:
    enum class ToggleBehaviour { None = 0, EnabledWhileOn = 1, EnabledWhileOff = 2 };

    ToggleBehaviour interactionBehaviour = ToggleBehaviour::None;
    ToggleBehaviour ignoreParentBehaviour = ToggleBehaviour::None;
    float onValue = 1;
    float offValue = 0.25f;
    float fadeInTime = 0.15f;
    float fadeOutTime = 0.75f;
    Ease ease = Ease::Linear;

protected:
    void Init() override;
    void Refresh(bool value) override;

private:
    VELMORA_DESCRIBED;

    Ref<CanvasGroup> cg_;
    std::shared_ptr<Tween> tween_;
    bool didFirstChange_ = false;
};
VELMORA_ENUM(CanvasGroupFadeToggle::ToggleBehaviour, None, EnabledWhileOn, EnabledWhileOff);

/// Fades an image's colour between two colours; a duration of 0 or less sets it at once.
class ImageColorFadeToggle : public RilletTools::MonoToggle {
public:
    bool useUnscaledTime = false;
    Color onValue{1, 0, 0, 1};
    Color offValue{1, 1, 1, 1};
    float fadeInTime = 0.15f;
    float fadeOutTime = 0.75f;
    Ease ease = Ease::Linear;

protected:
    void Init() override;
    void Refresh(bool value) override;

private:
    VELMORA_DESCRIBED;

    Ref<UiImage> img_;
    std::shared_ptr<Tween> tween_;
};

/// Shows `overrideValue` on an image while on and the image's own sprite while off. Both behaviours show it so;
/// `OverrideWhenOff` is kept for content that names it.
class ImageSpriteToggle : public RilletTools::MonoToggle {
public:
    enum class Behaviour { OverrideWhenOn = 0, OverrideWhenOff = 1 };

    Behaviour behaviour = Behaviour::OverrideWhenOn;
    Sprite* overrideValue = nullptr;

protected:
    void Init() override;
    void Refresh(bool value) override;

private:
    VELMORA_DESCRIBED;

    Ref<UiImage> img_;
    Sprite* baseSprite_ = nullptr;
};
VELMORA_ENUM(ImageSpriteToggle::Behaviour, OverrideWhenOn, OverrideWhenOff);

} // namespace Velmora::Game

#pragma once

#include "Basics/TrackedVariable.h"
#include "Engine/Content/Described.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Math.h"

#include <memory>
#include <vector>

namespace Velmora {
class CanvasGroup;
class RectTransform;
class Tween;
class UiImage;
} // namespace Velmora

namespace Velmora::Game {

class PlayerBody;
class Stamina;

/// The player's stamina as one bar: filled, sized or slid behind a mask by its share of the meter, tinted while
/// stunned or infinite, and with events for a refused dash and the stun's start and end.
class StaminaBar final : public MonoBehaviour {
public:
    enum class FillMode { ImageFill = 0, ImageSize = 1, MoveMask = 2 };

    Event<> NoStaminaDash, Stunned, Unstunned;
    FillMode fillMode = FillMode::ImageFill;
    /// Authored for the look; the bar does not read it.
    Ref<UiImage> barMask;
    Ref<UiImage> bar;
    Ref<UiImage> frame;
    std::vector<Ref<UiImage>> extraFrameImgs;
    /// Authored for the look; the bar does not read it.
    Ref<RectTransform> barSizeRef;
    Color stunColor{1, 0, 0, 1};
    Color infiniteColor{1, 235.0f / 255, 4.0f / 255, 1};
    /// The meter shown; the player's stamina when unset.
    Ref<Stamina> stamina;
    /// The part of the bar's width still seen at zero fill in MoveMask mode.
    float moveMaskBorder = 0;
    /// The frame's width follows the meter's maximum.
    bool scaleWithSize = false;
    float frameSizePerStamina = 0.61f;

    void SetFill(float fill);
    void SetFrameColor(Color color);
    void RefreshSize(Ref<Stamina> meter);

private:
    VELMORA_DESCRIBED;

    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnStunChanged(bool stunned);
    void OnTriedDashWithNoStamina();

    Color frameColor_;
    Color barColor_;
    Vec2 fullSize_;
    Vec2 barStart_;
    Ref<PlayerBody> playerBody_;
};
VELMORA_ENUM(StaminaBar::FillMode, ImageFill, ImageSize, MoveMask);

/// Fades out a canvas group a moment after its meter fills, and back in as soon as it is spent.
class HideOnStaminaFull final : public MonoBehaviour {
public:
    Ref<Stamina> stamina;
    float hideDelay = 0.5f;
    float hideTime = 0.25f;

    void StartHiding();
    void StartShowing();

private:
    VELMORA_DESCRIBED;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnFullChanged(bool wasFull, bool full);
    void FadeTo(float alpha, float delay);
    void KillFade();

    Ref<CanvasGroup> group_;
    Basics::TrackedVariable<bool> isFull_{true};
    std::shared_ptr<Tween> tween_;
    bool started_ = false;
};

} // namespace Velmora::Game

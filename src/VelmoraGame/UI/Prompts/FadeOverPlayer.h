#pragma once

#include "Engine/Core/Component.h"

// A screen element that steps out of the way of the player character.

namespace Velmora {
class CanvasGroup;
class RectTransform;
} // namespace Velmora

namespace Velmora::Game {

class PlayerCharacter;

/// Fades `group` down to `fadedAlpha` while the player character, from its feet to `playerHeight` units above them,
/// is on the screen behind this element's rectangle, and back up once it has walked out, each in `fadeTime` seconds.
class FadeOverPlayer : public MonoBehaviour {
public:
    Ref<CanvasGroup> group;
    float fadedAlpha = 0.25f;
    float fadeTime = 0.2f;
    float playerHeight = 2;

    /// Whether the player was behind the element at the last frame.
    bool IsOver() const { return over_; }

private:
    VELMORA_DESCRIBED;

    void Awake() override;
    void LateUpdate() override;
    bool PlayerBehind();

    Ref<RectTransform> rect_;
    Ref<PlayerCharacter> player_;
    bool over_ = false;
};

} // namespace Velmora::Game

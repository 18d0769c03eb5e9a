#pragma once

#include "Engine/Core/Component.h"

// A screen element that steps out of the way of the player character and of the dialogue line box.

namespace Velmora {
struct Rect;
class CanvasGroup;
class RectTransform;
} // namespace Velmora

namespace Velmora::Game {

class PlayerCharacter;

/// Fades `group` down to `fadedAlpha` while the player character, from its feet to `playerHeight` units above them,
/// is on the screen behind this element's rectangle, or while the open dialogue line box (with its name tab) overlaps
/// it, as it does over a speaker near the top edge; and back up once neither holds, each in `fadeTime` seconds.
class FadeOverPlayer : public MonoBehaviour {
public:
    Ref<CanvasGroup> group;
    float fadedAlpha = 0.25f;
    float fadeTime = 0.2f;
    float playerHeight = 2;

    /// Whether the player or the line box was over the element at the last frame.
    bool IsOver() const { return over_; }

private:
    VELMORA_DESCRIBED;

    void Awake() override;
    void LateUpdate() override;
    bool PlayerBehind(const Rect& rect);
    static bool LineBoxOver(const Rect& rect);

    Ref<RectTransform> rect_;
    Ref<PlayerCharacter> player_;
    bool over_ = false;
};

} // namespace Velmora::Game

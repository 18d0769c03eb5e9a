#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Tweens/Ease.h"

#include <memory>

namespace Velmora {
class TweenSequence;
class UiImage;
} // namespace Velmora

namespace Velmora::Game {

/// The cinematic strips: hidden above and below the screen, slid in by Show and out by Hide (editor-wired events
/// call them). A show or hide while the other runs starts from where the strips are.
class Letterbox : public MonoBehaviour {
public:
    Ref<UiImage> up;
    Ref<UiImage> down;
    float moveTime = 0.25f;
    Ease easing = Ease::Linear;

    void Show();
    void Hide();
    void SetStripsVisible(bool visible);
    /// Puts both strips at once out of view, one strip's height beyond where they are.
    void MoveInstant();
    bool IsShown() const { return isShown_; }

private:
    VELMORA_DESCRIBED;

    void Awake() override;
    void OnDestroy() override;
    void KillSequence();

    Vec2 upShowPos_{};
    Vec2 downShowPos_{};
    float height_ = 0;
    bool isShown_ = false;
    std::shared_ptr<TweenSequence> tween_;
};

} // namespace Velmora::Game

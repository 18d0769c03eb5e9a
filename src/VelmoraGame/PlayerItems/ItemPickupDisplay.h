#pragma once

#include "Common/SceneStructure/MonoScene.h"
#include "Engine/Tweens/Ease.h"

#include <deque>

namespace Velmora {
class SpriteRenderer;
}

namespace Velmora::Common {
class INotifiableItem;
}

namespace Velmora::Game {

/// The scene's quick pickup notice: each queued item's icon rises from the display's place and fades, one after the
/// other.
class ItemPickupDisplay : public Common::SceneComponent {
public:
    Ease moveEase = Ease::OutSine;
    Vec3 move{0, 1, 0};
    float moveDuration = 0.4f;
    float fadeDuration = 0.4f;
    float fadeDelay = 0.2f;
    /// For each item shown.
    Event<> onPickup;

    void ShowItem(const Common::INotifiableItem& item);
    bool IsAnimating() const { return runningAnimation_; }
    std::size_t QueuedCount() const { return itemQueue_.size(); }

private:
    VELMORA_DESCRIBED;

    void OnAwake() override {}
    void Start() override;
    void TryNextAnimation();
    void OnAnimationFinished();

    Vec3 startPos_{0};
    std::deque<const Common::INotifiableItem*> itemQueue_;
    Ref<SpriteRenderer> spriteRenderer_;
    bool runningAnimation_ = false;
};

} // namespace Velmora::Game

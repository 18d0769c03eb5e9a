#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Physics/Contacts.h"

#include <string>

namespace Velmora {
class Animator;
class SpriteRenderer;
} // namespace Velmora

namespace Velmora::Game {

class PlayerBody;

/// Swings its object back and forth about where it woke, along `direction`.
class DynamicWobble : public MonoBehaviour {
public:
    Vec3 direction{0, 1, 0};
    float range = 0.5f;
    /// Seconds of one swing.
    float period = 0.5f;
    /// Follows the swing smoothly instead of sitting on it.
    bool useSmoothDamp = false;
    float smoothTime = 0.1f;
    float maxDampSpeed = 0.5f;

    /// Radians per second.
    float Speed() const;

private:
    VELMORA_DESCRIBED;

    void Awake() override;
    void Update() override;

    float t_ = 0;
    Vec3 startingPos_{};
    Vec3 targetOffset_{};
    Vec3 smoothDampVel_{};
};

/// A glow that drifts away from the player when the player comes too close, and home again when the player leaves
/// its area, wobbling faster while it moves.
class Firefly : public MonoBehaviour, public ITriggerReceiver2D {
public:
    float minRangeFromPlayer = 2;
    /// How far past the minimum range it settles.
    float comfyOffset = 0.5f;
    float smoothTime = 1;
    float leaveSpeed = 6;
    float returnSpeed = 3;
    float fastWobblePeriod = 1;

    Vec2 TargetWorldPosition() const { return targetWorldPosition_; }

private:
    VELMORA_DESCRIBED;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnTriggerEnter2D(Collider2D& other) override;
    void OnTriggerExit2D(Collider2D& other) override;
    void AvoidPlayer();
    void ReturnHome();
    void FastWobble(Vec2 direction);
    void DefaultWobble();
    void SetMirrored(bool mirrored) const;

    Ref<PlayerBody> player_;
    Vec2 startPos_{};
    Ref<DynamicWobble> wobble_;
    Ref<SpriteRenderer> spriteRenderer_;
    Ref<Animator> animator_;
    float wobblePeriodDefault_ = 0.5f;
    Vec2 targetWorldPosition_{};
    Vec2 dampVel_{};
    float speed_ = 0;
};

/// Pulls its mover toward the first collider of the required tag that touches it, and keeps pulling for good.
class MagnetTrigger : public MonoBehaviour, public ITriggerReceiver2D {
public:
    /// Its own object when not given.
    Ref<SceneObject> moverOverride;
    std::string requiredTag;
    float smoothPullTime = 0.5f;

    const Ref<SceneObject>& Target() const { return target_; }

private:
    VELMORA_DESCRIBED;

    void Update() override;
    void OnTriggerEnter2D(Collider2D& other) override;

    Ref<SceneObject> target_;
    Vec3 velocity_{};
};

} // namespace Velmora::Game

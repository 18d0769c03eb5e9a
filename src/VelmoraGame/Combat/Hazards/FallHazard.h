#pragma once

#include "VelmoraGame/Combat/Hazards/Hazard.h"
#include "VelmoraGame/Combat/Hitboxes/CounterableHitbox.h"

#include <vector>

namespace Velmora {
class Collider2D;
class SpriteRenderer;
} // namespace Velmora

namespace Velmora::Game {

/// Something an attack drops onto a point: a marker shows the spot, then the volume falls from above, hurting only
/// once it is part way down, and lies there to be countered away. The enemy's drop step calls Drop on a fresh copy.
class FallHazard : public Hazard {
public:
    Ref<CounterableHitbox> hitbox;
    Ref<SpriteRenderer> hitboxSprite;
    Ref<SceneObject> fallTargetIndicator;
    /// Units above the landing point, along the world's up.
    float fallHeight = 6;
    /// Units along the world's forward (z).
    float fallZHeight = 2;
    /// Seconds.
    float fallTime = 0.5f;
    std::vector<Ref<Collider2D>> enableAfterFall;
    /// Seconds before the fall.
    float fallDelayBase = 0.5f;
    /// The part of the fall after which the volume hurts.
    float hitboxActivateTime = 0.5f;
    /// Seconds between Break and the removal.
    float breakDestroyDelay = 0;
    bool startFallen = false;
    int fallHitboxActions = CounterableHitbox::Hit;
    int afterFallenHitboxActions = CounterableHitbox::TakeCounter;
    Event<> spawnedEvent;
    Event<> fallStartedEvent;
    Event<> fallEndedEvent;
    Event<> hitboxEnabledEvent;
    Event<> breaktriggeredEvent;
    Event<> breakEvent;

    /// Starts the fall onto `targetPosition`, `extraFallDelay` seconds later than the base delay.
    void Drop(Vec3 targetPosition, float extraFallDelay);
    /// Removes it after the break delay; only the first call counts.
    void Break();
    /// Straight down while falling, toward the target once landed.
    Vec3 GetDirectionToHitTarget(Vec3 target) const override;

    bool IsFalling() const { return isFalling_; }
    bool Broken() const { return broken_; }

private:
    VELMORA_DESCRIBED;

    void Start() override;
    void StartFall();
    void EnableHitbox();
    void Land();
    void RemoveAfterBreak();
    void ShowIndicator(bool shown);

    bool isFalling_ = false;
    bool broken_ = false;
};

} // namespace Velmora::Game

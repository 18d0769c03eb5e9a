#pragma once

#include "Engine/Content/Described.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Curve.h"
#include "Engine/Core/Event.h"
#include "VelmoraGame/Combat/Hitboxes/CombatRoles.h"

#include <optional>
#include <string>

namespace Velmora::Game {

class CounterableHitbox;
class DashDistanceCollider;
class Spinner;
class SpriteChain;

/// An enemy's ball on a chain, a scene object of its own for each throw. It flies out in a hop and rests where it
/// lands (a regular throw), or circles its enemy's hand on a widening ellipse (a spin); it is an attack volume whose
/// actions the attack's steps change; a pull reels it back to the hand. A cancel switches its volume off for good
/// and reels it in before it goes; a break drops it at once and leaves chain pieces behind. While it exists its
/// enemy knows it as its active ball, and counters and hits on it are counters and hits on the enemy.
///
///     Ref<EnemyChainBall> ball = Instantiate(template, {.position = hand, .rotation = 0.0f});
///     ball->Init(enemy);
///     ball->ThrowTo(target, 10, {this, &Step::OnLanded});
class EnemyChainBall final : public MonoBehaviour, public ICounterableUnit {
public:
    enum class ThrowMode { Regular = 0, Spin = 1 };

    Ref<SpriteChain> chain;
    /// Covers the chain, from the hand to the ball; optional.
    Ref<DashDistanceCollider> chainCollider;
    Ref<Spinner> spinner;
    Event<> spinEvent;
    Event<> throwEvent;
    Event<> anyThrowFinishedEvent;
    Event<> regularThrowFinishedEvent;
    Event<> spinThrowFinishedEvent;
    Event<> pullEvent;
    Event<> cancelEvent;
    Event<> destroyedEvent;
    /// The pivot of the enemy's body that holds the chain.
    std::string pivotID = "hand";
    /// Seconds of the pull-back after a cancel.
    float cancelPullbackTime = 0.5f;
    /// Seconds of the knock-away arc after a counter.
    float impactTime = 0.25f;
    /// How far a counter knocks the ball away.
    float impactPower = 2;
    /// Height of the hop of a regular throw.
    float throwHeight = 1;
    /// With the volume's new actions.
    Event<int> hitboxParametersChanged;
    /// Turn the ball so that `lookVector` points along a regular throw.
    bool faceTarget = false;
    Vec3 lookVector{1, 0, 0};

    /// Right after it is instantiated at the enemy's hand: it becomes the enemy's active ball.
    void Init(EnemyImpl& owner);
    /// A hop to `target` at `speed` units a second; the ball rests where it lands.
    void ThrowTo(Vec3 target, float speed, Callback<> finished);
    /// Circles the hand on an ellipse of half-axes `range`, one turn per `period` seconds, widening from the hand
    /// over `throwTime` seconds along `curve`; it keeps circling afterwards.
    void SpinThrow(Vec2 range, float period, float throwTime, const AnimationCurve& curve, Callback<> finished);
    void StopSpin();
    /// Back to the hand in `time` seconds: a spin shrinks, a resting ball is reeled in.
    void PullToPivot(float time, Callback<> finished);
    /// Switches the volume off for good, reels the ball in over `cancelPullbackTime` and destroys it.
    void DoCancelPullback();
    /// Switches the volume off, breaks the chain and destroys the ball at once.
    void Break();
    /// The volume's actions and, when given, its critical frame; nothing once cancelled.
    void SetParameters(int actions, std::optional<bool> isOnCriticalFrame = {});
    /// Stops a regular pull and a spin.
    void CancelActivePulls();

    ThrowMode Mode() const { return throwMode_; }
    bool Canceled() const { return canceled_; }
    /// The volume's actions now.
    int HitboxParameters() const;
    const Ref<CounterableHitbox>& Hitbox() const { return hitbox_; }
    const Ref<EnemyImpl>& Owner() const { return owner_; }
    Vec3 ImpactDirection() const { return impactDirection_; }

    // The counterable unit: counters and hits on the ball go to its enemy.
    bool IsProjectile() const override { return false; }
    SceneObject& Transform() const override { return GetObject(); }
    bool AttacksDisabled() const override { return disabled_; }
    std::shared_ptr<CounterContext> OnCounterHitBy(ICountererUnit& target, bool isCriticalFrame) override;
    void OnHit(ICountererUnit& target) override;
    /// The direction of the last regular throw, else the way from the ball to `target`.
    Vec3 GetDirectionTo(Vec3 target) const override;
    EnemyImpl* FindEnemy() const override { return owner_.Get(); }

private:
    VELMORA_DESCRIBED;
    void Awake() override;
    void OnDestroy() override;

    /// Part of every cancel.
    void OnCancel();
    void StartPull(float duration, Callback<> callback);
    /// Reels the ball from where it is to the hand over `duration`, first along a counter's direction when one
    /// knocked it away.
    Routine RegularPullToPivotRoutine(float duration, Callback<> callback);
    /// The hand now, or where it was last seen once the enemy is gone.
    Vec3 HandPosition();
    void DestroyBall();

    ThrowMode throwMode_ = ThrowMode::Regular;
    Ref<CounterableHitbox> hitbox_;
    Ref<EnemyImpl> owner_;
    Ref<SceneObject> pivot_;
    Vec3 lastHand_{0};
    Ref<ICounterableUnit> counterableOwner_;
    RoutineHandle pullRoutine_;
    Vec3 impactDirection_{0};
    bool disabled_ = false;
    Vec3 throwDirection_{0};
    bool canceled_ = false;
};

VELMORA_ENUM(EnemyChainBall::ThrowMode, Regular, Spin);

} // namespace Velmora::Game

#pragma once

#include "Common/Timers/Stopwatch.h"
#include "Engine/Core/Curve.h"
#include "VelmoraGame/Combat/Hitboxes/KiAttackHitbox.h"
#include "VelmoraGame/PlayerLogic/AttackBehaviours/AttackBehaviourNode.h"
#include "VelmoraGame/PlayerLogic/PlayerConfigs.h"
#include "VelmoraGame/PlayerLogic/States/PlayerActionStateMachine.h"

#include <optional>
#include <vector>

namespace Velmora::Game {

/// Every player attack: a dash along the attack's direction after an optional delay, the attack animation, id
/// triggers at its start, keyframe and hits, and a recovery whose last part lets the next press through.
///
/// The dash moves on the physics step and counts its own travelled time there, so that it covers the attack's
/// distance whatever the frame rate; the keyframe, cancel window and end count on the state's frame clock.
class KiAttackState final : public PlayerActionStateBase {
public:
    /// Below this squared length a direction counts as none.
    static constexpr float NoDirectionSquared = 1e-10f;
    /// The clip length before the animator has reported it: no limit.
    static constexpr float UnknownAnimationLength = 2147483648.0f;
    static constexpr int DashCurveResolution = 200;
    static constexpr float DashCurveSmoothing = 0.2f;

    KiAttackState(Vec2 direction, KiAttack attack, std::vector<AttackBehaviourNode*> behaviours,
                  std::optional<ShootingAttackConfigs> shootingParameters = std::nullopt);

    bool CanAct() const override { return CanCancel(); }
    bool IsBlockActive() const override;
    Vec2 DashDirection() const override { return direction_; }
    const KiAttack* CurrentAttack() const override { return &attack_; }
    void Tick() override;
    void FixedTick() override;
    void OnShootKeyframe() override;

    /// Seconds on the attack's clock: negative during the dash delay.
    float DashTime() const { return dashTimer_.ElapsedSeconds(); }
    /// The dashed share of the dash's time; 0/0 for a dash of no length.
    float DashT() const { return DashTime() / dashDuration_; }
    float DashDuration() const { return dashDuration_; }
    bool CanCancel() const;
    bool CancelDisabled() const { return cancelDisabled_; }
    void SetCancelDisabled(bool disabled) { cancelDisabled_ = disabled; }
    bool Stopped() const { return stopped_; }
    bool FiredKeyframe() const { return firedKeyframe_; }
    KiAttack& Attack() { return attack_; }
    std::optional<ShootingAttackConfigs>& ShootingParameters() { return shootingParameters_; }
    /// The directions of `count` shots fanned evenly across `arc` degrees around `direction`; none for no shots.
    static std::vector<Vec2> ShotDirections(Vec2 direction, int count, float arc);
    /// Steers the attack: the dash follows from the next physics step.
    void Redirect(Vec2 direction);
    /// An enemy's endurance was hit by this attack's own volume: the hit trigger, the stop on hit and the behaviours'
    /// hit hooks.
    void OnAttackVolumeHit(Ref<Component> hurtbox, Ref<KiAttackHitbox> hitter = {});
    /// Hits of volumes marked as the attack's own run the attack's hit handling first.
    void OnEnduranceHit(const std::shared_ptr<EnemyEnduranceHitEventContext>& context) override;
    /// The behaviours' block hooks.
    void OnBlocked(CounterableHitbox& hitbox, ICounterableUnit& unit) override;
    /// Runs the behaviours' projectile hooks with it.
    void OnProjectileSpawned(const Ref<ProjectileBase>& projectile);
    /// Spawns the template at `origin` and shoots it along `direction` as the player's: with a shared hits table,
    /// its attack volume shares it. Answers the shot.
    Ref<ProjectileBase> Shoot(const ProjectileBase& projectile, Vec3 origin, Vec2 direction,
                              std::shared_ptr<EnemyHitsTable> sharedHits = {});

private:
    void Begin() override;
    void End() override;
    AttackBehaviourContext BuildContext();
    template <class Hook>
    void CallBehaviours(Hook hook);
    void Stop();
    void LearnAnimationLength();
    void CheckEnd();
    void CheckKeyframe();
    float SpeedFactor(float t) const;
    void FireTrigger(const std::string& id);

    Vec2 direction_;
    KiAttack attack_;
    std::optional<ShootingAttackConfigs> shootingParameters_;
    Common::Stopwatch dashTimer_;
    float dashDuration_ = 0;
    /// Seconds of attack time counted on the physics step, delay included.
    float stepClock_ = 0;
    bool stopped_ = false;
    bool firedKeyframe_ = false;
    AnimationCurve speedCurve_;
    std::vector<AttackBehaviourNode*> behaviours_;
    AttackBehaviourContext behavioursContext_;
    float animationLength_ = UnknownAnimationLength;
    bool cancelDisabled_ = false;
};

} // namespace Velmora::Game

#pragma once

#include "Common/Timers/Stopwatch.h"
#include "VelmoraGame/EnemyLogic/StateMachine/EnemyState.h"

namespace Velmora::Game {

/// A short knock-back stagger after an impact, a knockback, or a counter that leaves the enemy standing. The stagger
/// armour reads 0 while it lasts.
class EnemyStaggerState final : public EnemyState {
public:
    explicit EnemyStaggerState(float stagger);
    /// Pushed `distance` along `direction` at `speedOverride`, else at the body's disarm knockback speed.
    EnemyStaggerState(Vec3 direction, float distance, float stagger, std::optional<float> speedOverride,
                      bool showWeapon, bool invulnerable);

    bool LockDirection() const override { return true; }
    bool AnimationsLocked() const override { return true; }
    bool ShoveDisabled() const override { return true; }
    bool IsInvulnerableState() const override { return invulnerable_; }
    void Update() override;
    /// Throws InvalidOperationError: the attack volumes are off in this state.
    std::shared_ptr<CounterContext> OnCounteredBy(ICountererUnit& target, bool isCritical) override;
    void OnMoveStateChanged() override {}

    Vec3 Direction() const { return direction_; }
    float Distance() const { return distance_; }
    float Stagger() const { return stagger_; }
    std::optional<float> SpeedOverride() const { return speedOverride_; }
    bool ShowWeapon() const { return showWeapon_; }

private:
    void Begin() override;
    void End() override;
    /// The stagger time counts from the knockback, which starts at once or when the thrown ball is gone.
    void DoKnockback();
    void StartDash();
    void OnDashOver();
    void PlayAnimation();
    const std::string& GetAnimationId() const;
    void AnimateRecoverIfHasIt(Callback<> callback);
    void AddStatModifier();
    void RemoveStatModifier();

    Common::Stopwatch stopwatch_ = Common::Stopwatch::CreateStopped();
    Vec3 direction_{0};
    float distance_ = 0;
    float stagger_ = 0;
    std::optional<float> speedOverride_;
    bool showWeapon_ = false;
    bool invulnerable_ = false;
    bool recovering_ = false;
};

} // namespace Velmora::Game

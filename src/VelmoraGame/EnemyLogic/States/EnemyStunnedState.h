#pragma once

#include "VelmoraGame/EnemyLogic/StateMachine/EnemyState.h"

namespace Velmora::Game {

/// The endurance meter is empty: the enemy stands dazed and exposes its stun volume to the player's counter, and
/// recovers when the meter does. The stagger armour reads 0 while it lasts.
class EnemyStunnedState final : public EnemyState {
public:
    EnemyStunnedState() = default;
    EnemyStunnedState(Vec2 knockbackDirection, float knockbackDistance);

    bool AnimationsLocked() const override { return true; }
    bool AttackHitboxesDisabled() const override { return countered_ || recovering_; }
    void Update() override;
    std::shared_ptr<CounterContext> OnCounteredBy(ICountererUnit& target, bool isCritical) override;
    void TryStagger(int /*power*/, float /*duration*/) override {}
    void TryKnockback(int power, Vec2 direction, float distance, float stunDuration,
                      std::optional<float> speedOverride) override;
    void OnStunKnockback(float knockback, Vec2 knockbackDirection) override;
    void OnStunChanged(bool stunned) override;

    float Distance() const { return distance_; }
    bool Countered() const { return countered_; }

private:
    void Begin() override;
    void End() override;
    void BeginRecover();
    void Recover();
    void Dash(Vec2 direction, float distance, float speed);
    void SetStunVolumeActive(bool active);

    Vec2 knockbackDirection_{0};
    float distance_ = 0;
    bool countered_ = false;
    bool firedRecoveryClose_ = false;
    bool recovering_ = false;
};

} // namespace Velmora::Game

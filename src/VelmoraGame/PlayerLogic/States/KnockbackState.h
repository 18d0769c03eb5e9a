#pragma once

#include "RilletTools/Common/Timer.h"
#include "VelmoraGame/PlayerLogic/States/PlayerActionStateMachine.h"

#include <optional>

namespace Velmora::Game {

/// The player is thrown back by a hit or a shove, lies down when the stun lasts long enough, and gets up.
///
/// The movement counts its own time on the physics step and cuts its last step short, so a knockback covers
/// `distance` whatever the frame rate; the poses follow the frames.
class KnockbackState final : public PlayerActionStateBase {
public:
    /// Seconds before the end of the stun at which the player gets up.
    static constexpr float GetUpTime = 0.2f;

    KnockbackState(Vec2 direction, float distance, float knockbackDuration, float duration, bool tookDamage,
                   float delay);

    bool IsKnockedBack() const override { return true; }
    bool IsShoved() const override { return !tookDamage_; }
    void Tick() override;
    void FixedTick() override;

    bool HasStarted() const { return timeInKnockback_.has_value(); }
    bool IsDown() const { return isDown_; }
    float Speed() const { return speed_; }

private:
    void Begin() override;
    void End() override;
    void StartMovement();
    void PlayMovementAnimation();
    void SetVelocity(Vec2 velocity);

    Vec2 direction_;
    float distance_;
    float knockbackDuration_;
    float duration_;
    float speed_;
    std::optional<RilletTools::Timer> timeInKnockback_;
    bool tookDamage_;
    float delay_;
    bool isDown_ = false;
    /// Seconds of movement done, in physics steps.
    float travelled_ = 0;
};

} // namespace Velmora::Game

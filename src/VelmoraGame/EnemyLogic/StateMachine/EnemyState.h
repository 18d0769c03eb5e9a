#pragma once

#include "Common/StateMachines/StateMachine.h"
#include "Engine/Core/Callback.h"
#include "Engine/Core/Math.h"

#include <memory>
#include <optional>
#include <string>

namespace Velmora::Game {

class CounterContext;
class EnemyBody;
class EnemyImpl;
class ICountererUnit;
class KiAttackHitbox;
class EnemyEnduranceHitEventContext;

/// The base of every enemy state. EnemyImpl hands the current state nearly every question and notice about the
/// enemy, so a state changes how the enemy reacts to hits only by overriding one of these. The base answers are a
/// fighting state whose own attack volumes are off.
class EnemyState : public Common::State<EnemyImpl*, EnemyState> {
public:
    EnemyBody& Body() const;

    // Questions.
    /// The facing is held.
    virtual bool LockDirection() const { return false; }
    /// Endurance hits are judged.
    virtual bool IsCombatState() const { return true; }
    /// Changes of movement play no movement animation.
    virtual bool AnimationsLocked() const { return false; }
    virtual bool ShoveDisabled() const { return false; }
    /// The enemy's own attack volumes neither hit nor take counters.
    virtual bool AttackHitboxesDisabled() const { return true; }

    // Notices.
    /// Once per frame.
    virtual void Update() {}
    /// The failed context, unless the state handles counters.
    virtual std::shared_ptr<CounterContext> OnCounteredBy(ICountererUnit& target, bool isCritical);
    /// A stagger of `duration` seconds when the stagger armour is at most `power`.
    virtual void TryStagger(int power, float duration);
    /// A knockback stagger when the stagger armour is at most `power`.
    virtual void TryKnockback(int power, Vec2 direction, float distance, float stunDuration,
                              std::optional<float> speedOverride);
    /// The judgement of a hit of the player's attack volume; none when the hit is ignored.
    virtual std::shared_ptr<EnemyEnduranceHitEventContext> OnEnduranceHit(const Ref<KiAttackHitbox>& hitter);
    /// Endurance hits are ignored.
    virtual bool IsInvulnerableState() const { return false; }
    /// The endurance meter was emptied by a hit that pushes this far along the direction.
    virtual void OnStunKnockback(float knockback, Vec2 knockbackDirection);
    virtual void OnStunChanged(bool /*stunned*/) {}
    /// The running attack's tree reached its end.
    virtual void OnCombatActionFinished() {}
    virtual void OnPlayerHasControlChanged(bool hasControl);
    virtual void OnTargetUpdated() {}
    /// A defeat forced from outside (an encounter disbanding, the debug menu).
    virtual void Defeat();
    virtual void OnSpawnedByEncounter();
    virtual void OnDialogueAnimationFinished() {}
    virtual void DoDialogueMoveTo(Vec3 target, Callback<bool> callback, std::optional<float> speed, bool flip,
                                  std::string animation);
    virtual void OnObjectDestroy();
    /// The enemy started or stopped moving, or turned its radial direction.
    virtual void OnMoveStateChanged();
    /// One of the enemy's attack volumes hit the target.
    virtual void OnAttackHit(ICountererUnit& /*target*/) {}

    // Shared rules.
    /// Goes to the resting state that fits: disabled without a stance or once defeated, else combat idle with a
    /// living target, patrol without one, or combat paused while the player has no control.
    void DoStateReset();
    /// Empties the endurance meter and stuns the enemy where it stands.
    void ForceStun();
    /// A counter was finished: one stance health point is gone, and the enemy is staggered, moves on to its next
    /// stance, or is defeated. Runs on the enemy's current state, whichever took the counter.
    void OnCounterHitComplete(bool isCritical, Vec3 direction);
    /// The farewell attack when the enemy kind has one, else the defeat.
    void OnDefeat(bool isCritical, Vec3 direction);
    /// The push direction of a counter: the player's dash, else away from the attack or from the target.
    Vec3 CalculateHitDirection(ICountererUnit& target) const;
    /// The roguelike fade-out in roguelike mode, else the flight.
    std::shared_ptr<EnemyState> BuildFleeState(Vec3 direction, bool wasCritical) const;
    void PlayIdleAnimation() const;
    /// Idle when still; walking forwards, or "walk-backwards" when the radial velocity is not positive.
    void SetMoveAnimation(bool isMoving, float radialVelocity) const;
    /// Breaks the chain to the ball, or the ball, on a disarm. `callback` runs once the local chain is dealt with,
    /// `chainBreakCallback` when only the thrown ball's chain breaks.
    void PerformChainEffects(Vec3 direction, bool wasCritical, Callback<> callback = {},
                             Callback<> chainBreakCallback = {});
    static bool IsDoingDialogueMove(const EnemyState* state);

protected:
    /// An exit that keeps this state alive to its caller's last line.
    template <class Next, class... Args>
    void ExitToNew(Args&&... args) {
        ExitTo(std::make_shared<Next>(std::forward<Args>(args)...));
    }
};

} // namespace Velmora::Game

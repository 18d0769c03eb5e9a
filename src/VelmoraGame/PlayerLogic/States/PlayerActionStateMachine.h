#pragma once

#include "Common/StateMachines/StateMachine.h"
#include "Engine/Content/Described.h"
#include "Engine/Core/Callback.h"
#include "Engine/Core/Math.h"
#include "VelmoraGame/Combat/Hitboxes/CounterableHitbox.h"

#include <optional>
#include <string>
#include <vector>

namespace Velmora::Common {
class CharMovementPresetAsset;
}

namespace Velmora::Game {

class CounterableHitbox;
class CounterContext;
class EnemyEnduranceHitEventContext;
class ICounterableUnit;
class IShover;
class KnockbackPreset;
class PlayerActionNodeBase;
class ScenePortal;
class PlayerBody;
class PlayerController;
class PlayerStateResultBase;
struct ActionContext;
struct KiAttack;

/// The kinds of the action graphs' actions.
enum class ActionType { System = 0, KiAttack = 1, Dash = 2, Item = 3, Sprint = 4, Special = 5, Dialogue = 6 };
VELMORA_ENUM(ActionType, System, KiAttack, Dash, Item, Sprint, Special, Dialogue);

class PlayerActionStateBase;

/// What the player's body is doing now. Every question about the player's combat posture is answered by its current
/// state.
class PlayerActionStateMachine final : public Common::StateMachine<PlayerController*, PlayerActionStateBase> {
private:
    std::shared_ptr<PlayerActionStateBase> DefaultState() override;
};

/// The base of the action states, with the answer of every state that does not say otherwise.
class PlayerActionStateBase : public Common::State<PlayerController*, PlayerActionStateBase> {
public:
    PlayerController& Player() const { return *Context(); }
    PlayerBody& Body() const;

    virtual bool IsCounterActive() const { return false; }
    virtual bool HasCounterTag(const std::string& /*tag*/) const { return false; }
    virtual bool IsBlockActive() const { return false; }
    virtual bool IsShoved() const { return false; }
    virtual bool IsKnockedBack() const { return false; }
    virtual bool CanAct() const { return false; }
    virtual std::optional<std::vector<ActionType>> ActionTypeFilter() const { return std::nullopt; }
    virtual Vec2 DashDirection() const { return Vec2(0); }
    /// Once per frame.
    virtual void Tick() {}
    /// Once per physics step.
    virtual void FixedTick() {}
    virtual void OnControlEnabled() { ResetState(); }
    virtual void OnControlDisabled() { ResetState(); }
    virtual void OnShootKeyframe() {}
    virtual void OnCounterKeyframe();
    virtual bool IsInvulnerable() const { return false; }
    virtual float SprintTime() const { return 0; }
    virtual const KiAttack* CurrentAttack() const { return nullptr; }
    /// Without a filter every starting action is allowed; with one, an action of at least one of its kinds.
    virtual bool IsActionAllowed(const PlayerActionNodeBase& action, const ActionContext& context) const;
    /// Walks out through the portal, along its exit direction or else the movement input.
    virtual void OnTouchedScenePortal(const ScenePortal& portal);
    /// A scripted walk to the target.
    virtual void MoveTo(Vec3 target, Callback<bool> callback, std::optional<float> speed, bool flip,
                        std::string animation);
    bool IsDoingDialogueMovement() const;
    /// Knocks the player back from the unit; with damage, a spell of invulnerability and the hit triggers first.
    virtual void OnHitBy(CounterableHitbox& hitbox, ICounterableUnit& unit, bool tookDamage);
    /// Throws InvalidOperationError: only the dashes and the counter take counters.
    virtual void OnCountered(const std::shared_ptr<CounterContext>& context);
    /// Fires "ki-critical" for a critical hit.
    virtual void OnEnduranceHit(const std::shared_ptr<EnemyEnduranceHitEventContext>& context);
    /// Knocks the player back from the shover after the configs' shove delay, without damage.
    virtual void OnShovedBy(IShover& shover, const KnockbackPreset* knockback);
    /// Throws InvalidOperationError: only a blocking attack blocks.
    virtual void OnBlocked(CounterableHitbox& hitbox, ICounterableUnit& unit);

    /// To the state that the chosen action's result builds.
    void OnActionRequest(const PlayerStateResultBase& result, const ActionContext& context);
    /// To free move with control, else to the puppet state.
    void ResetState();
    Vec2 GetWind() const;
    /// "took-hit-damage", then the trigger of the volume's effects tag.
    void FireHitEffects(const CounterableHitbox& hitbox) const;
    std::string TypeName() const { return DebugName(); }
    /// Pays `cost` from the body's stamina and goes to `state`; without the stamina, tells the body's listeners and
    /// stays. A body with no stamina meter pays nothing.
    bool TryAct(std::shared_ptr<PlayerActionStateBase> state, float cost);
    /// Throws OutOfRangeError for a tag it does not know.
    static std::string_view GetEffectsTrigger(CounterableHitbox::EffectsTag tag);

protected:
    /// Filters of one kind, for the states that narrow what may start.
    const std::vector<ActionType> actionTypeDash_{ActionType::Dash};
    const std::vector<ActionType> actionTypeSystem_{ActionType::System};
};

/// The free states: the player walks or sprints and may start any action.
class PlayerFreeStateBase : public PlayerActionStateBase {
public:
    bool CanAct() const override { return true; }
    void Tick() override;

protected:
    void Begin() override;
    void End() override;
};

/// Walks under the force model with a movement preset.
class FreeMoveState final : public PlayerFreeStateBase {
public:
    explicit FreeMoveState(const Common::CharMovementPresetAsset* mover) : mover_(mover) {}

    static constexpr const char* MoveSpeedAnimationMultiplier = "move_speed_animation_multiplier";

    const Common::CharMovementPresetAsset* Mover() const { return mover_; }
    void FixedTick() override;

private:
    void Begin() override;
    void End() override;

    const Common::CharMovementPresetAsset* mover_;
};

/// Stands still in its idle pose, feeling no wind, moved only from outside, while the player has no control.
class PuppetState final : public PlayerActionStateBase {
public:
    static constexpr const char* IdleAnimation = "idle";

    /// Only the hit feedback: no invulnerability and no knockback.
    void OnHitBy(CounterableHitbox& hitbox, ICounterableUnit& /*unit*/, bool /*tookDamage*/) override {
        FireHitEffects(hitbox);
    }
    void OnShovedBy(IShover& /*shover*/, const KnockbackPreset* /*knockback*/) override {}

private:
    void Begin() override;
    void End() override;
};

} // namespace Velmora::Game

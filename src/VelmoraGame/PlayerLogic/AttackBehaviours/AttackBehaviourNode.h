#pragma once

#include "Common/NodeGraphs/ValueNodes.h"
#include "Engine/Core/Math.h"
#include "VelmoraGame/PlayerLogic/PlayerActions/Core/PlayerActionSetGraph.h"
#include "VelmoraGame/PlayerLogic/PlayerConfigs.h"

#include <any>
#include <map>
#include <string>

namespace Velmora::Game {

class CounterableHitbox;
class ICounterableUnit;
class KiAttackHitbox;
class KiAttackState;
class ProjectileBase;
class PlayerActionsController;
class PlayerController;

/// What an attack's behaviours may read and change while it runs. Built by the attack state.
struct AttackBehaviourContext {
    KiAttackState* attackState = nullptr;
    PlayerController* player = nullptr;
    /// The attack's direction when the context was built.
    Vec2 direction{0};
    PlayerActionsController* controller = nullptr;
    /// The enemy hurtbox that the attack hit last, and the player's volume that hit it, while its hit hooks run.
    Ref<Component> lastHit;
    Ref<KiAttackHitbox> lastHitHitbox;
    /// The enemy attack volume that the attack blocked, and its owner, while the block hooks run.
    Ref<CounterableHitbox> blockedHitbox;
    Ref<ICounterableUnit> hitboxOwner;
    /// The projectile just spawned, while the projectile hooks run.
    Ref<ProjectileBase> projectile;
};

/// A small hook into the life of one attack state. Nodes belong to the graph, so one node serves every attack that
/// uses it; the attack state calls each hook on its behaviours in their sorted order.
class AttackBehaviourNode : public GraphNode {
public:
    InputPort result{PlayerActionSetGraph::Connections::AttackBehaviour};

    /// The attack blocks enemy attack volumes while any behaviour answers true.
    virtual bool IsBlocking() const { return false; }
    /// The attack outlasts its natural end while any behaviour answers true.
    virtual bool ExtendState() const { return false; }
    virtual void OnAttackBegin(AttackBehaviourContext& /*context*/) {}
    virtual void OnUpdate(AttackBehaviourContext& /*context*/) {}
    virtual void OnAttackHit(AttackBehaviourContext& /*context*/) {}
    virtual void OnAttackEnd(AttackBehaviourContext& /*context*/) {}
    virtual void OnHitBlocked(AttackBehaviourContext& /*context*/) {}
    virtual void OnShootKeyframe(AttackBehaviourContext& /*context*/) {}
    virtual void OnActionKeyframe(AttackBehaviourContext& /*context*/) {}
    /// Before the attack fixes its direction and dash: parameters replaced here are the ones used.
    virtual void OnAttackSetup(AttackBehaviourContext& /*context*/) {}
    virtual void OnProjectileSpawned(AttackBehaviourContext& /*context*/) {}

private:
    VELMORA_DESCRIBED;
};

/// The moments of an attack at which a behaviour can act.
enum class PossibleTriggerSteps { AttackStart = 0, ShootKeyframe = 1, ActionKeyframe = 2, EnemyHit = 3 };
VELMORA_ENUM(PossibleTriggerSteps, AttackStart, ShootKeyframe, ActionKeyframe, EnemyHit);

/// Fires an id trigger on the player at one chosen moment of the attack.
class FireIdTrigger final : public AttackBehaviourNode {
public:
    std::string id;
    PossibleTriggerSteps fireOn = PossibleTriggerSteps::ShootKeyframe;

    void OnAttackBegin(AttackBehaviourContext& context) override { FireOn(PossibleTriggerSteps::AttackStart, context); }
    void OnShootKeyframe(AttackBehaviourContext& context) override {
        FireOn(PossibleTriggerSteps::ShootKeyframe, context);
    }
    void OnActionKeyframe(AttackBehaviourContext& context) override {
        FireOn(PossibleTriggerSteps::ActionKeyframe, context);
    }
    void OnAttackHit(AttackBehaviourContext& context) override { FireOn(PossibleTriggerSteps::EnemyHit, context); }

private:
    VELMORA_DESCRIBED;
    void FireOn(PossibleTriggerSteps step, const AttackBehaviourContext& context) const;
};

/// Lets the movement input steer the attack during a short window after it starts.
class RedirectAttackBehaviour final : public AttackBehaviourNode {
public:
    /// Below this length the movement input steers nothing.
    static constexpr float MinInput = 0.1f;

    float minTime = 0.1f;
    float maxTime = 0.3f;
    /// Authored but unread: `MinInput` decides.
    float deadzone = 0;

    void OnUpdate(AttackBehaviourContext& context) override;

private:
    VELMORA_DESCRIBED;
};

/// Keeps the hurtboxes that the attack hits, repeats included, in the actions blackboard under `varId`, where a
/// follow-up behaviour or action reads them.
class RegisterAttackHitsBehaviour final : public AttackBehaviourNode {
public:
    std::string varId = "hits";
    bool clearAtStart = true;

    void OnAttackBegin(AttackBehaviourContext& context) override;
    void OnAttackHit(AttackBehaviourContext& context) override;

private:
    VELMORA_DESCRIBED;
};

/// A behaviour that acts only while the boolean node on `triggerCondition` holds.
class ConditionalAttackBehaviour : public AttackBehaviourNode {
public:
    OutputPort triggerCondition{Common::GenericConnection::Boolean};

    bool HasCondition() const;
    /// Whether the condition holds; `whenMissing` without one.
    bool ConditionUp(bool whenMissing) const;

private:
    VELMORA_DESCRIBED;
};

/// Makes the player invulnerable for the attack while its condition holds; no condition means always.
class InvulnerableDuringAttack final : public ConditionalAttackBehaviour {
public:
    /// Whether the running attack added an invulnerability, which its end takes back.
    bool hadInvulnerable = false;

    void OnAttackBegin(AttackBehaviourContext& context) override;
    void OnAttackEnd(AttackBehaviourContext& context) override;

private:
    VELMORA_DESCRIBED;
};

enum class ReplacedAttackParameter { Attack = 0, Projectile = 1, RequireDirection = 2 };
VELMORA_ENUM(ReplacedAttackParameter, Attack, Projectile, RequireDirection);

/// Swaps one parameter of the attack before it starts, while a connected condition holds. Without a condition it
/// changes nothing.
class ReplaceAttackParameter final : public ConditionalAttackBehaviour {
public:
    ReplacedAttackParameter parameter = ReplacedAttackParameter::Attack;
    KiAttack attack;
    ShootingAttackConfigs projectile;
    bool booleanValue = false;

    void OnAttackSetup(AttackBehaviourContext& context) override;

private:
    VELMORA_DESCRIBED;
};

} // namespace Velmora::Game

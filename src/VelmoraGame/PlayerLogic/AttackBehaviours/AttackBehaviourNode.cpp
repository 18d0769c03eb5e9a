/*
 * Lets graph nodes act on a running attack: they fire triggers, steer it, record its hits, shield
 * the player from damage or swap its parameters. The attack state drives them through hooks and
 * passes a context whose pointers are tested before use. A node serves many attacks, so what must
 * last from one hook to the next sits in the actions blackboard, as the hit list does, or in a
 * node field that is reset when an attack begins.
 */
#include "VelmoraGame/PlayerLogic/AttackBehaviours/AttackBehaviourNode.h"

#include "Common/IdTriggers/IdTriggerContext.h"
#include "Engine/Content/Type.h"
#include "VelmoraGame/Combat/Health.h"
#include "VelmoraGame/PlayerLogic/PlayerActions/Core/PlayerActionsController.h"
#include "VelmoraGame/PlayerLogic/PlayerBody.h"
#include "VelmoraGame/PlayerLogic/PlayerController.h"
#include "VelmoraGame/PlayerLogic/States/KiAttackState.h"

namespace Velmora::Game {

// The hooks each pass their own step, and just the one equal to `fireOn` gets through. With
// EnemyHit the trigger fires again for each hit.
void FireIdTrigger::FireOn(PossibleTriggerSteps step, const AttackBehaviourContext& context) const {
    if (step != fireOn || !context.player)
        return;
    if (auto& trigger = context.player->Body().idTrigger)
        trigger->FireTrigger(id);
}

void RedirectAttackBehaviour::OnUpdate(AttackBehaviourContext& context) {
    KiAttackState* state = context.attackState;
    if (!state || !context.player)
        return;
    const float time = state->TimeInState();
    // Both bounds are exclusive: with 0.1 and 0.3, a time of 0.2 steers the attack, while exactly
    // 0.1 or 0.3 does not.
    if (time <= minTime || time >= maxTime)
        return;
    const Vec2 input = context.player->DirectionInput();
    if (glm::length(input) > MinInput)
        state->Redirect(input);
}

namespace {
// Returns a pointer into the blackboard entry itself, so changes to the list are seen by its other
// readers. Null means there is no controller.
ActionHitList* HitList(AttackBehaviourContext& context, const std::string& varId) {
    if (!context.controller)
        return nullptr;
    std::any& entry = context.controller->blackboard()[varId];
    // An entry that is empty or holds another type is overwritten with an empty list, so the cast
    // below cannot yield null.
    if (!entry.has_value() || entry.type() != typeid(ActionHitList))
        entry = ActionHitList{};
    return std::any_cast<ActionHitList>(&entry);
}
} // namespace

void RegisterAttackHitsBehaviour::OnAttackBegin(AttackBehaviourContext& context) {
    // The list is fetched before `clearAtStart` is tested, so it exists from the start of the
    // attack either way. With the flag off, hits from earlier attacks stay in it.
    if (ActionHitList* hits = HitList(context, varId); hits && clearAtStart)
        hits->clear();
}

void RegisterAttackHitsBehaviour::OnAttackHit(AttackBehaviourContext& context) {
    if (ActionHitList* hits = HitList(context, varId))
        hits->push_back(context.lastHit);
}

namespace {
const Common::BooleanNode* FirstBoolean(const OutputPort& port) {
    // Links to other kinds of node are skipped. If several boolean nodes are connected, the first
    // in link order decides alone.
    for (const GraphLink& link : port.Links())
        if (const auto* node = dynamic_cast<const Common::BooleanNode*>(link.node))
            return node;
    return nullptr;
}
} // namespace

bool ConditionalAttackBehaviour::HasCondition() const {
    return FirstBoolean(triggerCondition) != nullptr;
}

bool ConditionalAttackBehaviour::ConditionUp(bool whenMissing) const {
    const Common::BooleanNode* condition = FirstBoolean(triggerCondition);
    return condition ? condition->GetValue() : whenMissing;
}

void InvulnerableDuringAttack::OnAttackBegin(AttackBehaviourContext& context) {
    hadInvulnerable = false;
    // The condition is read once, here. A change during the attack neither adds nor removes the
    // protection.
    if (!ConditionUp(true) || !context.player)
        return;
    if (Health* health = context.player->Body().health.Get()) {
        health->AddInvulnerable();
        hadInvulnerable = true;
    }
}

void InvulnerableDuringAttack::OnAttackEnd(AttackBehaviourContext& context) {
    // Tests what the start did rather than the condition, so the removal matches the addition even
    // if the condition has changed since.
    if (!hadInvulnerable)
        return;
    hadInvulnerable = false;
    if (Health* health = context.player ? context.player->Body().health.Get() : nullptr)
        health->RemoveInvulnerable();
}

void ReplaceAttackParameter::OnAttackSetup(AttackBehaviourContext& context) {
    if (!HasCondition() || !ConditionUp(false) || !context.attackState)
        return;
    KiAttackState& state = *context.attackState;
    switch (parameter) {
    case ReplacedAttackParameter::Attack:
        // The state gets a copy, so later changes to its attack leave this node's authored values
        // alone.
        state.Attack() = attack.Copy();
        break;
    case ReplacedAttackParameter::Projectile:
        state.ShootingParameters() = projectile.Copy();
        break;
    case ReplacedAttackParameter::RequireDirection:
        // Edits the attack that the state holds now. A node that runs later and replaces the whole
        // attack overwrites this value.
        state.Attack().requireDirection = booleanValue;
        break;
    }
}

} // namespace Velmora::Game

namespace Velmora {
using Game::AttackBehaviourNode;
using Game::ConditionalAttackBehaviour;
using Game::FireIdTrigger;
using Game::InvulnerableDuringAttack;
using Game::RedirectAttackBehaviour;
using Game::RegisterAttackHitsBehaviour;
using Game::ReplaceAttackParameter;

VELMORA_TYPE(AttackBehaviourNode, GraphNode) {
    type.Field("result", &AttackBehaviourNode::result);
}

VELMORA_TYPE(FireIdTrigger, AttackBehaviourNode) {
    type.Field("id", &FireIdTrigger::id);
    type.Field("fireOn", &FireIdTrigger::fireOn);
}

VELMORA_TYPE(RedirectAttackBehaviour, AttackBehaviourNode) {
    type.Field("minTime", &RedirectAttackBehaviour::minTime);
    type.Field("maxTime", &RedirectAttackBehaviour::maxTime);
    type.Field("deadzone", &RedirectAttackBehaviour::deadzone);
}

VELMORA_TYPE(RegisterAttackHitsBehaviour, AttackBehaviourNode) {
    type.Field("varId", &RegisterAttackHitsBehaviour::varId);
    type.Field("clearAtStart", &RegisterAttackHitsBehaviour::clearAtStart);
}

VELMORA_TYPE(ConditionalAttackBehaviour, AttackBehaviourNode) {
    type.Field("triggerCondition", &ConditionalAttackBehaviour::triggerCondition);
}

VELMORA_TYPE(InvulnerableDuringAttack, ConditionalAttackBehaviour) {
    // OnAttackBegin resets this run-time flag, so a value set beforehand does not carry into an
    // attack.
    type.Field("hadInvulnerable", &InvulnerableDuringAttack::hadInvulnerable);
}

// `parameter` selects which one of the three values below is used; the other two are ignored.
VELMORA_TYPE(ReplaceAttackParameter, ConditionalAttackBehaviour) {
    type.Field("parameter", &ReplaceAttackParameter::parameter);
    type.Field("attack", &ReplaceAttackParameter::attack);
    type.Field("projectile", &ReplaceAttackParameter::projectile);
    type.Field("booleanValue", &ReplaceAttackParameter::booleanValue);
}

} // namespace Velmora

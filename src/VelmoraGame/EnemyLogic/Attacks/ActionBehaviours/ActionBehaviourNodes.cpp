/*
 * Applies effects to an enemy for as long as part of its attack runs: blackboard flags,
 * invulnerability, stat modifiers and a listener for hits on the player. What an OnStart here puts
 * in place, the matching OnEnd takes away, whether the subtree succeeded or was cancelled. As the
 * nodes store nothing about a run, OnEnd finds the earlier effect by a key it can rebuild, such as
 * the stat id with the node, or the enemy with its handler.
 */
#include "VelmoraGame/EnemyLogic/Attacks/ActionBehaviours/ActionBehaviourNodes.h"

#include "Common/IdTriggers/IdTriggerContext.h"
#include "Common/SceneStructure/MonoScene.h"
#include "Common/StatVariables/StatsHolder.h"
#include "Engine/BehaviourTrees/Blackboard.h"
#include "Engine/Content/Type.h"
#include "Engine/Core/Errors.h"
#include "VelmoraGame/EnemyLogic/Attacks/AttackBlackboardKeys.h"
#include "VelmoraGame/EnemyLogic/EnemyBody.h"
#include "VelmoraGame/EnemyLogic/EnemyIds.h"
#include "VelmoraGame/EnemyLogic/EnemyImpl.h"
#include "VelmoraGame/PlayerLogic/PlayerCharacter.h"
#include "VelmoraGame/PlayerLogic/PlayerIds.h"

namespace Velmora::Game {
namespace {

// Dereferences the holder directly, so an enemy that runs stat behaviours needs a body with a
// stats holder.
Common::StatsHolder& StatsOf(EnemyImpl& user) {
    return *user.Body().statsHolder;
}

// The player, its body or its triggers may each be absent, and the result is then null; callers
// skip their work in that case.
Common::IdTriggerContext* PlayerTriggers() {
    const Ref<PlayerCharacter> player = Common::GetSceneComponent<PlayerCharacter>();
    const Ref<PlayerBody> body = player ? player->Body() : Ref<PlayerBody>();
    return body ? body->idTrigger.Get() : nullptr;
}

} // namespace

void BlackboardFlagSetterActionBehaviourNode::Apply(EnemyImpl& user, Behaviour behaviour) const {
    switch (behaviour) {
    case Behaviour::Raise:
        user.Blackboard->Set(flagId, true);
        return;
    case Behaviour::Lower:
        user.Blackboard->Set(flagId, false);
        return;
    // None writes nothing, not even false, so a flag raised earlier stays raised.
    case Behaviour::None:
        return;
    }
    throw NotImplementedError("{}: no flag behaviour {}", LogName(), static_cast<int>(behaviour));
}

void CounterProtectionActionBehaviour::OnStart(EnemyImpl& user) const {
    user.Blackboard->Set(AttackKeys::HasCounterProtection, true);
}

// This is a plain flag and not a count: if two of these nodes overlap on one enemy, the first to
// end lowers it for both.
void CounterProtectionActionBehaviour::OnEnd(EnemyImpl& user, bool) const {
    user.Blackboard->Set(AttackKeys::HasCounterProtection, false);
}

void InvulnerabilityBuffActionBehaviourNode::OnStart(EnemyImpl& user) const {
    user.AddInvulnerableCondition();
}

// Must run once for each OnStart, so that the condition added there is taken off again.
void InvulnerabilityBuffActionBehaviourNode::OnEnd(EnemyImpl& user, bool) const {
    user.RemoveInvulnerableCondition();
}

void StatModifierActionBehaviourNode::OnStart(EnemyImpl& user) const {
    AddModifier(user, statId, modifier);
}

void StatModifierActionBehaviourNode::OnEnd(EnemyImpl& user, bool) const {
    RemoveModifier(user, statId);
}

// The node passes itself as the modifier's source beside the stat id. RemoveModifier names the
// same pair, so it needs neither the value nor a stored handle.
void StatModifierActionBehaviourNode::AddModifier(EnemyImpl& user, const std::string& id,
                                                  const Common::StatModifier& value) const {
    StatsOf(user).AddModifier(id, this, value);
}

void StatModifierActionBehaviourNode::RemoveModifier(EnemyImpl& user, const std::string& id) const {
    StatsOf(user).RemoveModifier(id, this);
}

// The stat is fixed here, and the general node's `statId` and `modifier` are not read. OnEnd has
// to be overridden along with it, since the general one would remove the modifier of `statId` and
// leave the armor in place.
void StaggerArmorBuffActionBehaviourNode::OnStart(EnemyImpl& user) const {
    AddModifier(user, EnemyStatIds::StaggerArmor, Common::StatModifier::Additive(static_cast<float>(Value()), 0));
}

void StaggerArmorBuffActionBehaviourNode::OnEnd(EnemyImpl& user, bool) const {
    RemoveModifier(user, EnemyStatIds::StaggerArmor);
}

// Hooks the enemy's own handler to the player's damage trigger. Without a player nothing is
// registered, and the attack goes on without tracking hits.
void TrackAnyHitsActionBehaviour::OnStart(EnemyImpl& user) const {
    if (Common::IdTriggerContext* triggers = PlayerTriggers())
        triggers->Register(PlayerTriggerIds::TookHitDamage,
                           Common::IdTriggerContext::Action{&user, &EnemyImpl::RegisterPlayerHitForBlackboard});
}

// Looks the player up again instead of keeping a pointer, so a player gone by now is simply
// skipped. The action must name the same enemy and the same method as in OnStart to match the one
// registered there.
void TrackAnyHitsActionBehaviour::OnEnd(EnemyImpl& user, bool) const {
    if (Common::IdTriggerContext* triggers = PlayerTriggers())
        triggers->Remove(PlayerTriggerIds::TookHitDamage,
                         Common::IdTriggerContext::Action{&user, &EnemyImpl::RegisterPlayerHitForBlackboard});
}

} // namespace Velmora::Game

namespace Velmora {
using Game::ActionBehaviourNodeBase;
using Game::BlackboardFlagSetterActionBehaviourNode;
using Game::CounterProtectionActionBehaviour;
using Game::InvulnerabilityBuffActionBehaviourNode;
using Game::StaggerArmorBuffActionBehaviourNode;
using Game::StatModifierActionBehaviourNode;
using Game::TrackAnyHitsActionBehaviour;

VELMORA_TYPE(ActionBehaviourNodeBase, GraphNode) {
    type.Field("owner", &ActionBehaviourNodeBase::owner);
}

VELMORA_TYPE(BlackboardFlagSetterActionBehaviourNode, ActionBehaviourNodeBase) {
    type.Field("flagId", &BlackboardFlagSetterActionBehaviourNode::flagId);
    type.Field("start", &BlackboardFlagSetterActionBehaviourNode::start);
    type.Field("end", &BlackboardFlagSetterActionBehaviourNode::end);
}

VELMORA_TYPE(CounterProtectionActionBehaviour, ActionBehaviourNodeBase) {}
VELMORA_TYPE(InvulnerabilityBuffActionBehaviourNode, ActionBehaviourNodeBase) {}

VELMORA_TYPE(StatModifierActionBehaviourNode, ActionBehaviourNodeBase) {
    type.Field("statId", &StatModifierActionBehaviourNode::statId);
    type.Field("modifier", &StatModifierActionBehaviourNode::modifier);
}

// Registered directly under ActionBehaviourNodeBase, so `statId` and `modifier` are not among its
// described fields.
VELMORA_TYPE(StaggerArmorBuffActionBehaviourNode, ActionBehaviourNodeBase) {
    type.Field("overrideDefault", &StaggerArmorBuffActionBehaviourNode::overrideDefault);
    type.Field("buffOverride", &StaggerArmorBuffActionBehaviourNode::buffOverride);
}

VELMORA_TYPE(TrackAnyHitsActionBehaviour, ActionBehaviourNodeBase) {}
} // namespace Velmora

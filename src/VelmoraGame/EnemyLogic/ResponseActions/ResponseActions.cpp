/*
 * Decides when an enemy's reactive attacks fire and builds the behaviour tree they run.
 * CheckTrigger puts the first-attack and cooldown gates in front of the condition-specific Check,
 * then applies the node's rise or hold mode; a caller that gets true follows with BuildAction,
 * which starts the next cooldown. Responses keep state between checks, such as the last value, the
 * hold timer and the found target, so the moments at which they are polled affect the result.
 * Nodes carry the authored settings and create the responses, and the type descriptions at the end
 * register those settings.
 */
#include "VelmoraGame/EnemyLogic/ResponseActions/ResponseActions.h"

#include "Common/SceneStructure/MonoScene.h"
#include "Engine/Content/Type.h"
#include "Engine/Core/Errors.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/SceneObject.h"
#include "VelmoraGame/Combat/Hitboxes/CombatRoles.h"
#include "VelmoraGame/Combat/Stamina.h"
#include "VelmoraGame/EnemyLogic/Attacks/EnemyAttackGraph.h"
#include "VelmoraGame/EnemyLogic/EnemyImpl.h"
#include "VelmoraGame/EnemyLogic/Stances/StanceNodes.h"
#include "VelmoraGame/PlayerLogic/PlayerBody.h"
#include "VelmoraGame/PlayerLogic/PlayerCharacter.h"

#include <cmath>

namespace Velmora::Game {

// Negates the height so that an ascending sort puts higher nodes first: y = 120 gives -120, which
// comes before the 35 of y = -35. Heights that round to the same integer tie.
int EnemyResponseOf::Priority() const {
    return static_cast<int>(std::nearbyint(-node_->Position().y));
}

// Both gates return before Check runs, so lastValue_ and the hold timer stand still while they are
// closed. A condition that drops and rises again within the cooldown is therefore not seen as a
// new rise.
bool EnemyResponseOf::CheckTrigger() {
    if (!user_->HasAttackedInStance && node_->waitForFirstAttack)
        return false;
    if (cooldownTimer_.ElapsedSeconds() < node_->cooldown + timerBonus_)
        return false;
    // This mode returns before requiredTime is looked at, so a response that triggers on change
    // ignores the hold time.
    if (node_->triggerOnChangeOnly) {
        const bool check = Check();
        const bool rising = check && lastValue_ == false;
        // Stored on every check that gets here, not just on a rise: checks of false, true, true,
        // false, true return true on the third-from-last change only if the first true was already
        // consumed, so each rise counts once.
        lastValue_ = check;
        return rising;
    }
    const bool check = Check();
    if (node_->requiredTime <= 0)
        return check;
    return CheckHeld(check);
}

// Measures the hold from the first check that saw the condition true. With requiredTime 2 and a
// first true check at second 10, it returns true at the first check after second 12; exactly 2
// seconds is not enough.
bool EnemyResponseOf::CheckHeld(bool check) {
    if (check && (lastValue_ == false || triggerTimer_.ElapsedSeconds() == 0))
        triggerTimer_.Restart();
    else if (!check)
        triggerTimer_.ClearAndStop();
    lastValue_ = check;
    if (triggerTimer_.ElapsedSeconds() > node_->requiredTime) {
        // Starts a new hold period, so a condition that stays true has to last another
        // requiredTime before it triggers again.
        triggerTimer_.Restart();
        return true;
    }
    return false;
}

// Call it only after CheckTrigger returned true, since it does not test the condition itself. The
// cooldown runs from this moment, not from the end of the attack.
std::shared_ptr<Root> EnemyResponseOf::BuildAction() {
    cooldownTimer_.Restart();
    // Drawn once per trigger so that the threshold stays fixed while CheckTrigger polls it:
    // cooldown 3, range 2 and a draw of 0.5 make the next wait 4 seconds.
    timerBonus_ = node_->cooldownBonusRange * Random::Value();
    OnTriggered();
    if (!node_->attack)
        throw ContentError("{}: the response names no attack", node_->LogName());
    return node_->attack->GenerateBehaviourTree(*user_);
}

// Finds the target again only when the enemy's unit changes or no target is held, so a failed
// search is retried on the next check. Without a unit or a target the condition is false, and the
// overload that takes a target is not called.
template <class TTarget, class TNode>
bool TargetedEnemyResponse<TTarget, TNode>::Check() {
    const Ref<ICountererUnit>& unit = this->User().Target();
    if (!unit)
        target_ = nullptr;
    else if (!target_ || unit_ != unit)
        target_ = FindTarget(*unit);
    // Stored after the comparison above, which needs the unit of the previous check.
    unit_ = unit;
    return target_ && Check(*target_);
}

bool AttackMissedResponseAction::Check(PlayerCharacter& player) {
    return player.TimeSinceLastMiss() < Node().missTimer;
}

bool KnockbackResponseAction::Check(PlayerCharacter& player) {
    return Node().triggerOnShoveOnly ? player.IsShoved() : player.IsKnockedBack();
}

// A unit that is no player, or a player without a body, falls back to the unit's own Stamina.
Ref<Stamina> NoStaminaResponseAction::FindTarget(const ICountererUnit& unit) const {
    if (const auto* player = dynamic_cast<const PlayerCharacter*>(&unit); player && player->Body())
        return player->Body()->stamina;
    return unit.Get<Stamina>();
}

// Relies on the meter's stunned state and compares no amount with zero.
bool NoStaminaResponseAction::Check(Stamina& stamina) {
    return stamina.IsStunned();
}

// Measures to the player found in the scene, whatever unit the enemy targets. The lookup repeats
// on each check until it finds one, and the condition is false until then.
bool RangeResponseAction::Check() {
    if (!player_)
        player_ = Common::GetSceneComponent<PlayerCharacter>();
    if (!player_)
        return false;
    const RangeResponseNode& node = Node();
    const Vec3 between = player_->GetObject().Position() - User().BodyObject().Position();
    // Vec2 drops z, so height does not count: an offset of (3, 4, 10) is a distance of 5. With
    // node.distance 5, neither mode holds, as both comparisons are strict.
    const float distance = glm::length(Vec2(between));
    switch (node.distanceMode) {
    case RangeResponseNode::DistanceMode::FurtherThan:
        return distance > node.distance;
    case RangeResponseNode::DistanceMode::CloserThan:
        return distance < node.distance;
    }
    throw NotImplementedError("{}: no distance mode {}", node.LogName(), static_cast<int>(node.distanceMode));
}

bool ShoveResponseAction::Check() {
    return User().HasShoveCondition();
}

// Like the other overrides below, makes a new response on each call, so enemies that share a node
// still have their own timers and last values.
std::shared_ptr<EnemyResponse> AlwaysTrueResponseNode::GenerateInstance(EnemyImpl& enemy) const {
    return std::make_shared<AlwaysTrueResponseAction>(*this, enemy);
}

std::shared_ptr<EnemyResponse> AttackMissedResponseNode::GenerateInstance(EnemyImpl& enemy) const {
    return std::make_shared<AttackMissedResponseAction>(*this, enemy);
}

std::shared_ptr<EnemyResponse> KnockbackResponseNode::GenerateInstance(EnemyImpl& enemy) const {
    return std::make_shared<KnockbackResponseAction>(*this, enemy);
}

std::shared_ptr<EnemyResponse> NoStaminaResponseNode::GenerateInstance(EnemyImpl& enemy) const {
    return std::make_shared<NoStaminaResponseAction>(*this, enemy);
}

std::shared_ptr<EnemyResponse> RangeResponseNode::GenerateInstance(EnemyImpl& enemy) const {
    return std::make_shared<RangeResponseAction>(*this, enemy);
}

std::shared_ptr<EnemyResponse> ShoveResponseNode::GenerateInstance(EnemyImpl& enemy) const {
    return std::make_shared<ShoveResponseAction>(*this, enemy);
}

std::shared_ptr<EnemyResponse> StanceStartResponseNode::GenerateInstance(EnemyImpl& enemy) const {
    return std::make_shared<StanceStartResponseAction>(*this, enemy);
}

} // namespace Velmora::Game

namespace Velmora {
using Game::AlwaysTrueResponseNode;
using Game::AttackMissedResponseNode;
using Game::KnockbackResponseNode;
using Game::NoStaminaResponseNode;
using Game::RangeResponseNode;
using Game::ResponseAttackNode;
using Game::ShoveResponseNode;
using Game::StanceStartResponseNode;

// The settings shared by the response nodes are described once here; the types below name this one
// as their base and add just their own fields.
VELMORA_TYPE(ResponseAttackNode, GraphNode) {
    type.Field("responses", &ResponseAttackNode::responses);
    type.Field("attack", &ResponseAttackNode::attack);
    type.Field("waitForFirstAttack", &ResponseAttackNode::waitForFirstAttack);
    type.Field("triggerOnChangeOnly", &ResponseAttackNode::triggerOnChangeOnly);
    type.Field("requiredTime", &ResponseAttackNode::requiredTime);
    type.Field("cooldown", &ResponseAttackNode::cooldown);
    type.Field("cooldownBonusRange", &ResponseAttackNode::cooldownBonusRange);
}

VELMORA_TYPE(AlwaysTrueResponseNode, ResponseAttackNode) {}

VELMORA_TYPE(AttackMissedResponseNode, ResponseAttackNode) {
    type.Field("missTimer", &AttackMissedResponseNode::missTimer);
}

VELMORA_TYPE(KnockbackResponseNode, ResponseAttackNode) {
    type.Field("triggerOnShoveOnly", &KnockbackResponseNode::triggerOnShoveOnly);
}

VELMORA_TYPE(NoStaminaResponseNode, ResponseAttackNode) {}

VELMORA_TYPE(RangeResponseNode, ResponseAttackNode) {
    type.Field("distanceMode", &RangeResponseNode::distanceMode);
    type.Field("distance", &RangeResponseNode::distance);
}

VELMORA_TYPE(ShoveResponseNode, ResponseAttackNode) {}
VELMORA_TYPE(StanceStartResponseNode, ResponseAttackNode) {}
} // namespace Velmora

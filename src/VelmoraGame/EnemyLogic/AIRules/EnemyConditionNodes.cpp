/*
 * Answers questions about one enemy for rules tables and stance scores: its steering area, target
 * distance, rank, stagger armor and stance tag. The Evaluate methods only read from the enemy they
 * are given. A missing seeker or stance reads as false or 0, while an enum value with no case
 * throws. The context getter does a separate job, leading from a queue's actor to that enemy's AI
 * context. The blocks at the end describe the nodes' fields to the type system.
 */
#include "VelmoraGame/EnemyLogic/AIRules/EnemyConditionNodes.h"

#include "Common/Movement/Flocking/FlockingSeeker2D.h"
#include "Engine/Content/Type.h"
#include "VelmoraGame/Combat/CombatManager.h"
#include "VelmoraGame/EnemyLogic/AIRules/EnemyAIContext.h"
#include "VelmoraGame/EnemyLogic/AIRules/EnemyAIQueries.h"
#include "VelmoraGame/EnemyLogic/AIRules/EnemyContextGetter.h"
#include "VelmoraGame/EnemyLogic/EnemyBody.h"
#include "VelmoraGame/EnemyLogic/EnemyImpl.h"
#include "VelmoraGame/EnemyLogic/Stances/EnemyStanceInstance.h"

namespace Velmora::Game {

// Without a seeker both checks are false, so a false UndesiredArea does not mean that the enemy
// stands in a desired one.
bool AreaTagCheck::Evaluate(EnemyImpl& enemy) const {
    const Ref<Common::FlockingSeeker2D>& seeker = enemy.Body().seeker;
    switch (check) {
    case Check::DesiredArea:
        return seeker && seeker->IsInAreaOfType(Common::ArenaArea::AreaType::DesiredArea);
    case Check::UndesiredArea:
        return seeker && seeker->IsInUndesiredArea();
    }
    // An enum class can hold a number that has no enumerator, such as 2 here, and the switch then
    // falls through to this throw.
    throw OutOfRangeError("{}: no area check {}", LogName(), static_cast<int>(check));
}

float DistanceToPlayerFloatNode::Evaluate(EnemyImpl& enemy) const {
    return EnemyAIQueries::DistanceToLastValidTarget(enemy);
}

float EnemyRankNode::Evaluate(EnemyImpl& enemy) const {
    switch (value) {
    // With no stance the rank is 0, which reads the same as a stance ranked 0.
    case Value::MyRank: {
        const std::shared_ptr<EnemyStanceInstance>& stance = enemy.CurrentStance();
        return stance ? static_cast<float>(stance->PriorityRank()) : 0;
    }
    // The two active ranks ignore `enemy`, so it does not matter whose graph asks.
    case Value::MaxActiveRank:
        return static_cast<float>(CombatManager::Instance()->MaxActiveEnemyRank());
    case Value::MinActiveRank:
        return static_cast<float>(CombatManager::Instance()->MinActiveEnemyRank());
    }
    throw OutOfRangeError("{}: no rank {}", LogName(), static_cast<int>(value));
}

bool HasRevengeStaggerArmor::Evaluate(EnemyImpl& enemy) const {
    return enemy.HasRevengeStaggerArmor();
}

bool HasStanceTag::Evaluate(EnemyImpl& enemy) const {
    const std::shared_ptr<EnemyStanceInstance>& stance = enemy.CurrentStance();
    return stance && stance->HasTag(tag);
}

std::shared_ptr<Object> EnemyContextGetter::GetContextFor(Object& actor) const {
    auto* enemy = dynamic_cast<EnemyImpl*>(&actor);
    return enemy ? std::shared_ptr<Object>(enemy->AIContext) : nullptr;
}

} // namespace Velmora::Game

namespace Velmora {
using Common::BooleanNode;
using Common::ContextGetterNode;
using Common::FloatNodeBase;
using Game::AreaTagCheck;
using Game::DistanceToPlayerFloatNode;
using Game::EnemyContextGetter;
using Game::EnemyRankNode;
using Game::HasRevengeStaggerArmor;
using Game::HasStanceTag;

// The registered parent is BooleanNode, not the getter template in between, so the template has to
// add its own fields through this call.
VELMORA_TYPE(AreaTagCheck, BooleanNode) {
    Common::BooleanGetterNode<Game::EnemyImpl>::DescribeFields(type);
    type.Field("check", &AreaTagCheck::check);
}

VELMORA_TYPE(DistanceToPlayerFloatNode, FloatNodeBase) {}

VELMORA_TYPE(EnemyRankNode, FloatNodeBase) {
    type.Field("value", &EnemyRankNode::value);
}

VELMORA_TYPE(HasRevengeStaggerArmor, BooleanNode) {
    Common::BooleanGetterNode<Game::EnemyImpl>::DescribeFields(type);
}

VELMORA_TYPE(HasStanceTag, BooleanNode) {
    Common::BooleanGetterNode<Game::EnemyImpl>::DescribeFields(type);
    type.Field("tag", &HasStanceTag::tag);
}

VELMORA_TYPE(EnemyContextGetter, ContextGetterNode) {}
} // namespace Velmora

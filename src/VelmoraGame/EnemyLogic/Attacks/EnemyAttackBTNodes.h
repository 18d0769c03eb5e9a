#pragma once

#include "Engine/BehaviourTrees/Decorators.h"
#include "Engine/Core/Math.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace Velmora::Game {

class EnemyImpl;
class LegacyHitNode;

/// Builders of the standard subtrees that every hit is put in.
namespace EnemyAttackBTNodes {

/// Seconds an approach tries to reach the attack range before the attack goes on from where the enemy stands.
inline constexpr float StandardApproachTime = 2;

/// "Standard Attack": [approach the target when `getInRange`; the attack under the animation lock; the action's end
/// when `doFinishAction`].
std::shared_ptr<Node> WrapWithStandardBehaviour(std::shared_ptr<Node> attackNode, EnemyImpl& user, bool doFinishAction,
                                                bool getInRange, float range, float rangeTolerance);
/// Steers towards the last valid target until the enemy is in range or `maxTime` has passed; never fails.
std::shared_ptr<Node> GetInTargetRange(EnemyImpl& enemy, float range, float tolerance, float maxTime);
/// The enemy's distance to the target is within `tolerance` of `range`.
bool IsInRange(const EnemyImpl& enemy, Vec3 target, float range, float tolerance);
/// [the enemy's shove, the first action of its configuration's shove attack built as a follow-up, then the action's
/// end when `finishAction`]. A kind without a shove attack only pushes.
std::shared_ptr<Node> ShoveAttack(EnemyImpl& me, bool finishAction);
/// The standard wrapper, with the hit's own range, over its attack sequence.
std::shared_ptr<Node> SimpleHitBTNode(EnemyImpl& me, const LegacyHitNode& hit, std::function<void()> hitCallback,
                                      bool insertFinishAction, bool getInRange);
/// [the legacy hit's preparation, `hitCallback` when given, its hit, its recovery].
std::shared_ptr<Node> SimpleHitNodeAttackSequence(EnemyImpl& me, const LegacyHitNode& hit,
                                                  std::function<void()> hitCallback);
/// "Empty": succeeds at once.
std::shared_ptr<Node> GenerateEmpty();
std::shared_ptr<Node> WithName(std::shared_ptr<Node> node, std::string name);
/// Runs `node` while the blackboard's bool under `conditionId` differs from `invert`; inside a succeeder when
/// `alwaysSucceed`.
std::shared_ptr<Node> WrapWithBlackboardCondition(std::shared_ptr<Node> node, std::string_view conditionId, Stops stops,
                                                  bool invert, bool alwaysSucceed);

} // namespace EnemyAttackBTNodes
} // namespace Velmora::Game

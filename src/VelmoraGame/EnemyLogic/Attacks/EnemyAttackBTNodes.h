#pragma once

#include "Engine/BehaviourTrees/Decorators.h"
#include "Engine/Core/Math.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace Velmora::Game {

class EnemyImpl;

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
// TODO(legacy-attacks): SimpleHitBTNode and SimpleHitNodeAttackSequence over a legacy hit's prep, hit and recover
// tasks; ShoveAttack then builds its hit with them.
/// "Empty": succeeds at once.
std::shared_ptr<Node> GenerateEmpty();
std::shared_ptr<Node> WithName(std::shared_ptr<Node> node, std::string name);
/// Runs `node` while the blackboard's bool under `conditionId` differs from `invert`; inside a succeeder when
/// `alwaysSucceed`.
std::shared_ptr<Node> WrapWithBlackboardCondition(std::shared_ptr<Node> node, std::string_view conditionId, Stops stops,
                                                  bool invert, bool alwaysSucceed);

} // namespace EnemyAttackBTNodes
} // namespace Velmora::Game

#pragma once

#include <memory>
#include <utility>

namespace Velmora {
class GraphPort;
class Node;
} // namespace Velmora

namespace Velmora::Game {

class ActionNodeBase;
class EnemyImpl;
class IScoreProvider;
class LegacyHitNode;

/// Builders of the layers of a compiled attack.
namespace EnemyAttackGraphUtils {

/// Null when the port has no link. Otherwise a selector of [a score selector over the combo nodes of the action
/// nodes on the port, a FinishAction]: a layer in which nothing qualifies, or whose chosen branch fails, ends the
/// enemy's action.
std::shared_ptr<Node> BuildBTLayer(EnemyImpl& user, const GraphPort& port, bool isFirst);
std::pair<std::shared_ptr<Node>, std::shared_ptr<IScoreProvider>>
BuildBTNodeAndScores(EnemyImpl& user, const ActionNodeBase& node, bool isFirst);
std::shared_ptr<Node> BuildComboBTNode(EnemyImpl& user, const ActionNodeBase& node);
std::shared_ptr<Node> BuildFirstHitBTNode(EnemyImpl& user, const ActionNodeBase& node);

/// A selector of [the shove version, guarded by the enemy's shove condition while no swing runs, which switches
/// over the moment the condition rises; the regular attack].
std::shared_ptr<Node> WrapWithShove(EnemyImpl& user, std::shared_ptr<Node> regularAttack,
                                    std::shared_ptr<Node> shoveAttack);
/// WrapWithShove over two simple hits of one legacy hit, neither with a finish action.
std::shared_ptr<Node> BuildShovableHitBTNode(EnemyImpl& user, const LegacyHitNode& hit, bool getInRange);

} // namespace EnemyAttackGraphUtils
} // namespace Velmora::Game

#pragma once

#include "Engine/BehaviourTrees/BehaviourTrees.h"
#include "VelmoraGame/EnemyLogic/Attacks/ActionNodeBase.h"

#include <string>
#include <vector>

namespace Velmora::Game {

/// An attack action for tests: its task logs its start ("<node>", with " first" and " last" as built) and its stop,
/// and succeeds after `seconds` of the tree's clock (never when negative).
class ProbeAction : public ActionNodeBase {
public:
    float seconds = 1;
    static inline std::vector<std::string> log;

    std::shared_ptr<Node> BuildIndividualNode(EnemyImpl&, bool isFirst, bool isLast) const override;
};

} // namespace Velmora::Game

/*
 * Answers a graph's yes-or-no question by reading the session's unlock status afresh on each call,
 * keeping no result.
 */
#include "VelmoraGame/Status/ActionUnlockedNode.h"

#include "Engine/Content/Type.h"
#include "VelmoraGame/PlayerLogic/PlayerActions/Core/PlayerActionSetGraph.h"
#include "VelmoraGame/Status/PlayerUpgrades.h"

namespace Velmora::Game {

// Outside a session, or with no action set, the answer is false and nothing is thrown.
bool ActionUnlockedNode::GetValue() const {
    const PlayerUpgrades* upgrades = PlayerUpgrades::Instance();
    return upgrades && action && upgrades->ActionsUnlockStatus().IsUnlocked(*action);
}

} // namespace Velmora::Game

namespace Velmora {

using Common::BooleanNode;
using Game::ActionUnlockedNode;

VELMORA_TYPE(ActionUnlockedNode, BooleanNode) {
    type.Field("action", &ActionUnlockedNode::action);
}

} // namespace Velmora

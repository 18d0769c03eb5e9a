/*
 * Answers yes-or-no questions about the player's items and quest progress for node graphs. The
 * nodes keep no result: each GetValue call asks the inventory count or the quest runner afresh.
 * The item, quest and step pointers start out null and are dereferenced directly, so they must be
 * set before GetValue is called.
 */
#include "VelmoraGame/NodeGraphs/Content/QuestContentNodes.h"

#include "Common/ItemSystem/InventoryItemBase.h"
#include "Common/Quests/QuestRunner.h"
#include "Engine/Content/Type.h"
#include "VelmoraGame/VelmoraGameStateManager.h"
#include "VelmoraGame/VelmoraUtils.h"

namespace Velmora::Game {
namespace {
// Goes through the manager's instance on each call, so no reference to an earlier session's runner
// is held.
const Common::QuestRunner& Quests() {
    return VelmoraGameStateManager::Instance()->Quests();
}
} // namespace

bool PlayerHasItemNode::GetValue() const {
    return VelmoraUtils::GetCount(*item) > 0;
}

bool QuestCompleteCheckNode::GetValue() const {
    return Quests().IsQuestComplete(*questAsset);
}

bool QuestStepCheckNode::GetValue() const {
    switch (mode) {
    case Check::Active:
        return Quests().IsQuestStepActive(*questStep);
    case Check::Complete:
        return Quests().IsQuestStepComplete(*questStep);
    }
    // Reached only when mode holds a number outside the enum, such as 2, since both named cases
    // return.
    throw OutOfRangeError("mode {} is out of range", static_cast<int>(mode));
}

} // namespace Velmora::Game

namespace Velmora {

using Common::BooleanNode;
using Game::PlayerHasItemNode;
using Game::QuestCompleteCheckNode;
using Game::QuestStepCheckNode;

VELMORA_TYPE(PlayerHasItemNode, BooleanNode) {
    type.Field("item", &PlayerHasItemNode::item);
}

VELMORA_TYPE(QuestCompleteCheckNode, BooleanNode) {
    type.Field("questAsset", &QuestCompleteCheckNode::questAsset);
}

VELMORA_TYPE(QuestStepCheckNode, BooleanNode) {
    type.Field("questStep", &QuestStepCheckNode::questStep);
    type.Field("mode", &QuestStepCheckNode::mode);
}

} // namespace Velmora

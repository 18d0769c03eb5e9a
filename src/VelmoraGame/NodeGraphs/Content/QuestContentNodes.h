#pragma once

#include "Common/NodeGraphs/ValueNodes.h"

namespace Velmora::Common {
class InventoryItemBase;
class QuestAsset;
class QuestStepNode;
} // namespace Velmora::Common

namespace Velmora::Game {

/// The player holds at least one of the item.
class PlayerHasItemNode : public Common::BooleanNode {
public:
    const Common::InventoryItemBase* item = nullptr;

    bool GetValue() const override;

private:
    VELMORA_DESCRIBED;
};

/// The quest is complete in the session's quest runner.
class QuestCompleteCheckNode : public Common::BooleanNode {
public:
    const Common::QuestAsset* questAsset = nullptr;

    bool GetValue() const override;

private:
    VELMORA_DESCRIBED;
};

/// The step is active, or complete, in the session's quest runner.
class QuestStepCheckNode : public Common::BooleanNode {
public:
    enum class Check { Complete = 0, Active = 1 };

    const Common::QuestStepNode* questStep = nullptr;
    Check mode = Check::Complete;

    /// Throws OutOfRangeError for a mode out of range.
    bool GetValue() const override;

private:
    VELMORA_DESCRIBED;
};
VELMORA_ENUM(QuestStepCheckNode::Check, Complete, Active);

} // namespace Velmora::Game

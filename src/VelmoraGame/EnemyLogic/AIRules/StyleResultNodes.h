#pragma once

#include "Common/AI/RulesSystem/Nodes/RulesTableNodes.h"
#include "VelmoraGame/EnemyLogic/AIRules/EnemyAIRuleset.h"

namespace Velmora::Common {
class MovementStyle;
}

namespace Velmora::Game {

class EnemyActionStyle;

/// The action style of a rule; `id` lets a stance replace it through its overrides.
class ActionStyleResultNode : public Common::ResultNode {
public:
    const EnemyActionStyle* actionStyle = nullptr;
    std::string id;

    std::string Layer() const override { return EnemyAIRuleset::ActionsLayer; }
    void OnSelected() override;
    void OnDeselected() override;
};

/// The movement style of a rule; `id` lets a stance replace it through its overrides.
class MovementStyleResultNode : public Common::ResultNode {
public:
    const Common::MovementStyle* movementStyle = nullptr;
    std::string id;

    std::string Layer() const override { return EnemyAIRuleset::MovementLayer; }
    void OnSelected() override {}
    void OnDeselected() override {}
};

} // namespace Velmora::Game

#pragma once

#include "Common/AI/RulesSystem/RulesTable.h"

namespace Velmora::Game {

class EnemyAIContext;

/// The rules table of a stance: it picks a movement style and an action style for the enemy.
class EnemyAIRuleset : public Common::RulesTable<EnemyAIContext> {
public:
    static constexpr const char* MovementLayer = "movement";
    static constexpr const char* ActionsLayer = "actions";

private:
    VELMORA_DESCRIBED;
};

} // namespace Velmora::Game

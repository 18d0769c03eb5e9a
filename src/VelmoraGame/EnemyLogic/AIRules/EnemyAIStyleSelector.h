#pragma once

#include "Common/AI/RulesSystem/RuleSelector.h"
#include "VelmoraGame/EnemyLogic/AIRules/EnemyAIRuleset.h"

namespace Velmora::Common {
class MovementStyle;
}

namespace Velmora::Game {

class EnemyActionStyle;
class EnemyAIContext;
class EnemyImpl;

/// The styles that a stance's rules choose for its enemy, falling back to the stance's defaults. A result whose id
/// names an entry of the stance's overrides gives that entry instead.
class EnemyAIStyleSelector : public Common::RuleSelector<EnemyAIRuleset, EnemyAIContext> {
public:
    EnemyAIStyleSelector(EnemyAIRuleset& table, EnemyImpl& user, const EnemyActionStyle* defaultActionStyle,
                         const Common::MovementStyle* defaultMovementStyle);

    const EnemyActionStyle* ActionStyle();
    const Common::MovementStyle* MovementStyle();

protected:
    void OnAnyChange() override;

private:
    EnemyImpl* user_;
    const EnemyActionStyle* defaultActionStyle_;
    const Common::MovementStyle* defaultMovementStyle_;
    bool movementDirty_ = false;
    bool actionDirty_ = false;
    const EnemyActionStyle* actionStyleCache_ = nullptr;
    const Common::MovementStyle* moveStyleCache_ = nullptr;
};

} // namespace Velmora::Game

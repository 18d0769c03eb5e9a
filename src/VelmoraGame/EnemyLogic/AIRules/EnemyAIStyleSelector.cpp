/*
 * Picks an enemy's current action and movement style from the result selected in each layer of its
 * rules table. OnAnyChange only marks both styles dirty; the next ActionStyle or MovementStyle
 * call looks its own style up through SelectedStyle and caches it. The current stance may replace
 * a result's style by id, and the selector's default stands in when the lookup gives null.
 */
#include "VelmoraGame/EnemyLogic/AIRules/EnemyAIStyleSelector.h"

#include "Common/Movement/Flocking/MovementStyles/MovementStyle.h"
#include "Engine/Content/Type.h"
#include "VelmoraGame/EnemyLogic/AIRules/EnemyAIContext.h"
#include "VelmoraGame/EnemyLogic/AIRules/EnemyActionStyle.h"
#include "VelmoraGame/EnemyLogic/AIRules/StyleResultNodes.h"
#include "VelmoraGame/EnemyLogic/EnemyImpl.h"
#include "VelmoraGame/EnemyLogic/Stances/EnemyStanceAsset.h"
#include "VelmoraGame/EnemyLogic/Stances/EnemyStanceInstance.h"

namespace Velmora::Game {
namespace {

/// The style of the layer's current result, or the stance's replacement for its id; null without such a result.
template <class ResultNode, class Style>
const Style* SelectedStyle(const Common::RuleSelectorBase& selector, const char* layer, const EnemyImpl& user,
                           const Style* ResultNode::*style,
                           const Common::GenericDictionary<std::string, const Style*> EnemyStanceAsset::*overrides) {
    // The cast gives null both for a layer with no selection and for a result of another node
    // type; either way the caller falls back to its default.
    const auto* result = dynamic_cast<const ResultNode*>(selector.Selected(layer));
    if (!result)
        return nullptr;
    const std::shared_ptr<EnemyStanceInstance>& stance = user.CurrentStance();
    // Find returns a pointer to the stored entry, so an entry that holds null still counts as a
    // replacement: it hides the node's own style and leads to the default.
    if (!result->id.empty() && stance)
        if (const Style* const* replacement = (stance->Asset().*overrides).Find(result->id))
            return *replacement;
    return result->*style;
}

} // namespace

// Dereferences `user.AIContext`, which must therefore be set before the selector is made.
EnemyAIStyleSelector::EnemyAIStyleSelector(EnemyAIRuleset& table, EnemyImpl& user,
                                           const EnemyActionStyle* defaultActionStyle,
                                           const Common::MovementStyle* defaultMovementStyle)
    : RuleSelector(table, *user.AIContext), user_(&user), defaultActionStyle_(defaultActionStyle),
      defaultMovementStyle_(defaultMovementStyle) {}

// Two flags, because each getter clears only its own and may be called long after the other.
void EnemyAIStyleSelector::OnAnyChange() {
    movementDirty_ = true;
    actionDirty_ = true;
}

const EnemyActionStyle* EnemyAIStyleSelector::ActionStyle() {
    // Reads and clears the flag in one step. A null result is cached as well, so a layer without a
    // style is not searched again until OnAnyChange; the default is applied on return and not
    // stored.
    if (std::exchange(actionDirty_, false))
        actionStyleCache_ = SelectedStyle(*this, EnemyAIRuleset::ActionsLayer, *user_,
                                          &ActionStyleResultNode::actionStyle, &EnemyStanceAsset::actionStyleOverrides);
    return actionStyleCache_ ? actionStyleCache_ : defaultActionStyle_;
}

const Common::MovementStyle* EnemyAIStyleSelector::MovementStyle() {
    if (std::exchange(movementDirty_, false))
        moveStyleCache_ =
            SelectedStyle(*this, EnemyAIRuleset::MovementLayer, *user_, &MovementStyleResultNode::movementStyle,
                          &EnemyStanceAsset::movementStyleOverrides);
    return moveStyleCache_ ? moveStyleCache_ : defaultMovementStyle_;
}

void ActionStyleResultNode::OnSelected() {
    Log::Info("Started Action Style {}", actionStyle ? actionStyle->Name() : std::string());
}

void ActionStyleResultNode::OnDeselected() {
    Log::Info("Stopped Action Style {}", actionStyle ? actionStyle->Name() : std::string());
}

} // namespace Velmora::Game

namespace Velmora {
using Common::ResultNode;
using Common::RulesTableBase;
using Game::ActionStyleResultNode;
using Game::EnemyActionStyle;
using Game::EnemyAIRuleset;
using Game::MovementStyleResultNode;

VELMORA_TYPE(EnemyActionStyle, Asset) {
    type.Field("interval", &EnemyActionStyle::interval);
    type.Field("intervalRandomBonus", &EnemyActionStyle::intervalRandomBonus);
    type.Field("actionQueue", &EnemyActionStyle::actionQueue);
}

// Adds no fields of its own; the layer names are constants of the class, not content.
VELMORA_TYPE(EnemyAIRuleset, RulesTableBase) {}

VELMORA_TYPE(ActionStyleResultNode, ResultNode) {
    type.Field("actionStyle", &ActionStyleResultNode::actionStyle);
    type.Field("id", &ActionStyleResultNode::id);
}

VELMORA_TYPE(MovementStyleResultNode, ResultNode) {
    type.Field("movementStyle", &MovementStyleResultNode::movementStyle);
    type.Field("id", &MovementStyleResultNode::id);
}
} // namespace Velmora

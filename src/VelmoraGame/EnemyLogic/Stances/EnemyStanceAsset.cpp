/*
 * Turns an authored stance graph into the objects that one enemy runs. OnLoaded resolves the start
 * node and the tag set; after that the node getters walk the start node's ports and cache what
 * they find. BuildStance creates an instance whose constructor calls back into GenerateAttackPlans
 * and GenerateReponses for its own plans and responses. The asset is shared by its users, so its
 * caches and its AI context are shared too.
 */
#include "VelmoraGame/EnemyLogic/Stances/EnemyStanceAsset.h"

#include "Common/Movement/Flocking/MovementStyles/MovementStyle.h"
#include "Common/NodeGraphs/NodeGraphExtensions.h"
#include "Engine/Content/Type.h"
#include "VelmoraGame/EnemyLogic/AIRules/EnemyAIContext.h"
#include "VelmoraGame/EnemyLogic/AIRules/EnemyAIRuleset.h"
#include "VelmoraGame/EnemyLogic/AIRules/EnemyActionStyle.h"
#include "VelmoraGame/EnemyLogic/ActionPlanning/AttackPlan.h"
#include "VelmoraGame/EnemyLogic/ActionPlanning/BasicAttackNode.h"
#include "VelmoraGame/EnemyLogic/ResponseActions/EnemyResponse.h"
#include "VelmoraGame/EnemyLogic/Stances/EnemyBarPreset.h"
#include "VelmoraGame/EnemyLogic/Stances/EnemyStanceInstance.h"
#include "VelmoraGame/EnemyLogic/Stances/StanceNodes.h"

namespace Velmora::Game {
namespace {

/// The nodes of type T on a port of the start node, looked up again for as long as there are none.
template <class T>
const std::vector<T*>& CachedNodes(std::vector<T*>& cache, const EnemyStanceNode* base, std::string_view port) {
    // An empty result is not remembered, so a port without links is searched on each call. Once
    // nodes are found, later link changes are not picked up. Without a start node the empty cache
    // is returned.
    if (cache.empty() && base)
        cache = Common::NodeGraphExtensions::GetOutputsArray<T>(*base, port);
    return cache;
}

} // namespace

// The instance keeps a pointer to this asset and reads its settings through it, so the asset has
// to outlive the instance.
std::shared_ptr<EnemyStanceInstance> EnemyStanceAsset::BuildStance(EnemyImpl& user) const {
    return std::make_shared<EnemyStanceInstance>(user, *this);
}

// The responses come in link order; EnemyStanceInstance sorts them by priority afterwards. Each
// call creates new ones, with timers that no other enemy shares.
std::vector<std::shared_ptr<EnemyResponse>> EnemyStanceAsset::GenerateReponses(EnemyImpl& user) const {
    std::vector<std::shared_ptr<EnemyResponse>> responses;
    for (const ResponseAttackNode* node : GetResponseNodes())
        responses.push_back(node->GenerateInstance(user));
    return responses;
}

// Plans stay in link order, which matters later: of plans with equal scores, the stance picks the
// earliest.
std::vector<AttackPlan> EnemyStanceAsset::GenerateAttackPlans(EnemyImpl& user) const {
    std::vector<AttackPlan> plans;
    for (const BasicAttackNode* node : GetBasicAttackNodes())
        plans.push_back(node->GeneratePlan(user));
    return plans;
}

// Until this has run, baseNode_ is null and the node getters return empty lists.
void EnemyStanceAsset::OnLoaded() {
    baseNode_ = &Common::NodeGraphExtensions::SetupStartingNode<EnemyStanceNode>(*this);
    // HasTag searches this copy, so a later change to _tags has no effect on it. Duplicates
    // collapse: "a", "b", "a" leaves two tags.
    tags_ = std::set<std::string>(_tags.begin(), _tags.end());
}

// There is one context per asset, not per enemy, so it has to be set again before evaluating for
// another enemy of the same stance.
Object* EnemyStanceAsset::Context() const {
    return context_;
}

const std::vector<ResponseAttackNode*>& EnemyStanceAsset::GetResponseNodes() const {
    return CachedNodes(responseNodesCache_, baseNode_, "responses");
}

const std::vector<BasicAttackNode*>& EnemyStanceAsset::GetBasicAttackNodes() const {
    return CachedNodes(basicAttackNodesCache_, baseNode_, "basicAttacks");
}

} // namespace Velmora::Game

namespace Velmora {
using Game::EnemyStanceAsset;
using Game::EnemyStanceNode;

VELMORA_TYPE(EnemyStanceAsset, NodeGraph) {
    type.Field("Health", &EnemyStanceAsset::Health);
    type.Field("enduranceStamina", &EnemyStanceAsset::enduranceStamina);
    type.Field("enduranceStaminaRegen", &EnemyStanceAsset::enduranceStaminaRegen);
    type.Field("enduranceStaminaHoldTime", &EnemyStanceAsset::enduranceStaminaHoldTime);
    type.Field("onHitEnduranceHeal", &EnemyStanceAsset::onHitEnduranceHeal);
    type.Field("stunTime", &EnemyStanceAsset::stunTime);
    type.Field("impactArmor", &EnemyStanceAsset::impactArmor);
    type.Field("cooldownTime", &EnemyStanceAsset::cooldownTime);
    type.Field("cooldownVariation", &EnemyStanceAsset::cooldownVariation);
    type.Field("disarmParticleCount", &EnemyStanceAsset::disarmParticleCount);
    type.Field("disarmMatchesFlip", &EnemyStanceAsset::disarmMatchesFlip);
    type.Field("disarmPaticlesSpawnPivotOverride", &EnemyStanceAsset::disarmPaticlesSpawnPivotOverride);
    type.Field("disarmParticle", &EnemyStanceAsset::disarmParticle);
    type.Field("perfectDisarmParticle", &EnemyStanceAsset::perfectDisarmParticle);
    type.Field("waitsForTurn", &EnemyStanceAsset::waitsForTurn);
    type.Field("startTriggers", &EnemyStanceAsset::startTriggers);
    // The authored list is described, not tags_, which OnLoaded derives from it. The start node,
    // the caches and the context are likewise left out as runtime state.
    type.Field("_tags", &EnemyStanceAsset::_tags);
    type.Field("priorityRank", &EnemyStanceAsset::priorityRank);
    type.Field("staminaBarPreset", &EnemyStanceAsset::staminaBarPreset);
    type.Field("aiRuleset", &EnemyStanceAsset::aiRuleset);
    type.Field("defaultMovementStyle", &EnemyStanceAsset::defaultMovementStyle);
    type.Field("defaultActionStyle", &EnemyStanceAsset::defaultActionStyle);
    type.Field("movementStyleOverrides", &EnemyStanceAsset::movementStyleOverrides);
    type.Field("actionStyleOverrides", &EnemyStanceAsset::actionStyleOverrides);
}

// GetBasicAttackNodes and GetResponseNodes ask for ports by these same names, so keep the strings
// in step.
VELMORA_TYPE(EnemyStanceNode, GraphNode) {
    type.Field("basicAttacks", &EnemyStanceNode::basicAttacks);
    type.Field("responses", &EnemyStanceNode::responses);
}
} // namespace Velmora

#pragma once

#include "Common/NodeGraphs/GraphContext.h"
#include "Common/Utils/GenericDictionary.h"
#include "Engine/Graphs/NodeGraph.h"

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace Velmora::Common {
class MovementStyle;
}

namespace Velmora::Game {

class AttackPlan;
class BasicAttackNode;
class EnemyActionStyle;
class EnemyAIContext;
class EnemyAIRuleset;
class EnemyBarPreset;
class EnemyImpl;
class EnemyResponse;
class EnemyStanceInstance;
class EnemyStanceNode;
class ResponseAttackNode;

/// One stance of an enemy kind, authored as a graph of planned attacks and responses; each entry into it builds a
/// fresh EnemyStanceInstance. While a score condition of the graph is evaluated for an enemy, the graph offers that
/// enemy's AI context to its nodes.
class EnemyStanceAsset : public NodeGraph, public Common::IContextProvider {
public:
    /// Stance health points.
    int Health = 1;
    /// The endurance meter in this stance: maximum, refill per second, pause after spending.
    float enduranceStamina = 2;
    float enduranceStaminaRegen = 0.2f;
    float enduranceStaminaHoldTime = 1;
    /// Endurance regained when the enemy's attack hits, unless it is stunned.
    float onHitEnduranceHeal = 8;
    float stunTime = 2;
    /// The stance's stagger armour.
    float impactArmor = 2;
    /// The action cooldown after every action.
    float cooldownTime = 5;
    float cooldownVariation = 1;
    int disarmParticleCount = 1;
    bool disarmMatchesFlip = false;
    /// A named pivot of the body where disarm particles spawn; the default place when empty.
    std::string disarmPaticlesSpawnPivotOverride;
    SceneObject* disarmParticle = nullptr;
    SceneObject* perfectDisarmParticle = nullptr;
    /// Authored only: whether a stance waits for turns follows its action style.
    bool waitsForTurn = false;
    /// Fired on the enemy's trigger bus when it enters the stance.
    std::vector<std::string> startTriggers;
    std::vector<std::string> _tags;
    /// Compared across the enemies in combat by the AI rules.
    int priorityRank = 1;
    const EnemyBarPreset* staminaBarPreset = nullptr;
    EnemyAIRuleset* aiRuleset = nullptr;
    const Common::MovementStyle* defaultMovementStyle = nullptr;
    const EnemyActionStyle* defaultActionStyle = nullptr;
    /// Replacements of rule-chosen styles, by the result node's id.
    Common::GenericDictionary<std::string, const Common::MovementStyle*> movementStyleOverrides;
    Common::GenericDictionary<std::string, const EnemyActionStyle*> actionStyleOverrides;

    std::shared_ptr<EnemyStanceInstance> BuildStance(EnemyImpl& user) const;

    EnemyStanceNode* BaseNode() const { return baseNode_; }
    const std::set<std::string>& tags() const { return tags_; }
    bool HasTag(const std::string& tag) const { return tags_.contains(tag); }

    /// The nodes on the start node's ports, in link order; kept while not empty.
    const std::vector<ResponseAttackNode*>& GetResponseNodes() const;
    const std::vector<BasicAttackNode*>& GetBasicAttackNodes() const;
    std::vector<std::shared_ptr<EnemyResponse>> GenerateReponses(EnemyImpl& user) const;
    std::vector<AttackPlan> GenerateAttackPlans(EnemyImpl& user) const;

    /// The AI context of the enemy whose score condition is being evaluated; null otherwise.
    Object* Context() const override;
    void SetContext(EnemyAIContext* context) const { context_ = context; }

private:
    VELMORA_DESCRIBED;
    void OnLoaded() override;

    EnemyStanceNode* baseNode_ = nullptr;
    std::set<std::string> tags_;
    mutable std::vector<ResponseAttackNode*> responseNodesCache_;
    mutable std::vector<BasicAttackNode*> basicAttackNodesCache_;
    mutable EnemyAIContext* context_ = nullptr;
};

} // namespace Velmora::Game

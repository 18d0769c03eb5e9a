/*
 * Answers an entry node's questions from its item, its links and its graph, and finds the tree's
 * base node on loading. Prices and links are authored data, while the wallet comes from the
 * running SkillTreeInstance that the node points at. That pointer is set by Init, so wallet
 * questions need a live instance, but names, currency and prerequisites do not.
 */
#include "Common/ItemSystem/Economy/SkillTree/SkillTreeAsset.h"

#include "Common/Blackboards/BlackboardVariables.h"
#include "Common/ItemSystem/Economy/Shop/ShopCurrency.h"
#include "Common/ItemSystem/Economy/SkillTree/SkillTreeInstance.h"
#include "Common/ItemSystem/InventoryItemBase.h"
#include "Common/NodeGraphs/NodeGraphExtensions.h"
#include "Engine/Content/Type.h"
#include "Engine/Rendering/Sprite.h"

namespace Velmora::Common {

namespace {
constexpr const char* TitlePrefix = "Skill Tree Node - ";
} // namespace

std::string SkillTreeEntryNode::DisplayName() const {
    return item->displayName;
}

std::string SkillTreeEntryNode::LogName() const {
    // Logs may name a node that has no item yet, so this falls back to the plain name, where
    // DisplayName would dereference null.
    if (!item)
        return GraphNode::LogName();
    return GraphNode::LogName() + " (" + TitlePrefix + item->displayName + ")";
}

std::string SkillTreeEntryNode::Description() const {
    return item->description;
}

const ShopCurrency* SkillTreeEntryNode::Currency() const {
    if (currencyOverride)
        return currencyOverride;
    // The cast is unchecked, so entry nodes may only live in a SkillTreeAsset graph. The result
    // can be null; SkillTreeInstance::GetWalletFor turns that into an error.
    const auto& tree = static_cast<const SkillTreeAsset&>(Graph());
    return tree.BaseNode()->defaultCurrency;
}

Sprite* SkillTreeEntryNode::IconSprite() const {
    return item->sprite;
}

Wallet& SkillTreeEntryNode::GetWallet() const {
    if (!skillTree)
        throw MissingKeyError("Skill tree entry {} is in no tree of this session", LogName());
    return skillTree->GetWalletFor(*this);
}

std::vector<SkillTreeEntryNode*> SkillTreeEntryNode::GetPrerequisites() const {
    std::vector<SkillTreeEntryNode*> nodes;
    // The port is looked up by name, so the string must match the field name registered below.
    for (SkillTreeEntryNode* node :
         NodeGraphExtensions::GetInputNodesEnumerable<SkillTreeEntryNode>(*this, "prerequisites"))
        nodes.push_back(node);
    return nodes;
}

bool SkillTreeAsset::CheckUnlocked() const {
    const BooleanNode* condition = NodeGraphExtensions::GetOutput<BooleanNode>(*baseNode_, "unlockCondition");
    return !condition || condition->GetValue();
}

void SkillTreeAsset::OnLoaded() {
    // CompletionFlag, Icon and CheckUnlocked dereference baseNode_ without a check, so they can be
    // used only after this.
    baseNode_ = &NodeGraphExtensions::SetupStartingNode<SkillTreeBaseNode>(*this);
    NodeGraph::OnLoaded();
}

} // namespace Velmora::Common

namespace Velmora {

using Common::SkillTreeAsset;
using Common::SkillTreeBaseNode;
using Common::SkillTreeEntryNode;

VELMORA_TYPE(SkillTreeBaseNode, GraphNode) {
    type.Field("icon", &SkillTreeBaseNode::icon);
    type.Field("defaultCurrency", &SkillTreeBaseNode::defaultCurrency);
    type.Field("completionFlag", &SkillTreeBaseNode::completionFlag);
    type.Field("unlockCondition", &SkillTreeBaseNode::unlockCondition);
}

VELMORA_TYPE(SkillTreeEntryNode, GraphNode) {
    type.Field("item", &SkillTreeEntryNode::item);
    type.Field("currencyOverride", &SkillTreeEntryNode::currencyOverride);
    type.Field("requiredItem", &SkillTreeEntryNode::requiredItem);
    type.Field("price", &SkillTreeEntryNode::price);
    type.Field("prerequisites", &SkillTreeEntryNode::prerequisites);
    type.Field("unlocks", &SkillTreeEntryNode::unlocks);
}

VELMORA_TYPE(SkillTreeAsset, NodeGraph) {}

} // namespace Velmora

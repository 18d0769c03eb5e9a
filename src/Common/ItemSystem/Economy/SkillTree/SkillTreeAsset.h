#pragma once

#include "Common/ItemSystem/Economy/Shop/SellerInterfaces.h"
#include "Common/NodeGraphs/ValueNodes.h"
#include "Engine/Graphs/NodeGraph.h"

#include <string>
#include <vector>

namespace Velmora::Common {

class FlagVariable;
class SkillTreeInstance;

/// The one start node of a skill tree: its icon, default currency, completion flag and unlock condition.
class SkillTreeBaseNode : public GraphNode {
public:
    Sprite* icon = nullptr;
    const ShopCurrency* defaultCurrency = nullptr;
    /// Up exactly while every entry is bought.
    const FlagVariable* completionFlag = nullptr;
    /// The first boolean node linked here decides whether the tree is open.
    OutputPort unlockCondition{GenericConnection::Boolean};

private:
    VELMORA_DESCRIBED;
};

/// One purchase of a skill tree: an item sold once, for `price`, after every prerequisite linked to it is bought.
class SkillTreeEntryNode : public GraphNode, public IItemStockEntry {
public:
    /// The kind of the ports that link prerequisites to what they unlock.
    static constexpr const char* Dependency = "SkillTreeEntryNode.Dependency";

    const InventoryItemBase* item = nullptr;
    const ShopCurrency* currencyOverride = nullptr;
    /// Hides (and so locks) the entry while the player does not hold it.
    const InventoryItemBase* requiredItem = nullptr;
    int price = 1;
    InputPort prerequisites{Dependency};
    OutputPort unlocks{Dependency};

    /// The instance that registered it last.
    SkillTreeInstance* skillTree = nullptr;

    std::string DisplayName() const;
    std::string Description() const;
    /// A node with an item is known by it in logs and errors: "Skill Tree Node - " and the item's display name.
    std::string LogName() const override;

    const InventoryItemBase* Item() const override { return item; }
    /// The override, else the tree's default.
    const ShopCurrency* Currency() const override;
    Sprite* IconSprite() const override;
    bool IsLimited() const override { return true; }
    int GetPrice() const override { return price; }
    Wallet& GetWallet() const override;

    /// The entry nodes linked to "prerequisites", in link order.
    std::vector<SkillTreeEntryNode*> GetPrerequisites() const;
    void Init(SkillTreeInstance& instance) { skillTree = &instance; }

private:
    VELMORA_DESCRIBED;
};

/// An authored tree of purchasable skills.
class SkillTreeAsset : public NodeGraph {
public:
    SkillTreeBaseNode* BaseNode() const { return baseNode_; }
    const FlagVariable* CompletionFlag() const { return baseNode_->completionFlag; }
    Sprite* Icon() const { return baseNode_->icon; }
    /// The value of the boolean node on the base node's "unlockCondition"; open without one.
    bool CheckUnlocked() const;

private:
    VELMORA_DESCRIBED;
    void OnLoaded() override;

    SkillTreeBaseNode* baseNode_ = nullptr;
};

} // namespace Velmora::Common

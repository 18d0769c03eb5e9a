#pragma once

#include "Common/ItemSystem/Economy/SkillTree/SkillTreeAsset.h"
#include "Engine/Core/OrderedMap.h"

namespace Velmora::Common {

class WalletTable;

struct SkillTreeEntryStatus {
    bool purchased = false;
};

/// The running form of a skill tree: a bought flag per entry, the count still to buy and the tree's completion flag.
class SkillTreeInstance : public ISellerInstance<SkillTreeEntryNode> {
public:
    struct SaveData {
        /// One per entry node, in the graph's node order.
        std::vector<SkillTreeEntryStatus> entryStatuses;
    };

    SkillTreeInstance(Common::InventorySet& inventorySet, const SkillTreeAsset& asset, WalletTable& walletTable);
    /// The graph is shared by every session: its nodes that name this instance forget it.
    ~SkillTreeInstance() override;
    SkillTreeInstance(const SkillTreeInstance&) = delete;

    const SkillTreeAsset& Asset() const { return *asset_; }
    Common::InventorySet& InventorySet() const { return *inventorySet_; }
    int TotalEntries() const { return totalEntries_; }
    int RemainingEntries() const { return remainingEntries_; }
    bool Cleared() const { return remainingEntries_ == 0; }

    /// The graph's entry nodes in node order, the order of the save record.
    std::vector<SkillTreeEntryNode*> GetAllSkills() const;
    const SkillTreeEntryStatus& GetStatus(const SkillTreeEntryNode& entry) const { return statusesByEntry_.At(&entry); }

    int CalculatePrice(const SkillTreeEntryNode& entry) const override { return entry.price; }
    /// Hidden, or a prerequisite is not bought yet.
    bool IsPurchaseLocked(const SkillTreeEntryNode& entry) const override;
    /// The required item is not held.
    bool IsPurchaseHidden(const SkillTreeEntryNode& entry) const override;
    /// Bought.
    bool IsSoldOut(const SkillTreeEntryNode& entry) const override { return GetStatus(entry).purchased; }
    /// One unit, whatever the amount; always pays the price.
    void PerformPurchase(const SkillTreeEntryNode& entry, int amount) override;
    Wallet& GetWalletFor(const SkillTreeEntryNode& entry) const override;

    /// Not locked and not bought; funds are the screen's question.
    bool CanBePurchased(const SkillTreeEntryNode& entry) const;
    bool CheckUnlocked() const { return asset_->CheckUnlocked(); }
    /// Forces the completion flag up when nothing remains, else down.
    void RefreshCompletionFlag() const;

    SaveData GetSaveData() const;
    /// Matches entries by position. Throws OutOfRangeError for more statuses than the tree has entries.
    void LoadSaveData(const SaveData& saveData);

private:
    OrderedMap<const SkillTreeEntryNode*, SkillTreeEntryStatus> statusesByEntry_;
    int totalEntries_ = 0;
    int remainingEntries_ = 0;
    Common::InventorySet* inventorySet_;
    const SkillTreeAsset* asset_;
    Common::WalletTable* walletTable_;
};

} // namespace Velmora::Common

/*
 * Runs one skill tree for a session: it decides which entries can be bought, carries out purchases
 * and converts the bought flags to and from a save record. The graph's node order ties it
 * together, since statuses are saved and restored by position in GetAllSkills. A change to the
 * bought flags has to be followed by an update of the remaining count and then of the completion
 * flag, as purchase and load both do.
 */
#include "Common/ItemSystem/Economy/SkillTree/SkillTreeInstance.h"

#include "Common/Blackboards/BlackboardVariables.h"
#include "Common/ItemSystem/Inventory.h"
#include "Common/ItemSystem/InventoryItemBase.h"
#include "Common/ItemSystem/Wallet.h"
#include "Engine/Content/Type.h"

#include <algorithm>

namespace Velmora::Common {

SkillTreeInstance::SkillTreeInstance(Common::InventorySet& inventorySet, const SkillTreeAsset& asset,
                                     Common::WalletTable& walletTable)
    : inventorySet_(&inventorySet), asset_(&asset), walletTable_(&walletTable) {
    const std::vector<SkillTreeEntryNode*> skills = GetAllSkills();
    for (SkillTreeEntryNode* entry : skills) {
        statusesByEntry_[entry] = {};
        entry->Init(*this);
    }
    totalEntries_ = remainingEntries_ = static_cast<int>(skills.size());
    // Writes the flag from the start: down for a tree with entries, up for one with none.
    RefreshCompletionFlag();
}

SkillTreeInstance::~SkillTreeInstance() {
    for (SkillTreeEntryNode* entry : GetAllSkills())
        if (entry->skillTree == this)
            entry->skillTree = nullptr;
}

std::vector<SkillTreeEntryNode*> SkillTreeInstance::GetAllSkills() const {
    std::vector<SkillTreeEntryNode*> skills;
    for (const auto& node : asset_->Nodes())
        if (auto* entry = dynamic_cast<SkillTreeEntryNode*>(node.get()))
            skills.push_back(entry);
    return skills;
}

bool SkillTreeInstance::IsPurchaseHidden(const SkillTreeEntryNode& entry) const {
    // A required item never collected reads -1, so it hides too.
    return entry.requiredItem &&
           inventorySet_->GetInventoryFor(*entry.requiredItem).GetItemCount(*entry.requiredItem) <= 0;
}

bool SkillTreeInstance::IsPurchaseLocked(const SkillTreeEntryNode& entry) const {
    // Hidden implies locked, so a missing required item blocks the purchase even when the
    // prerequisites are bought.
    if (IsPurchaseHidden(entry))
        return true;
    const std::vector<SkillTreeEntryNode*> prerequisites = entry.GetPrerequisites();
    // Only direct prerequisites count. With none linked, any_of is false and the entry is open.
    return std::ranges::any_of(prerequisites,
                               [&](const SkillTreeEntryNode* prerequisite) { return !IsSoldOut(*prerequisite); });
}

bool SkillTreeInstance::CanBePurchased(const SkillTreeEntryNode& entry) const {
    return !IsPurchaseLocked(entry) && !IsSoldOut(entry);
}

void SkillTreeInstance::PerformPurchase(const SkillTreeEntryNode& entry, int /*amount*/) {
    const int price = entry.price;
    // Fetched before anything changes, so a missing currency throws while inventory and status are
    // still untouched.
    Wallet& wallet = GetWalletFor(entry);
    inventorySet_->GetInventoryFor(*entry.item).Add(*entry.item, 1);
    // Marked before paying, so a wallet listener that refreshes on the payment already finds the
    // entry sold out.
    statusesByEntry_.At(&entry).purchased = true;
    wallet.Spend(price);
    remainingEntries_ -= 1;
    RefreshCompletionFlag();
}

Wallet& SkillTreeInstance::GetWalletFor(const SkillTreeEntryNode& entry) const {
    const ShopCurrency* currency = entry.Currency();
    if (!currency)
        throw MissingKeyError("Skill tree entry {} has no currency", entry.Name());
    return walletTable_->GetWalletFor(*currency);
}

void SkillTreeInstance::RefreshCompletionFlag() const {
    if (const FlagVariable* flag = asset_->CompletionFlag())
        flag->ForceValueTo(remainingEntries_ <= 0);
}

SkillTreeInstance::SaveData SkillTreeInstance::GetSaveData() const {
    SaveData data;
    for (const SkillTreeEntryNode* entry : GetAllSkills())
        data.entryStatuses.push_back(statusesByEntry_.At(entry));
    return data;
}

void SkillTreeInstance::LoadSaveData(const SaveData& saveData) {
    const std::vector<SkillTreeEntryNode*> skills = GetAllSkills();
    // Checked before the first write, so a refused record changes nothing. A shorter one is
    // accepted, and entries past its end keep their present status.
    if (saveData.entryStatuses.size() > skills.size())
        throw OutOfRangeError("The skill tree record has {} entries, the tree {}", saveData.entryStatuses.size(),
                              skills.size());
    for (std::size_t i = 0; i < saveData.entryStatuses.size(); ++i)
        statusesByEntry_.At(skills[i]) = saveData.entryStatuses[i];
    // Counted over the whole map, not the record: in a fresh tree of 5, a record of 3 with 2
    // bought leaves 3 remaining.
    remainingEntries_ = static_cast<int>(
        std::ranges::count_if(statusesByEntry_, [](const auto& pair) { return !pair.second.purchased; }));
    RefreshCompletionFlag();
}

} // namespace Velmora::Common

namespace Velmora {

using Common::SkillTreeEntryStatus;
using Common::SkillTreeInstance;

VELMORA_TYPE(SkillTreeEntryStatus) {
    type.Field("purchased", &SkillTreeEntryStatus::purchased);
}

// Statuses carry no entry name, so reordering entry nodes in the asset moves saved purchases to
// other skills.
VELMORA_TYPE(SkillTreeInstance::SaveData) {
    type.Field("entryStatuses", &SkillTreeInstance::SaveData::entryStatuses);
}

} // namespace Velmora

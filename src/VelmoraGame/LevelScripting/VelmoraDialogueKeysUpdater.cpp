/*
 * Keeps a boolean dialogue variable in step with each held key. BeginTracking sets the variables
 * once from the inventory's contents, then the amount-changed event drives them through the same
 * RefreshKeyVariable.
 */
#include "VelmoraGame/LevelScripting/VelmoraDialogueKeysUpdater.h"

#include "Common/Dialogue/DialogueManager.h"
#include "Common/ItemSystem/Inventory.h"
#include "VelmoraGame/PlayerItems/KeyItem.h"
#include "VelmoraGame/VelmoraGameStateManager.h"

namespace Velmora::Game {

namespace {
constexpr const char* KeysInventory = "keys";
}

VelmoraDialogueKeysUpdater::VelmoraDialogueKeysUpdater(VelmoraGameStateManager& gameStateManager)
    : gameStateManager_(gameStateManager) {}

void VelmoraDialogueKeysUpdater::BeginTracking() {
    keyInventory_ = &gameStateManager_.Inventories().GetInventory(KeysInventory);
    keyInventory_->ItemAmountChanged.Subscribe(this, &VelmoraDialogueKeysUpdater::OnItemAmountChanged);
    // The event reports only later changes, so keys already held are handled here; items that are
    // not a KeyItem are passed over.
    for (const auto& [item, count] : keyInventory_->Items())
        if (const auto* key = dynamic_cast<const KeyItem*>(item))
            RefreshKeyVariable(*key, count);
}

// Two copies or one both give true, zero gives false. A key without a dialogue id has no variable.
void VelmoraDialogueKeysUpdater::RefreshKeyVariable(const KeyItem& key, int count) {
    if (!key.dialogueId.empty())
        Common::DialogueManager::Instance()->SetBoolVariable(key.dialogueId, count > 0);
}

void VelmoraDialogueKeysUpdater::OnItemAmountChanged(const Common::InventoryEventArgs& args) {
    if (const auto* key = dynamic_cast<const KeyItem*>(args.item))
        RefreshKeyVariable(*key, args.finalBalance);
}

} // namespace Velmora::Game

/*
 * Grants configured content to the player, either from a menu button (UnlockActionNode) or from a
 * scene component (DebugUnlocksTrigger). Both pass their lists to the same helpers, which work on
 * the session's wardrobes, inventory and flags. The node also unlocks actions, prepares teas, adds
 * currency and gives further items. The trigger takes its wardrobes from the session in Start, so
 * Trigger can run only after that.
 */
#include "VelmoraGame/Debug/DebugUnlocks.h"

#include "Common/Blackboards/BlackboardVariables.h"
#include "Common/ItemSystem/Economy/Shop/ShopCurrency.h"
#include "Common/ItemSystem/InventoryItemBase.h"
#include "Common/ItemSystem/Wallet.h"
#include "Engine/Content/Type.h"
#include "Engine/UI/Selectable.h"
#include "VelmoraGame/Economy/VelmoraEconomy.h"
#include "VelmoraGame/PlayerItems/ITeaSlot.h"
#include "VelmoraGame/PlayerItems/SpecialAttackItem.h"
#include "VelmoraGame/PlayerItems/TeaItem.h"
#include "VelmoraGame/PlayerItems/TeaWardrobe.h"
#include "VelmoraGame/PlayerItems/TrinketWardrobe.h"
#include "VelmoraGame/PlayerLogic/PlayerActions/Core/PlayerActionSetGraph.h"
#include "VelmoraGame/Status/PlayerUpgrades.h"
#include "VelmoraGame/VelmoraGameStateManager.h"
#include "VelmoraGame/VelmoraUtils.h"

namespace Velmora::Game {

namespace DebugUnlocks {
namespace {

/// Slot i of `capacities` is added when the player has no slot i yet: a player with more slots gets none.
void AddGourdSlots(TeaWardrobe& teas, const std::vector<int>& capacities) {
    // The list describes the wanted total, not an addition. With {3, 1, 3, 1} and two slots
    // already unlocked, i starts at 2 and only the slots of capacity 3 and 1 at the end are added;
    // a second run adds none.
    for (std::size_t i = static_cast<std::size_t>(teas.UnlockedSlotsAmount()); i < capacities.size(); ++i)
        teas.UnlockSlot(capacities[i]);
}

/// 99 herbs of each tea.
void PickUpHerbs(const std::vector<const TeaItem*>& teas) {
    // Unlike the slots, herbs are not measured against what the player has: each run picks up
    // another 99 per tea.
    for (const TeaItem* tea : teas)
        VelmoraUtils::Pickup(*tea->herbItem, HerbsGiven);
}

/// One of each item that the player does not hold.
template <class Item>
void GiveOnce(const std::vector<const Item*>& items) {
    for (const Item* item : items)
        VelmoraUtils::Unlock(*item);
}

void RaiseAll(const std::vector<const Common::FlagVariable*>& flags) {
    for (const Common::FlagVariable* flag : flags)
        flag->Raise();
}

// The two switches are independent: slots can be raised without giving any trinkets, and the other
// way round.
void UnlockTrinkets(TrinketWardrobe& trinkets, bool allTrinkets, bool maxSlots) {
    if (allTrinkets)
        trinkets.UnlockAll();
    if (maxSlots)
        trinkets.SetMaxSlots(MaxTrinketSlots);
}

} // namespace
} // namespace DebugUnlocks

// The order matters for the gourds: slots are added before PrepareTeas, which visits only slots
// that exist by then. With the order reversed, a newly added slot would not get its configured tea
// from this press.
void UnlockActionNode::Fire() {
    VelmoraGameStateManager& session = *VelmoraGameStateManager::Instance();
    DebugUnlocks::UnlockTrinkets(session.Trinkets(), allTrinkets, maxOutTrinketSlots);
    if (unlockTeaSlots)
        DebugUnlocks::AddGourdSlots(session.Teas(), teaSlotsToUnlock);
    DebugUnlocks::PickUpHerbs(teaHerbs);
    PrepareTeas(session.Teas());
    DebugUnlocks::GiveOnce(specials);
    for (const PlayerActionSetGraph* action : actions)
        session.Upgrades().ActionsUnlockStatus().UnlockAction(*action);
    DebugUnlocks::RaiseAll(flags);
    // `currency` is null by default, so each entry has to name one. Two entries for the same
    // currency both count.
    for (const CurrencyGain& gain : currencyGains)
        session.Economy().walletTable()[*gain.currency].Gain(gain.amount);
    DebugUnlocks::GiveOnce(itemsToUnlock);
}

// Sets the tea first and then fills up to that slot's own capacity. Slots beyond the end of
// `teasToPrepare` keep what they have, and an empty list changes nothing.
void UnlockActionNode::PrepareTeas(TeaWardrobe& teas) const {
    for (const ITeaSlot* slot : teas.Slots()) {
        const int index = slot->Index();
        // Ends the whole walk, not just this slot, and so relies on Slots() going up by index.
        // With two teas listed, slots 0 and 1 are prepared and the walk ends at index 2.
        if (index >= static_cast<int>(teasToPrepare.size()))
            break;
        teas.ChangeSlotType(index, *teasToPrepare[static_cast<std::size_t>(index)]);
        teas.FillSlotWithoutSpending(index, slot->Capacity());
    }
}

// Keeps plain pointers into the session's wardrobes; this component does not own them.
void DebugUnlocksTrigger::Start() {
    VelmoraGameStateManager& session = *VelmoraGameStateManager::Instance();
    trinkets_ = &session.Trinkets();
    teas_ = &session.Teas();
}

// Applies its lists in a fixed order. There is no switch for the gourd slots as there is on the
// node: an empty `teaSlotsToUnlock` is the way to add none.
void DebugUnlocksTrigger::Trigger() {
    // Start sets both pointers, so a null one means the call came too early. The check comes
    // first, so nothing has been granted when it throws.
    if (!trinkets_ || !teas_)
        throw InvalidOperationError("The debug unlocks trigger has not started yet");
    DebugUnlocks::UnlockTrinkets(*trinkets_, allTrinkets, maxSlots);
    DebugUnlocks::AddGourdSlots(*teas_, teaSlotsToUnlock);
    DebugUnlocks::PickUpHerbs(teaHerbs);
    DebugUnlocks::GiveOnce(specials);
    DebugUnlocks::RaiseAll(flags);
}

} // namespace Velmora::Game

namespace Velmora {

using namespace Game;

VELMORA_TYPE(UnlockActionNode::CurrencyGain) {
    type.Field("currency", &UnlockActionNode::CurrencyGain::currency);
    type.Field("amount", &UnlockActionNode::CurrencyGain::amount);
}

VELMORA_TYPE(UnlockActionNode, Common::ActionButtonActionNodeBase) {
    type.Field("allTrinkets", &UnlockActionNode::allTrinkets);
    type.Field("maxOutTrinketSlots", &UnlockActionNode::maxOutTrinketSlots);
    type.Field("unlockTeaSlots", &UnlockActionNode::unlockTeaSlots);
    type.Field("teaSlotsToUnlock", &UnlockActionNode::teaSlotsToUnlock);
    type.Field("specials", &UnlockActionNode::specials);
    type.Field("teaHerbs", &UnlockActionNode::teaHerbs);
    type.Field("actions", &UnlockActionNode::actions);
    type.Field("flags", &UnlockActionNode::flags);
    type.Field("teasToPrepare", &UnlockActionNode::teasToPrepare);
    type.Field("itemsToUnlock", &UnlockActionNode::itemsToUnlock);
    type.Field("currencyGains", &UnlockActionNode::currencyGains);
}

VELMORA_TYPE(DebugUnlocksTrigger, MonoBehaviour) {
    type.Field("maxSlots", &DebugUnlocksTrigger::maxSlots);
    type.Field("allTrinkets", &DebugUnlocksTrigger::allTrinkets);
    type.Field("specials", &DebugUnlocksTrigger::specials);
    type.Field("teaHerbs", &DebugUnlocksTrigger::teaHerbs);
    type.Field("teaSlotsToUnlock", &DebugUnlocksTrigger::teaSlotsToUnlock);
    type.Field("flags", &DebugUnlocksTrigger::flags);
    type.Method("Trigger", &DebugUnlocksTrigger::Trigger);
}

} // namespace Velmora

/*
 * Implements the nodes of effect graphs: some change buffs, stats, money or flags directly, some
 * switch linked effect nodes on and off by trigger or flag, and some fire one-off results at the
 * player. Applying a node to a player hooks it to that player's triggers or events, or to the
 * blackboard, and removal must name the same ids, object and method to unhook it. Callbacks carry
 * no player, so nodes that need one later remember the player they were last applied to. A new
 * player instance is applied without a removal from the old one, so the apply methods must cope
 * with being called again.
 */
#include "VelmoraGame/Effects/EffectNodes.h"

#include "Common/Blackboards/BlackboardManager.h"
#include "Common/Blackboards/BlackboardVariables.h"
#include "Common/Buffs/BuffAsset.h"
#include "Common/Buffs/BuffHolder.h"
#include "Common/IdTriggers/IdTriggerContext.h"
#include "Common/ItemSystem/Economy/Shop/ShopCurrency.h"
#include "Common/ItemSystem/InventoryItemBase.h"
#include "Common/ItemSystem/Wallet.h"
#include "Common/NodeGraphs/NodeGraphExtensions.h"
#include "Common/StatVariables/StatsHolder.h"
#include "Common/Utils/TransformFollowers.h"
#include "Engine/Content/Type.h"
#include "Engine/Core/Errors.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Scenes.h"
#include "VelmoraGame/Combat/Health.h"
#include "VelmoraGame/Combat/Hitboxes/CounterContext.h"
#include "VelmoraGame/Combat/Hitboxes/CounterableHitbox.h"
#include "VelmoraGame/Combat/Stamina.h"
#include "VelmoraGame/Economy/VelmoraEconomy.h"
#include "VelmoraGame/EnemyLogic/EnemyImpl.h"
#include "VelmoraGame/EnemyLogic/Stances/EnemyStanceInstance.h"
#include "VelmoraGame/PlayerLogic/PlayerCharacter.h"
#include "VelmoraGame/VelmoraGlobalGameParameters.h"
#include "VelmoraGame/VelmoraUtils.h"

#include <algorithm>

namespace Velmora::Game {
namespace {

PlayerBody& BodyOf(PlayerCharacter& player) {
    return *player.Body();
}

Common::IdTriggerContext& TriggersOf(PlayerCharacter& player) {
    return *BodyOf(player).idTrigger;
}

/// The asset a node hands out; a node authored without it is a content mistake, reported rather than followed.
template <class T>
T& Required(T* asset, const GraphNode& node, const char* field) {
    // The check runs when the node is used, and the message names the node and the field so that
    // the faulty content can be found.
    if (!asset)
        throw MissingObjectError("The effect node {} has no {}", node.Name(), field);
    return *asset;
}

} // namespace

void AddBuffEffect::ApplyToPlayer(PlayerCharacter* player) {
    if (player)
        BodyOf(*player).buffs->AddBuff(Required(buff, *this, "buff"));
}

void AddBuffEffect::RemoveFromPlayer(PlayerCharacter* player) {
    if (player)
        BodyOf(*player).buffs->RemoveBuff(Required(buff, *this, "buff"));
}

// Each call pays again: an amount of 5 applied twice adds 10. Linked as a result of a
// trigger-based node, it pays on every activation of that node.
void GiveCurrencyEffect::ApplyToWorld() {
    VelmoraEconomy::Instance().walletTable().GetWalletFor(Required(currency, *this, "currency")).Gain(amount);
}

void GiveItemEffect::ApplyToWorld() {
    VelmoraUtils::Pickup(Required(item, *this, "item"), amount);
}

void ModifyGlobalStat::ApplyToWorld() {
    // The node itself marks the modifier as its own, so removal can name this one among others on
    // the same stat.
    VelmoraGlobalGameParameters::Instance()->AddModifier(id, this, modifier);
}

void ModifyGlobalStat::RemoveFromWorld() {
    VelmoraGlobalGameParameters::Instance()->RemoveModifier(id, this);
}

void ModifyStat::ApplyToPlayer(PlayerCharacter* player) {
    if (!player)
        return;
    BodyOf(*player).stats->AddModifier(id, this, modifier);
    // Must follow AddModifier, so that the refresh already sees the new modifier.
    if (refreshBaseStats)
        player->Impl().RefreshBaseStats();
}

void ModifyStat::RemoveFromPlayer(PlayerCharacter* player) {
    if (player)
        BodyOf(*player).stats->RemoveModifier(id, this);
}

// Clears only the node's own counts; the flag is not lowered here.
void RaiseFlagVar::ResetRuntimeState() {
    currentPlayer_ = {};
    appliedToCurrent_ = 0;
    outstandingRaises_ = 0;
}

void RaiseFlagVar::ApplyToPlayer(PlayerCharacter* player) {
    // Forced mode keeps no count: after two applications, a single removal already sets the flag
    // to false.
    if (forceValueInstead) {
        var->ForceValueTo(true);
        return;
    }
    // The player part comes again for every new player instance, without a removal from the last one: a raise that
    // is already outstanding for this application stands, so each activation holds one raise.
    const Ref<PlayerCharacter> target(player);
    if (target != currentPlayer_) {
        currentPlayer_ = target;
        appliedToCurrent_ = 0;
    }
    // With two activations on one player, both counts reach 2 and the flag is raised twice. A new
    // player restarts this count at 0, and the two repeated applications bring it to 1 and 2,
    // neither above the 2 outstanding, so nothing is raised. A third activation makes it 3 and
    // raises once more.
    appliedToCurrent_ += 1;
    if (appliedToCurrent_ > outstandingRaises_) {
        var->Raise();
        outstandingRaises_ += 1;
    }
}

void RaiseFlagVar::RemoveFromPlayer(PlayerCharacter*) {
    if (forceValueInstead) {
        var->ForceValueTo(false);
        return;
    }
    // Stops at 0, since a removal can come when nothing has been applied to the current player.
    // Lowering depends on the outstanding raises instead, so the node takes back no more raises
    // than it made.
    appliedToCurrent_ = std::max(0, appliedToCurrent_ - 1);
    if (outstandingRaises_ > 0) {
        var->Lower();
        outstandingRaises_ -= 1;
    }
}

void SpawnOnTrigger::ApplyToPlayer(PlayerCharacter* target) {
    player = Ref<PlayerCharacter>(target);
    if (target)
        TriggersOf(*target).Register(activeTrigger, Common::IdTriggerContext::Action(this, &SpawnOnTrigger::Spawn));
}

void SpawnOnTrigger::RemoveFromPlayer(PlayerCharacter* target) {
    if (target)
        TriggersOf(*target).Remove(activeTrigger, Common::IdTriggerContext::Action(this, &SpawnOnTrigger::Spawn));
}

// The pivot is looked up at each trigger, so the object appears where the pivot is at that moment.
// Without followPlayer it gets no follower and is not tied to the pivot afterwards.
void SpawnOnTrigger::Spawn() {
    if (!player)
        return;
    const Ref<SceneObject> pivot = BodyOf(*player).GetPivot(spawnPivotKey);
    const Ref<SceneObject> spawned = Instantiate(spawnedObject, {.position = pivot->Position()});
    if (followPlayer)
        spawned->AddComponent<Common::FollowTransform>()->target = pivot;
}

// Applies the linked nodes in link order, the world part of each before its player part.
// RemoveResults walks the same order but undoes the player part first.
void ResultEffectNodeBase::ApplyResults(PlayerCharacter* player) {
    for (EffectNode* node : Common::NodeGraphExtensions::GetOutputsArray<EffectNode>(*this, "result")) {
        node->ApplyToWorld();
        node->ApplyToPlayer(player);
    }
    // Set even when no node is linked. VarBasedEffect reads it to tell whether there is something
    // to take back.
    resultsApplied_ = true;
}

void ResultEffectNodeBase::RemoveResults(PlayerCharacter* player) {
    for (EffectNode* node : Common::NodeGraphExtensions::GetOutputsArray<EffectNode>(*this, "result")) {
        node->RemoveFromPlayer(player);
        node->RemoveFromWorld();
    }
    resultsApplied_ = false;
}

void TriggerBasedEffect::ResetRuntimeState() {
    ResultEffectNodeBase::ResetRuntimeState();
    player = {};
    sequenceIndex = -1;
}

// Gives each id once, in authored order: "a", "b", "a" becomes "a", "b". With one registration per
// id, a single trigger moves the sequence by at most one step even where an id repeats.
std::vector<std::string> TriggerBasedEffect::DistinctSequenceIds() const {
    std::vector<std::string> ids;
    for (const std::string& id : cancelSequenceTriggers)
        if (std::ranges::find(ids, id) == ids.end())
            ids.push_back(id);
    return ids;
}

void TriggerBasedEffect::ApplyToPlayer(PlayerCharacter* target) {
    player = Ref<PlayerCharacter>(target);
    // The index is -1 while the effect is idle; while it runs, it counts the cancel steps seen,
    // from 0 up to the length of the sequence.
    sequenceIndex = -1;
    if (!target)
        return;
    Common::IdTriggerContext& triggers = TriggersOf(*target);
    triggers.Register(activeTrigger, Common::IdTriggerContext::Action(this, &TriggerBasedEffect::OnActivate));
    for (const std::string& id : DistinctSequenceIds())
        triggers.Register(id, Common::IdTriggerContext::IdAction(this, &TriggerBasedEffect::OnSequence));
    triggers.Register(cancelTrigger, Common::IdTriggerContext::Action(this, &TriggerBasedEffect::OnCancel));
}

void TriggerBasedEffect::RemoveFromPlayer(PlayerCharacter* target) {
    // Ends the effect if its sequence is complete, which sets the index to -1, so the check below
    // cannot end it a second time. Both come before the null test because results must go even
    // when there is no player to unhook from.
    OnCancel();
    // Taking the node off ends an effect that is still running, whatever part of the cancel sequence was seen.
    if (sequenceIndex >= 0)
        End();
    if (!target)
        return;
    Common::IdTriggerContext& triggers = TriggersOf(*target);
    triggers.Remove(activeTrigger, Common::IdTriggerContext::Action(this, &TriggerBasedEffect::OnActivate));
    for (const std::string& id : DistinctSequenceIds())
        triggers.Remove(id, Common::IdTriggerContext::IdAction(this, &TriggerBasedEffect::OnSequence));
    triggers.Remove(cancelTrigger, Common::IdTriggerContext::Action(this, &TriggerBasedEffect::OnCancel));
}

// A trigger during a running effect is ignored, so results do not stack and cancel progress is
// kept. The index is set before the results are applied, so a result that fires this same trigger
// finds the effect already running.
void TriggerBasedEffect::OnActivate() {
    if (sequenceIndex >= 0)
        return;
    sequenceIndex = 0;
    ApplyResults(player.Get());
}

// Steps count only in order, but a wrong one does not undo progress. For the sequence "a", "b",
// the triggers b, a, a, b move the index from 0 to 0, 1, 1 and 2. The range check also keeps the
// lookup below inside the list once the sequence is complete.
void TriggerBasedEffect::OnSequence(const std::string& id) {
    if (sequenceIndex < 0 || sequenceIndex >= static_cast<int>(cancelSequenceTriggers.size()))
        return;
    if (cancelSequenceTriggers[static_cast<std::size_t>(sequenceIndex)] == id)
        sequenceIndex += 1;
}

// Cancels only after the full sequence; an earlier cancel is ignored and leaves the progress as it
// is. With an empty sequence, the index is 0 right after activation, so the first cancel ends the
// effect. An idle index of -1 never matches a length.
void TriggerBasedEffect::OnCancel() {
    if (sequenceIndex == static_cast<int>(cancelSequenceTriggers.size()))
        End();
}

void TriggerBasedEffect::End() {
    sequenceIndex = -1;
    RemoveResults(player.Get());
}

void VarBasedEffect::ApplyToPlayer(PlayerCharacter* target) {
    if (!trackedVariable) {
        Log::Warning("VarBasedEffect node without variable!");
        return;
    }
    player = Ref<PlayerCharacter>(target);
    // This is the baseline for later changes: a flag that is already up here applies nothing until
    // it has gone down and come up again.
    trackedValue = trackedVariable->IsUp();
    Common::BlackboardManager::Instance()->AddListener(*trackedVariable, {this, &VarBasedEffect::OnVariableChanged});
}

void VarBasedEffect::RemoveFromPlayer(PlayerCharacter*) {
    if (!trackedVariable)
        return;
    // Results that the flag switched on go with the node: a trinket taken off keeps none of its bonus.
    if (ResultsApplied())
        RemoveResults(player.Get());
    player = {};
    Common::BlackboardManager::Instance()->RemoveListener(*trackedVariable, {this, &VarBasedEffect::OnVariableChanged});
}

// Reads the flag afresh instead of using the value passed in, and drops notices that leave it as
// it was, so results are not applied twice in a row. If the flag was up when the node was applied
// and then goes down, no results are on and nothing is removed.
void VarBasedEffect::OnVariableChanged(const Common::BlackboardValue&) {
    const bool up = trackedVariable->IsUp();
    if (up == trackedValue)
        return;
    trackedValue = up;
    if (up)
        ApplyResults(player.Get());
    else if (ResultsApplied())
        RemoveResults(player.Get());
}

// The linked results are collected once here, whereas ResultEffectNodeBase reads its links at
// every switch.
void PlayerEffectTriggerOriginNodeBase::Init() {
    results_ = Common::NodeGraphExtensions::GetOutputsArray<PlayerEffectTriggerResultNodeBase>(*this, "triggerResult");
}

// Results take the player by reference, so the null case has to stop here.
void PlayerEffectTriggerOriginNodeBase::Fire(PlayerCharacter* player) {
    if (!player)
        return;
    for (PlayerEffectTriggerResultNodeBase* result : results_)
        result->Fire(*player);
}

void TriggerOnCounter::ApplyToPlayer(PlayerCharacter* target) {
    player = Ref<PlayerCharacter>(target);
    if (target)
        target->Impl().CounterFinished.Subscribe(this, &TriggerOnCounter::OnCounterFinished);
}

void TriggerOnCounter::RemoveFromPlayer(PlayerCharacter* target) {
    if (player && target)
        target->Impl().CounterFinished.Unsubscribe(this, &TriggerOnCounter::OnCounterFinished);
}

// The cheap tests on the counter come first. Without required tags, any counter that passes them
// is enough, even one with no enemy behind it; with tags, a counter without an enemy fails.
bool TriggerOnCounter::Passes(const CounterContext& context) const {
    if (context.partial && requireNotPartial)
        return false;
    if (requireNotStun && context.hitbox && context.hitbox->isStunHitbox)
        return false;
    if (requiredStanceTags.empty())
        return true;
    const EnemyImpl* enemy = context.counteredUnit ? context.counteredUnit->FindEnemy() : nullptr;
    if (!enemy)
        return false;
    // A partial counter is judged by the enemy's current stance, a full one by its last stance, or
    // by the current one if there is no last. The stance must carry every required tag: for "a"
    // and "b", a stance with only "a" fails.
    const std::shared_ptr<EnemyStanceInstance>& stance =
        context.partial || !enemy->LastStance() ? enemy->CurrentStance() : enemy->LastStance();
    return stance &&
           std::ranges::all_of(requiredStanceTags, [&](const std::string& tag) { return stance->HasTag(tag); });
}

void TriggerOnCounter::OnCounterFinished(const std::shared_ptr<CounterContext>& context) {
    if (context && Passes(*context))
        Fire(player.Get());
}

void TriggerViaIDTrigger::ApplyToPlayer(PlayerCharacter* target) {
    player = Ref<PlayerCharacter>(target);
    if (target)
        TriggersOf(*target).Register(id, Common::IdTriggerContext::Action(this, &TriggerViaIDTrigger::OnTriggered));
}

void TriggerViaIDTrigger::RemoveFromPlayer(PlayerCharacter* target) {
    if (player && target)
        TriggersOf(*target).Remove(id, Common::IdTriggerContext::Action(this, &TriggerViaIDTrigger::OnTriggered));
}

void TriggerViaIDTrigger::OnTriggered() {
    Fire(player.Get());
}

// Uses the same trigger context that the other nodes register with, so one effect can set off
// another. A result that fires the id its own origin listens to would set itself off again.
void FireIdTriggerResult::Fire(PlayerCharacter& player) {
    TriggersOf(player).FireTrigger(trigger);
}

void GiveInvulnerabilityTrigger::Fire(PlayerCharacter& player) {
    // The timer starts before the trigger fires, so listeners find the player already
    // invulnerable.
    BodyOf(player).health->SetInvulnerableTimer(duration);
    if (!idTrigger.empty())
        TriggersOf(player).FireTrigger(idTrigger);
}

void HealPlayerTrigger::Fire(PlayerCharacter& player) {
    BodyOf(player).health->Heal(amount);
}

void RecoverPlayerEnergyTrigger::Fire(PlayerCharacter& player) {
    BodyOf(player).energy->Recover(amount);
}

} // namespace Velmora::Game

namespace Velmora {

using namespace Game;

VELMORA_TYPE(AddBuffEffect, EffectNode) {
    type.Field("buff", &AddBuffEffect::buff).Required();
}

VELMORA_TYPE(GiveCurrencyEffect, EffectNode) {
    type.Field("currency", &GiveCurrencyEffect::currency).Required();
    type.Field("amount", &GiveCurrencyEffect::amount);
}

VELMORA_TYPE(GiveItemEffect, EffectNode) {
    type.Field("amount", &GiveItemEffect::amount);
    type.Field("item", &GiveItemEffect::item).Required();
}

VELMORA_TYPE(ModifyGlobalStat, EffectNode) {
    type.Field("id", &ModifyGlobalStat::id);
    type.Field("modifier", &ModifyGlobalStat::modifier);
}

// The strings are the keys that authored graphs use, such as "id" and "modifier", so renaming one
// cuts off existing content.
VELMORA_TYPE(ModifyStat, EffectNode) {
    type.Field("id", &ModifyStat::id);
    type.Field("modifier", &ModifyStat::modifier);
    type.Field("refreshBaseStats", &ModifyStat::refreshBaseStats);
}

VELMORA_TYPE(RaiseFlagVar, EffectNode) {
    type.Field("forceValueInstead", &RaiseFlagVar::forceValueInstead);
    type.Field("var", &RaiseFlagVar::var);
}

VELMORA_TYPE(SpawnOnTrigger, EffectNode) {
    type.Field("followPlayer", &SpawnOnTrigger::followPlayer);
    type.Field("activeTrigger", &SpawnOnTrigger::activeTrigger);
    type.Field("spawnPivotKey", &SpawnOnTrigger::spawnPivotKey);
    type.Field("spawnedObject", &SpawnOnTrigger::spawnedObject);
}

VELMORA_TYPE(ResultEffectNodeBase, EffectNode) {
    type.Field("result", &ResultEffectNodeBase::result);
}

// The remembered player and the sequence index are left out because they are run-time state, set
// on application and not authored.
VELMORA_TYPE(TriggerBasedEffect, ResultEffectNodeBase) {
    type.Field("activeTrigger", &TriggerBasedEffect::activeTrigger);
    type.Field("cancelSequenceTriggers", &TriggerBasedEffect::cancelSequenceTriggers);
    type.Field("cancelTrigger", &TriggerBasedEffect::cancelTrigger);
}

VELMORA_TYPE(VarBasedEffect, ResultEffectNodeBase) {
    type.Field("trackedVariable", &VarBasedEffect::trackedVariable);
}

VELMORA_TYPE(PlayerEffectTriggerOriginNodeBase, EffectNode) {
    type.Field("triggerResult", &PlayerEffectTriggerOriginNodeBase::triggerResult);
}

VELMORA_TYPE(TriggerOnCounter, PlayerEffectTriggerOriginNodeBase) {
    type.Field("requiredStanceTags", &TriggerOnCounter::requiredStanceTags);
    type.Field("requireNotPartial", &TriggerOnCounter::requireNotPartial);
    type.Field("requireNotStun", &TriggerOnCounter::requireNotStun);
}

VELMORA_TYPE(TriggerViaIDTrigger, PlayerEffectTriggerOriginNodeBase) {
    type.Field("id", &TriggerViaIDTrigger::id);
}

// These are plain graph nodes, not effect nodes, so EffectAsset::ResetRuntimeState passes over
// them; state kept in one would carry over into the next session.
VELMORA_TYPE(PlayerEffectTriggerResultNodeBase, GraphNode) {
    type.Field("triggerOrigin", &PlayerEffectTriggerResultNodeBase::triggerOrigin);
}

VELMORA_TYPE(FireIdTriggerResult, PlayerEffectTriggerResultNodeBase) {
    type.Field("trigger", &FireIdTriggerResult::trigger);
}

VELMORA_TYPE(GiveInvulnerabilityTrigger, PlayerEffectTriggerResultNodeBase) {
    type.Field("duration", &GiveInvulnerabilityTrigger::duration);
    type.Field("idTrigger", &GiveInvulnerabilityTrigger::idTrigger);
}

VELMORA_TYPE(HealPlayerTrigger, PlayerEffectTriggerResultNodeBase) {
    type.Field("amount", &HealPlayerTrigger::amount);
}

VELMORA_TYPE(RecoverPlayerEnergyTrigger, PlayerEffectTriggerResultNodeBase) {
    type.Field("amount", &RecoverPlayerEnergyTrigger::amount);
}

} // namespace Velmora

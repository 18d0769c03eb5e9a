/*
 * Prices player actions in stamina or energy, checks whether the player can pay and then spends
 * the amount. For the node classes, CanCollect runs the check and reports a failure as a player
 * trigger, limited in rate. Check and collection each compute the cost afresh from the context, so
 * they agree as long as the context and stats do not change between them. Both need a player in
 * the context.
 */
#include "VelmoraGame/PlayerLogic/PlayerActions/ActionCosts/ActionCostNodes.h"

#include "Common/StatVariables/StatVariable.h"
#include "Engine/Content/Type.h"
#include "Engine/Core/Time.h"
#include "VelmoraGame/PlayerLogic/PlayerActions/Core/IActionPlayer.h"

#include <cmath>

namespace Velmora::Game {

namespace {

/// To the nearest whole number, a half going to the even one.
float RoundHalfToEven(float value) {
    // Relies on the default floating-point rounding mode: 2.5 becomes 2 and 3.5 becomes 4.
    return std::nearbyint(value);
}

} // namespace

bool ActionCostNodeBase::CanCollect(const ActionContext& context) {
    const bool can = CollectCheck(context);
    if (!can)
        ReportFailedAttempt(context);
    return can;
}

void ActionCostNodeBase::ReportFailedAttempt(const ActionContext& context) {
    const int previous = failedAttemptFrame_;
    // Stored even when the report is then suppressed, so the interval is measured from the last
    // failure, not the last report. Attempts failing on every frame keep the difference at 1 and
    // stay silent while MinFrameInterval is above 1.
    failedAttemptFrame_ = Time::Frame();
    if (failedAttemptFrame_ - previous < MinFrameInterval)
        return;
    if (!failedCostTimer_)
        failedCostTimer_ = RilletTools::Timer::CreateWithInfiniteElapsed();
    if (!failedCostTimer_->CoutdownOver())
        return;
    // The countdown starts before the trigger id is known, so a failure with no id or player also
    // uses it up.
    failedCostTimer_->StartCountdown(FAILED_ATTEMPT_COUNTDOWN);
    const std::string id =
        failedAttemptTriggerOverride.empty() ? DefaultTriggerOverride() : failedAttemptTriggerOverride;
    if (!id.empty() && context.player)
        context.player->FireTrigger(id);
}

float DashStaminaCostNode::Cost(const ActionContext& context) const {
    // The still cost needs both an exactly zero direction and the player's StillDisarmEnabled;
    // otherwise the moving cost applies.
    const bool still = context.directionInput == Vec2{} && context.player->StillDisarmEnabled();
    float value = static_cast<float>(still ? stillCost : movingCost);
    if (Common::IStat* global = context.player->StaminaCostModifier())
        value = global->ApplyAsModifiers(value);
    if (!modifierStat.empty())
        value = context.player->PlayerStat(modifierStat).ApplyAsModifiers(value);
    // Rounding waits until both modifiers are applied, so a fraction left by the first still
    // counts in the second.
    return RoundHalfToEven(value);
}

bool DashStaminaCostNode::CollectCheck(const ActionContext& context) const {
    return context.player->CanSpendStamina(Cost(context));
}

void DashStaminaCostNode::CollectCost(ActionContext& context) const {
    context.player->TrySpendStamina(Cost(context));
}

float StatCostNodeBase::Cost(const ActionContext& context) const {
    const auto base = static_cast<float>(cost);
    if (modifierStat.empty())
        return base;
    Common::IStat& stat = context.player->PlayerStat(modifierStat);
    // The raw stat is a plain multiplier and its result is not rounded: a stat of 0.5 and a cost
    // of 3 give 1.5. Without a modifierStat, statMode has no effect.
    if (statMode == CostStatMode::RawStat)
        return stat.Value() * base;
    return RoundHalfToEven(stat.ApplyAsModifiers(base));
}

bool EnergyCostNode::CollectCheck(const ActionContext& context) const {
    return context.player->CanSpendEnergy(Cost(context));
}

void EnergyCostNode::CollectCost(ActionContext& context) const {
    context.player->TrySpendEnergy(Cost(context));
}

bool StaminaCostNode::CollectCheck(const ActionContext& context) const {
    const float amount = Cost(context);
    // A zero cost passes without asking the player, so a free action does not depend on
    // CanSpendStamina.
    return amount == 0 || context.player->CanSpendStamina(amount);
}

void StaminaCostNode::CollectCost(ActionContext& context) const {
    if (const float amount = Cost(context); amount != 0)
        context.player->TrySpendStamina(amount);
}

bool StaminaCost::CanCollect(const ActionContext& context) {
    // A fixed amount: no stat changes it, and a refusal fires no trigger here.
    return context.player->CanSpendStamina(staminaCost);
}

void StaminaCost::Collect(ActionContext& context) {
    context.player->TrySpendStamina(staminaCost);
}

} // namespace Velmora::Game

namespace Velmora {
using Game::ActionCostNodeBase;
using Game::CostNodeBase;
using Game::DashStaminaCostNode;
using Game::EnergyCostNode;
using Game::StaminaCostNode;
using Game::StatCostNodeBase;

VELMORA_TYPE(ActionCostNodeBase, CostNodeBase) {
    type.Field("failedAttemptTriggerOverride", &ActionCostNodeBase::failedAttemptTriggerOverride);
}

VELMORA_TYPE(DashStaminaCostNode, ActionCostNodeBase) {
    type.Field("modifierStat", &DashStaminaCostNode::modifierStat);
    type.Field("movingCost", &DashStaminaCostNode::movingCost);
    type.Field("stillCost", &DashStaminaCostNode::stillCost);
}

// These fields are shared by the energy and stamina nodes, which register none of their own.
VELMORA_TYPE(StatCostNodeBase, ActionCostNodeBase) {
    type.Field("cost", &StatCostNodeBase::cost);
    type.Field("statMode", &StatCostNodeBase::statMode);
    type.Field("modifierStat", &StatCostNodeBase::modifierStat);
}

VELMORA_TYPE(EnergyCostNode, StatCostNodeBase) {}

VELMORA_TYPE(StaminaCostNode, StatCostNodeBase) {}
} // namespace Velmora

#pragma once

#include "RilletTools/Common/Timer.h"
#include "VelmoraGame/PlayerLogic/PlayerActions/Core/PlayerActionSetGraph.h"

#include <optional>

// The costs of the action graphs. Each node is itself the cost it generates. A cost that cannot be paid fires a
// failure trigger on the player, once per attempt and at most every quarter second.

namespace Velmora::Game {

class ActionCostNodeBase : public CostNodeBase, public IActionCost {
public:
    static constexpr float FAILED_ATTEMPT_COUNTDOWN = 0.25f;
    /// A check that fails again within this many frames is the same attempt.
    static constexpr int MinFrameInterval = 3;

    /// Fired in place of the kind's own failure trigger when not empty.
    std::string failedAttemptTriggerOverride;

    IActionCost* GenerateCost() override { return this; }
    bool CanCollect(const ActionContext& context) override;
    void Collect(ActionContext& context) override { CollectCost(context); }

protected:
    virtual bool CollectCheck(const ActionContext& context) const = 0;
    virtual void CollectCost(ActionContext& context) const = 0;
    virtual std::string DefaultTriggerOverride() const { return {}; }

private:
    VELMORA_DESCRIBED;
    void ReportFailedAttempt(const ActionContext& context);

    std::optional<RilletTools::Timer> failedCostTimer_;
    /// Far enough back that the first failure is always reported.
    int failedAttemptFrame_ = -MinFrameInterval - 1;
};

enum class CostStatMode { Modifiers = 0, RawStat = 1 };
VELMORA_ENUM(CostStatMode, Modifiers, RawStat);

/// Stamina for a dash: the still cost when there is no direction and still disarms are on, else the moving cost,
/// through the global stamina cost factor and the named stat, rounded half to even.
class DashStaminaCostNode : public ActionCostNodeBase {
public:
    static constexpr const char* FailTrigger = "stamina-spend-fail";

    std::string modifierStat;
    int movingCost = 20;
    int stillCost = 10;

    float Cost(const ActionContext& context) const;

protected:
    bool CollectCheck(const ActionContext& context) const override;
    void CollectCost(ActionContext& context) const override;
    std::string DefaultTriggerOverride() const override { return FailTrigger; }

private:
    VELMORA_DESCRIBED;
};

/// A cost passed through a stat: its modifiers (rounded half to even), or the stat's value times the cost.
class StatCostNodeBase : public ActionCostNodeBase {
public:
    int cost = 1;
    CostStatMode statMode = CostStatMode::Modifiers;
    std::string modifierStat;

    float Cost(const ActionContext& context) const;

private:
    VELMORA_DESCRIBED;
};

class EnergyCostNode : public StatCostNodeBase {
public:
    static constexpr const char* FailTrigger = "energy-spend-fail";

protected:
    bool CollectCheck(const ActionContext& context) const override;
    void CollectCost(ActionContext& context) const override;
    std::string DefaultTriggerOverride() const override { return FailTrigger; }

private:
    VELMORA_DESCRIBED;
};

/// A cost of 0 always passes and spends nothing.
class StaminaCostNode : public StatCostNodeBase {
public:
    static constexpr const char* FailTrigger = "stamina-spend-fail";

    StaminaCostNode() { cost = 20; }

protected:
    bool CollectCheck(const ActionContext& context) const override;
    void CollectCost(ActionContext& context) const override;
    std::string DefaultTriggerOverride() const override { return FailTrigger; }

private:
    VELMORA_DESCRIBED;
};

/// A fixed amount of stamina.
class StaminaCost : public IActionCost {
public:
    explicit StaminaCost(float amount) : staminaCost(amount) {}
    float staminaCost;

    bool CanCollect(const ActionContext& context) override;
    void Collect(ActionContext& context) override;
};

} // namespace Velmora::Game

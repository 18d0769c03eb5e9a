#pragma once

#include "Common/Timers/Stopwatch.h"
#include "Engine/Core/Ref.h"
#include "VelmoraGame/PlayerLogic/PlayerActions/Core/ActionContext.h"

#include <any>
#include <map>
#include <memory>
#include <string>
#include <vector>

// Decides which authored action a press, a charge release, a direct input or the end of an action starts, and keeps
// the combo: the current action and the path of actions since the last reset. The current action's continuations are
// tried before anything else; otherwise the starting options of every action set, by descending priority, as far as
// the current player state allows (taking one during a combo is a cancel). Half a second after the player is free
// again without a new action the combo resets.

namespace Velmora {
class Component;
}

namespace Velmora::Game {

class PlayerActionSetGraph;
class PlayerActionNodeBase;
class ConcreteActionNodeBase;
class PlayerLinkNodeBase;

/// The enemies hit by the current attack, under "hits".
using ActionHitList = std::vector<Ref<Component>>;

class PlayerActionsController {
public:
    static constexpr const char* PathFinishedTrigger = "action-path-finished";
    static constexpr const char* HitsKey = "hits";
    static constexpr const char* BlockedKey = "blocked";

    /// `actionGraphs`: the configs' starting action sets, then the unlocked ones.
    PlayerActionsController(IActionPlayer& player, std::vector<const PlayerActionSetGraph*> actionGraphs);

    void OnInput(const ComboInput& input);
    /// The direction is the current movement input.
    void OnChargeRelease(InputCommand command, float charge);
    void OnDirectInput(const std::string& action);
    /// The free-move state began: starts the combo's reset clock and offers automatic follow-ups, once per action.
    void OnPlayerFree();
    /// Each frame: resets once the player has been free for longer than the combo reset time.
    bool CheckReset();
    void OnPlayerKnockback() { Reset(); }
    void Reset();

    void OnConcreteNodeRun(ConcreteActionNodeBase& node, ActionContext& context);
    void OnLinkNodeRun(PlayerLinkNodeBase& link, ActionContext& context);
    /// The node's graph is one of this controller's action sets.
    bool IsActionEnabled(const PlayerActionNodeBase& node) const;
    void SetAction(PlayerActionNodeBase* node);
    void OnPathFinished();

    /// A current action, and free time has begun since it was set.
    bool isPerformingAction() const;
    PlayerActionNodeBase* CurrentAction() const { return currentAction_; }
    float ComboValue() const { return comboValue_; }
    void SetComboValue(float value) { comboValue_ = value; }
    std::map<std::string, std::any>& blackboard() { return blackboard_; }
    const std::map<std::string, std::any>& blackboard() const { return blackboard_; }
    /// A bool of the blackboard; false when never written.
    bool BlackboardBool(const std::string& key) const;
    /// The hit list of the blackboard; empty when never written.
    const ActionHitList& BlackboardHits(const std::string& key) const;

    const std::vector<PlayerActionNodeBase*>& startingOptions() const { return startingOptions_; }
    const std::vector<PlayerActionNodeBase*>& activePath() const { return activePath_; }
    const std::vector<PlayerActionNodeBase*>& lastpath() const { return lastpath_; }
    const std::vector<const PlayerActionSetGraph*>& actionGraphs() const { return actionGraphs_; }
    /// The selection in progress, or the last one.
    const ActionContext& context() const { return context_; }
    IActionPlayer& player() const { return *player_; }

    ~PlayerActionsController();

private:
    struct Found {
        PlayerActionNodeBase* node = nullptr;
        bool isCancel = false;
    };

    void Select(std::shared_ptr<const ActionTriggerEvent> event, Vec2 direction);
    Found TryFindAction(const ActionContext& context) const;
    void TryFindAndRunAction(ActionContext& context);
    void OnActionTriggered(PlayerActionNodeBase& node, ActionContext& context);

    IActionPlayer* player_;
    std::vector<const PlayerActionSetGraph*> actionGraphs_;
    std::vector<PlayerActionNodeBase*> startingOptions_;
    Common::Stopwatch actionFinishedTimer_ = Common::Stopwatch::CreateStopped();
    ActionContext context_;
    std::map<std::string, std::any> blackboard_;
    float comboValue_ = 0;
    std::vector<PlayerActionNodeBase*> activePath_;
    std::vector<PlayerActionNodeBase*> lastpath_;
    PlayerActionNodeBase* currentAction_ = nullptr;
    /// Selections hold it weakly, to know whether this controller outlived what they ran.
    std::shared_ptr<const void> alive_ = std::make_shared<int>(0);
};

} // namespace Velmora::Game

/*
 * Turns each player event into a selection. Select fills a fresh context, TryFindAction picks a
 * node without changing anything, TryFindAndRunAction closes the old path if that node cancels it,
 * and OnActionTriggered makes the node current and runs it. OnLinkNodeRun feeds a link's target
 * back into OnActionTriggered. All of this turns on the current action, the active path and
 * actionFinishedTimer_, whose clock reads zero from the moment an action is set until the player
 * is free again.
 */
#include "VelmoraGame/PlayerLogic/PlayerActions/Core/PlayerActionsController.h"

#include "Common/NodeGraphs/NodeGraphExtensions.h"
#include "Engine/Core/Log.h"
#include "VelmoraGame/PlayerLogic/PlayerActions/Core/IActionPlayer.h"
#include "VelmoraGame/PlayerLogic/PlayerActions/Core/PlayerActionSetGraph.h"

#include <algorithm>

namespace Velmora::Game {

PlayerActionsController::PlayerActionsController(IActionPlayer& player,
                                                 std::vector<const PlayerActionSetGraph*> actionGraphs)
    : player_(&player), actionGraphs_(std::move(actionGraphs)) {
    // A null graph, or one without a root node, adds no options but stays in actionGraphs_.
    for (const PlayerActionSetGraph* graph : actionGraphs_)
        if (graph)
            if (const auto* root = Common::NodeGraphExtensions::FindNode<PlayerActionRootNode>(*graph))
                startingOptions_.insert(startingOptions_.end(), root->Options.begin(), root->Options.end());
    // TryFindAction takes the first match, so this order is the precedence. Stable, so equal
    // priorities keep graph order and then option order: 1, 5, 5 becomes 5, 5, 1 with the earlier
    // 5 still in front.
    std::ranges::stable_sort(startingOptions_, std::ranges::greater{}, &PlayerActionNodeBase::priority);
}

PlayerActionsController::~PlayerActionsController() {
    // The nodes outlive the controller: take back what it counted on the current one.
    if (currentAction_)
        currentAction_->ChangeActiveCount(-1);
}

// Uses the direction carried by the input itself, while the other entry points read the movement
// input at the moment of the call.
void PlayerActionsController::OnInput(const ComboInput& input) {
    Select(std::make_shared<InputTriggerEvent>(input), input.direction);
}

void PlayerActionsController::OnChargeRelease(InputCommand command, float charge) {
    Select(std::make_shared<ReleaseChargeEvent>(command, charge), player_->MoveInput());
}

void PlayerActionsController::OnDirectInput(const std::string& action) {
    Select(std::make_shared<DirectInputEvent>(action), player_->MoveInput());
}

void PlayerActionsController::OnPlayerFree() {
    // A running clock means the follow-ups of this action were already offered. SetAction clears
    // it for the next action.
    if (actionFinishedTimer_.ElapsedSeconds() != 0)
        return;
    // Must start before the selection: a follow-up taken by Select clears the clock in SetAction.
    // Started afterwards, it would keep running during the new action and let CheckReset cut that
    // action off.
    actionFinishedTimer_.Restart();
    Select(std::make_shared<ActionFinishedEvent>(), player_->MoveInput());
}

bool PlayerActionsController::CheckReset() {
    // The limit itself still keeps the combo: with a reset time of 0.5, an elapsed 0.5 returns
    // false and 0.51 resets.
    if (actionFinishedTimer_.ElapsedSeconds() <= player_->ComboResetTime())
        return false;
    Log::Info("Combo Reset");
    Reset();
    return true;
}

void PlayerActionsController::Reset() {
    // SetAction(nullptr) does not touch the clock, so it is stopped here; left running, it would
    // make CheckReset reset again on every call.
    actionFinishedTimer_.ClearAndStop();
    comboValue_ = 0;
    // Runs before the current action is cleared, so whatever the trigger reaches still finds the
    // old action as CurrentAction.
    OnPathFinished();
    SetAction(nullptr);
}

bool PlayerActionsController::isPerformingAction() const {
    return currentAction_ && actionFinishedTimer_.ElapsedSeconds() > 0;
}

bool PlayerActionsController::IsActionEnabled(const PlayerActionNodeBase& node) const {
    // The null test comes first, so a null entry in actionGraphs_ cannot enable a node that has no
    // set.
    const PlayerActionSetGraph* set = node.ActionSet();
    return set && std::ranges::find(actionGraphs_, set) != actionGraphs_.end();
}

bool PlayerActionsController::BlackboardBool(const std::string& key) const {
    const auto found = blackboard_.find(key);
    if (found == blackboard_.end())
        return false;
    // The pointer form of any_cast gives null on a type mismatch instead of throwing, so a key
    // that holds an int reads as false.
    const bool* value = std::any_cast<bool>(&found->second);
    return value && *value;
}

const ActionHitList& PlayerActionsController::BlackboardHits(const std::string& key) const {
    // Gives the returned reference something that outlives the call. A list that is found is
    // returned by reference into the blackboard, so it is only good until that entry is replaced
    // or erased.
    static const ActionHitList none;
    const auto found = blackboard_.find(key);
    if (found == blackboard_.end())
        return none;
    const auto* hits = std::any_cast<ActionHitList>(&found->second);
    return hits ? *hits : none;
}

// Keeps one active count on the current node: choosing the same node again takes one off and adds
// one, and appends it to the path a second time. Null drops the current action but leaves path and
// clock alone.
void PlayerActionsController::SetAction(PlayerActionNodeBase* node) {
    if (currentAction_)
        currentAction_->ChangeActiveCount(-1);
    currentAction_ = node;
    if (node) {
        activePath_.push_back(node);
        actionFinishedTimer_.ClearAndStop();
        node->ChangeActiveCount(1);
    }
}

void PlayerActionsController::OnPathFinished() {
    // Copied before the clear and before the trigger, so a listener finds the finished path in
    // lastpath and an empty active path.
    lastpath_ = activePath_;
    activePath_.clear();
    player_->FireTrigger(PathFinishedTrigger);
}

void PlayerActionsController::Select(std::shared_ptr<const ActionTriggerEvent> event, Vec2 direction) {
    context_ = ActionContext{};
    context_.Event = std::move(event);
    context_.directionInput = direction;
    context_.player = player_;
    context_.actionsController = this;
    context_.controllerAlive = alive_;
    // A result may replace or reset this controller's selection; run on a copy of the context.
    ActionContext context = context_;
    TryFindAndRunAction(context);
}

// Continuations need only their own Check, while starting options must also pass the player's
// state filter. A continuation is never a cancel; a starting option is one as soon as the active
// path holds an action.
PlayerActionsController::Found PlayerActionsController::TryFindAction(const ActionContext& context) const {
    if (currentAction_) {
        // Snapshot: a node's options are shared and never change during a selection, but keep the walk independent.
        const std::vector<PlayerActionNodeBase*> next = currentAction_->NextOptions;
        for (PlayerActionNodeBase* option : next)
            if (option->Check(context, false))
                return {option, false};
    }
    const std::vector<PlayerActionNodeBase*> starting = startingOptions_;
    for (PlayerActionNodeBase* option : starting) {
        if (!option->Check(context, false) || !player_->IsActionAllowed(*option, context))
            continue;
        if (currentAction_)
            Log::Info("Canceled into {}", option->GetPrettyName());
        return {option, !activePath_.empty()};
    }
    return {};
}

void PlayerActionsController::TryFindAndRunAction(ActionContext& context) {
    const Found found = TryFindAction(context);
    if (!found.node)
        return;
    // The path is closed before the new node is added to it. With path A, B and a cancel into C,
    // lastpath_ becomes A, B and activePath_ then starts with C; in the other order C would be
    // cleared too. An instant node does not become current, so it leaves the path open.
    if (found.isCancel && !found.node->IsInstant(context)) {
        Log::Info("Finished action via cancel");
        OnPathFinished();
    }
    OnActionTriggered(*found.node, context);
}

void PlayerActionsController::OnActionTriggered(PlayerActionNodeBase& node, ActionContext& context) {
    // Triggers, costs and results reach out to the player, which may replace this controller meanwhile.
    node.OnTriggered(context);
    if (!context.ControllerAlive())
        return;
    // Set before Run, so the result already sees this node as the current action. Nothing of the
    // controller is used after Run, which may have replaced it.
    if (!node.IsInstant(context))
        SetAction(&node);
    node.Run(context);
}

void PlayerActionsController::OnConcreteNodeRun(ConcreteActionNodeBase& node, ActionContext& context) {
    node.GetResult().Run(context);
}

// The target is triggered without a Check here, and a null target ends the selection with nothing
// more run. fromLink is not taken back, so later links in the chain see it as well.
void PlayerActionsController::OnLinkNodeRun(PlayerLinkNodeBase& link, ActionContext& context) {
    context.fromLink = true;
    if (PlayerActionNodeBase* target = link.GetLinkTarget(context))
        OnActionTriggered(*target, context);
}

} // namespace Velmora::Game

/*
 * Implements the nodes of the continuity graph: steps that judge whether part of the story has
 * happened, and actions that change the scene to match. The graph hands out its steps as ordered
 * paths, and a path asks each step for its condition, then calls FireCleanup or FireSetup on it.
 * Both lead through FireActions to each wired action's FireAction, which wraps the action's own
 * Fire. Actions therefore report trouble by throwing, and the wrapper turns that into a log line
 * and a status.
 */
#include "Common/Dialogue/Continuity/DialogueContinuityGraph.h"

#include "Common/Debugging/HvxDebugging.h"
#include "Common/Dialogue/Continuity/DialogueContinuityDirector.h"
#include "Common/Dialogue/DialogueCharacter.h"
#include "Common/Dialogue/DialogueManager.h"
#include "Common/DialogueTriggers/DialogueStarterTrigger.h"
#include "Common/IdTriggers/IdTriggerContext.h"
#include "Common/NodeGraphs/NodeGraphExtensions.h"
#include "Common/ObjectInspection/ChatInspectable.h"
#include "Common/Quests/QuestAsset.h"
#include "Common/Quests/QuestRunner.h"
#include "Engine/Content/Type.h"
#include "Engine/Core/Engine.h"
#include "Engine/Core/SceneObject.h"
#include "RilletTools/Interactables/MonoToggle.h"

#include <algorithm>

namespace Velmora::Common {

namespace {

constexpr std::string_view BrokenReference =
    "Broken Reference in Continuity Director. This has no effect, but make sure it wasn't something important";

/// The nodes on a port, top first: their height in the layout is the order in which they run.
template <class T>
std::vector<T*> ByHeight(std::vector<T*> nodes) {
    // Smaller y counts as higher. The sort is stable, so nodes at equal height keep the order they
    // came in: heights 40, -10, 40 give the -10 node, then the two others as they were.
    std::ranges::stable_sort(nodes, {}, [](const T* node) { return node->Position().y; });
    return nodes;
}

/// Scene references of a toggling action that the scene no longer has.
template <class T>
void WarnOfBrokenReferences(const GraphNode& node, const Ref<T>& target, const std::vector<Ref<T>>& extras) {
    // An unset main target counts as broken even when all extras are present, whereas an empty
    // list of extras is fine.
    const bool whole = target && std::ranges::all_of(extras, [](const Ref<T>& extra) { return !!extra; });
    HvxDebugging::AssertWarning(whole, BrokenReference, &node);
}

// Throws instead of returning null, so the quest conditions can use the result directly. A
// director has a runner only after its Start has found a quest context.
QuestRunner& RunnerOf(const ContinuityPath& path) {
    QuestRunner* runner = path.Owner().GetQuestRunner();
    if (!runner)
        throw InvalidOperationError("the continuity director has no quest context to ask about quests");
    return *runner;
}

// Gives the actions below one way to fail on an unknown id: the exception ends Fire, and
// FireAction logs the message.
Ref<DialogueCharacter> RequireCharacter(const std::string& id) {
    const Ref<DialogueCharacter> character = DialogueManager::FindCharacter(id);
    if (!character)
        throw ArgumentError("The object {} is no character", id);
    return character;
}

} // namespace

// Steps.

namespace {
// One tint shared by all step nodes, not one per node; it stays empty until the first step is
// initialised.
EngineLocal<std::optional<Color>> stepColor;

// Dereferences the parse result unchecked, so pass only text known to be a valid colour, such as
// the two constants of the step class.
Color Tint(std::string_view hex) {
    return *Color::FromHex(hex);
}
} // namespace

Color ContinuityStepNodeBase::StepColor() {
    return stepColor->value_or(Tint(DefaultStepColor));
}

// The default is set only while the tint is empty, so a good step can't hide an earlier failure:
// good, bad, good leaves the tint at the default, then error, then still error.
void ContinuityStepNodeBase::Init() {
    if (!stepColor->has_value())
        *stepColor = Tint(DefaultStepColor);
    if (!VerifyNodeSetup()) {
        HvxDebugging::LogError("Initialization Error on " + Name() + " in Continuity Director", this);
        *stepColor = Tint(ErrorStepColor);
    }
    firedCleanup = false;
}

// The flag is set before the actions run, so it records that they were fired, not that they
// succeeded.
void ContinuityStepNodeBase::FireCleanup() {
    firedCleanup = true;
    FireActions(continueActions);
}

void ContinuityStepNodeBase::FireSetup() {
    FireActions(stopActions);
}

// The order is worked out from the layout on each call, so moving an action node up or down
// changes when it runs. With a warp above a turn, the character is moved first and turned
// afterwards. A failing action doesn't keep the ones below it from running, because FireAction
// catches its exception.
void ContinuityStepNodeBase::FireActions(const OutputPort& port) const {
    std::vector<ContinuityActionNode*> actions;
    for (ContinuityActionNode* action : NodeGraphExtensions::NodesOn<ContinuityActionNode>(port))
        actions.push_back(action);
    for (ContinuityActionNode* action : ByHeight(std::move(actions)))
        action->FireAction();
}

// The status reflects the latest run only: an action that failed once and works on a later advance
// ends as Sucess. Exceptions not derived from std::exception pass through.
void ContinuityActionNode::FireAction() {
    try {
        Fire();
        status = Status::Sucess;
    } catch (const std::exception& error) {
        status = Status::Error;
        HvxDebugging::LogError("Error Running Node" + Name() + ": " + error.what(), this);
    }
}

// The graph.

std::vector<DialogueContinuityGraph::StepPath> DialogueContinuityGraph::GetStepPaths() const {
    std::vector<DialogueContinuityStartNode*> starts;
    for (const auto& node : Nodes())
        if (auto* start = dynamic_cast<DialogueContinuityStartNode*>(node.get()))
            starts.push_back(start);
    std::vector<StepPath> paths;
    // The director refreshes its paths in this order, so when two paths act on the same object in
    // one pass, the lower start node has the last word. The walk leaves the start by its
    // "firstNode" port and each step by "nextNode"; these texts match the field names described at
    // the end of the file.
    for (DialogueContinuityStartNode* start : ByHeight(std::move(starts)))
        paths.emplace_back(start,
                           NodeGraphExtensions::GetPath<ContinuityStepNodeBase>(*start, "nextNode", "firstNode"));
    return paths;
}

// Uses the start node that the search returns, without sorting by height, and gives an empty list
// when the graph has none.
std::vector<ContinuityStepNodeBase*> DialogueContinuityGraph::GetOrderedSteps() const {
    const auto* start = NodeGraphExtensions::FindNode<DialogueContinuityStartNode>(*this);
    return start ? NodeGraphExtensions::GetPath<ContinuityStepNodeBase>(*start, "nextNode", "firstNode")
                 : std::vector<ContinuityStepNodeBase*>{};
}

// The common steps.

bool DialogueContinuityStepNode::VerifyCondition(const ContinuityPath&) const {
    // Needs no quest runner, so this step also works under a director without a quest context.
    return DialogueManager::Instance()->WasNodeVisited(dialogueNodeId);
}

bool QuestStartedContinuityStepNode::VerifyCondition(const ContinuityPath& path) const {
    const QuestRunner& runner = RunnerOf(path);
    switch (mode) {
    case Mode::QuestStarted:
        // Completion counts as started because a path is judged afresh when a scene starts. A
        // quest finished earlier need not be active any more, and without the second test a
        // one-by-one path would wait here for good.
        return runner.IsQuestActive(*quest) || runner.IsQuestComplete(*quest);
    case Mode::QuestComplete:
        return runner.IsQuestComplete(*quest);
    }
    // Reached only when the stored number matches no enumerator; the throw also gives every route
    // through the function a defined end.
    throw OutOfRangeError("mode {} is out of range", static_cast<int>(mode));
}

bool QuestStepFinishedContinuityStepNode::VerifyCondition(const ContinuityPath& path) const {
    if (mode != Mode::StepFinished)
        throw OutOfRangeError("mode {} is out of range", static_cast<int>(mode));
    return RunnerOf(path).IsQuestStepComplete(*quest, stepID);
}

// Lists the step ids of the chosen quest, and nothing while no quest is chosen.
std::vector<std::string> QuestStepFinishedContinuityStepNode::GetIds() const {
    return quest ? quest->FindStepIds() : std::vector<std::string>{};
}

// The common actions.

void AnimateCharacterAction::Fire() {
    const Ref<DialogueCharacter> character = RequireCharacter(characterId);
    // Continue actions run again on every advance of the path; this test keeps such a repeat from
    // replacing an animation that is already playing.
    if (checkNotAnimating && character->IsAnimating())
        return;
    character->Animate(animationId, looped, stay);
}

// The chat's object is switched first and its node set afterwards, even when the chat is being
// switched off, so the node is in place for a later switch-on. Leaving nodeId empty keeps the node
// the chat already has.
void ConfigureCharacterInspectChatAction::Fire() {
    const Ref<ChatInspectable> chat = RequireCharacter(characterId)->ChatInspectCache();
    if (!chat)
        throw MissingObjectError("The character {} has no chat to configure", characterId);
    chat->GetObject().SetActive(chatEnabled);
    if (!nodeId.empty())
        chat->node = nodeId;
}

void DialogueObjectLocalTriggerAction::Fire() {
    const Ref<IdTriggerContext> context =
        DialogueManager::FindDialogueObject(objectId)->GetObject().GetComponent<IdTriggerContext>();
    if (!context)
        throw MissingObjectError("The object {} has no id-trigger context", objectId);
    // Wired as a continue action, this trigger fires again on every later advance, so whatever
    // listens should bear repetition.
    context->FireTrigger(triggerId);
}

// The base call resets the status to Idle. The warning is given once at initialisation, since Fire
// passes over missing targets silently.
void MonoToggleAction::Init() {
    ContinuityActionNode::Init();
    WarnOfBrokenReferences(*this, target, extraTargets);
}

void MonoToggleAction::Fire() {
    // An unknown mode throws at the first target present, before anything is toggled. If neither
    // the target nor an extra is present, the mode is never looked at and the action succeeds.
    const auto apply = [this](RilletTools::MonoToggle& toggle) {
        switch (mode) {
        case Mode::Active:
            return toggle.Activate();
        case Mode::Inactive:
            return toggle.Deactivate();
        }
        throw OutOfRangeError("mode {} is out of range", static_cast<int>(mode));
    };
    if (target)
        apply(*target);
    for (const Ref<RilletTools::MonoToggle>& extra : extraTargets)
        if (extra)
            apply(*extra);
}

// Left and right are the negative and positive x directions.
void SetCharacterFacingDirection::Fire() {
    switch (direction) {
    case Direction::Left:
        return RequireCharacter(characterId)->LookAtDirection({-1, 0, 0});
    case Direction::Right:
        return RequireCharacter(characterId)->LookAtDirection({1, 0, 0});
    }
    throw OutOfRangeError("direction {} is out of range", static_cast<int>(direction));
}

// Unlike the toggling actions, which skip a missing target, this one fails without its trigger.
// The id is assigned as it stands, even when empty, whereas the chat action above treats empty as
// "leave alone".
void SetDialogueTarget::Fire() {
    if (!trigger)
        throw MissingObjectError("The dialogue target has no trigger");
    trigger->node = id;
}

void ToggleSceneObjectAction::Init() {
    ContinuityActionNode::Init();
    WarnOfBrokenReferences(*this, target, extraTargets);
}

// A mode outside the two values leaves the scene untouched and still counts as a success, where
// MonoToggleAction would throw.
void ToggleSceneObjectAction::Fire() {
    if (mode != Mode::Active && mode != Mode::Inactive)
        return;
    const bool on = mode == Mode::Active;
    if (target)
        target->SetActive(on);
    for (const Ref<SceneObject>& extra : extraTargets)
        if (extra)
            extra->SetActive(on);
}

// The character is looked up before the waypoint, so an unknown character id is the error reported
// first.
void WarpCharacterAction::Fire() {
    RequireCharacter(characterId)->WarpTo(DialogueManager::FindDialogueObject(waypointId)->GetObject(), applyZPosition);
}

} // namespace Velmora::Common

namespace Velmora {
using Common::AnimateCharacterAction;
using Common::ConfigureCharacterInspectChatAction;
using Common::ContinuityActionNode;
using Common::ContinuityStepNodeBase;
using Common::DialogueContinuityGraph;
using Common::DialogueContinuityStartNode;
using Common::DialogueContinuityStepNode;
using Common::DialogueObjectLocalTriggerAction;
using Common::MonoToggleAction;
using Common::QuestStartedContinuityStepNode;
using Common::QuestStepBase;
using Common::QuestStepFinishedContinuityStepNode;
using Common::SetCharacterFacingDirection;
using Common::SetDialogueTarget;
using Common::ToggleSceneObjectAction;
using Common::WarpCharacterAction;

// Keep the text "firstNode" equal to the port name passed to GetPath when paths are collected; the
// same goes for "nextNode" in the step type below.
VELMORA_TYPE(DialogueContinuityStartNode, GraphNode) {
    type.Field("firstNode", &DialogueContinuityStartNode::firstNode);
    type.Field("mode", &DialogueContinuityStartNode::mode);
}

// The firedCleanup flag is left out because it is run state, which Init resets.
VELMORA_TYPE(ContinuityStepNodeBase, GraphNode) {
    type.Field("previousNode", &ContinuityStepNodeBase::previousNode);
    type.Field("nextNode", &ContinuityStepNodeBase::nextNode);
    type.Field("colorOverride", &ContinuityStepNodeBase::colorOverride);
    type.Field("stopActions", &ContinuityStepNodeBase::stopActions);
    type.Field("continueActions", &ContinuityStepNodeBase::continueActions);
}

// The status is not described either: it starts at Idle on each initialisation and is written by
// FireAction.
VELMORA_TYPE(ContinuityActionNode, GraphNode) {
    type.Field("step", &ContinuityActionNode::step);
}

VELMORA_TYPE(DialogueContinuityGraph, NodeGraph) {}

VELMORA_TYPE(DialogueContinuityStepNode, ContinuityStepNodeBase) {
    type.Field("dialogueNodeId", &DialogueContinuityStepNode::dialogueNodeId);
}

// The quest is described once here, and both quest steps take the field over through this base.
VELMORA_TYPE(QuestStepBase, ContinuityStepNodeBase) {
    type.Field("quest", &QuestStepBase::quest);
}

VELMORA_TYPE(QuestStartedContinuityStepNode, QuestStepBase) {
    type.Field("mode", &QuestStartedContinuityStepNode::mode);
}

VELMORA_TYPE(QuestStepFinishedContinuityStepNode, QuestStepBase) {
    type.Field("mode", &QuestStepFinishedContinuityStepNode::mode);
    type.Field("stepID", &QuestStepFinishedContinuityStepNode::stepID);
}

VELMORA_TYPE(AnimateCharacterAction, ContinuityActionNode) {
    type.Field("characterId", &AnimateCharacterAction::characterId);
    type.Field("animationId", &AnimateCharacterAction::animationId);
    type.Field("looped", &AnimateCharacterAction::looped);
    type.Field("stay", &AnimateCharacterAction::stay);
    type.Field("checkNotAnimating", &AnimateCharacterAction::checkNotAnimating);
}

VELMORA_TYPE(ConfigureCharacterInspectChatAction, ContinuityActionNode) {
    type.Field("characterId", &ConfigureCharacterInspectChatAction::characterId);
    type.Field("chatEnabled", &ConfigureCharacterInspectChatAction::chatEnabled);
    type.Field("nodeId", &ConfigureCharacterInspectChatAction::nodeId);
}

VELMORA_TYPE(DialogueObjectLocalTriggerAction, ContinuityActionNode) {
    type.Field("objectId", &DialogueObjectLocalTriggerAction::objectId);
    type.Field("triggerId", &DialogueObjectLocalTriggerAction::triggerId);
}

VELMORA_TYPE(MonoToggleAction, ContinuityActionNode) {
    type.Field("target", &MonoToggleAction::target);
    type.Field("extraTargets", &MonoToggleAction::extraTargets);
    type.Field("mode", &MonoToggleAction::mode);
}

VELMORA_TYPE(SetCharacterFacingDirection, ContinuityActionNode) {
    type.Field("characterId", &SetCharacterFacingDirection::characterId);
    type.Field("direction", &SetCharacterFacingDirection::direction);
}

VELMORA_TYPE(SetDialogueTarget, ContinuityActionNode) {
    type.Field("trigger", &SetDialogueTarget::trigger);
    type.Field("id", &SetDialogueTarget::id);
}

VELMORA_TYPE(ToggleSceneObjectAction, ContinuityActionNode) {
    type.Field("target", &ToggleSceneObjectAction::target);
    type.Field("extraTargets", &ToggleSceneObjectAction::extraTargets);
    type.Field("mode", &ToggleSceneObjectAction::mode);
}

VELMORA_TYPE(WarpCharacterAction, ContinuityActionNode) {
    type.Field("characterId", &WarpCharacterAction::characterId);
    type.Field("waypointId", &WarpCharacterAction::waypointId);
    type.Field("applyZPosition", &WarpCharacterAction::applyZPosition);
}
} // namespace Velmora

/*
 * Reads a quest out of its node graph and links it to the running game. OnLoaded sets the base
 * node, from which Steps follows the "next" links; GenerateInstance makes the run-time object for
 * a quest or a step. OnStarted and OnFinished raise and lower the quest's flags. Check reports
 * authoring mistakes to the load context.
 */
#include "Common/Quests/QuestAsset.h"

#include "Common/Blackboards/BlackboardVariables.h"
#include "Common/NodeGraphs/NodeGraphExtensions.h"
#include "Common/Quests/Achievements.h"
#include "Common/Quests/QuestInstance.h"
#include "Engine/Content/Type.h"

#include <algorithm>
#include <set>

namespace Velmora::Common {
namespace {

bool Holds(const std::vector<const FlagVariable*>& flags, const FlagVariable* flag) {
    return std::ranges::find(flags, flag) != flags.end();
}

/// Each distinct flag of `flags` that `others` lacks, once, in order.
std::vector<const FlagVariable*> DistinctNotIn(const std::vector<const FlagVariable*>& flags,
                                               const std::vector<const FlagVariable*>& others) {
    std::vector<const FlagVariable*> result;
    // Empty entries are dropped here, so callers can use the returned pointers without a null
    // check. Looking in `result` as well removes repeats: for flags {A, A, B} and others {B} the
    // result is {A}.
    for (const FlagVariable* flag : flags)
        if (flag && !Holds(others, flag) && !Holds(result, flag))
            result.push_back(flag);
    return result;
}

} // namespace

const QuestAsset& QuestStepNode::questAsset() const {
    // The cast is unchecked: a step node must live in a QuestAsset's graph and in no other kind of
    // graph.
    return static_cast<const QuestAsset&>(Graph());
}

std::shared_ptr<QuestStepInstance> QuestStepNode::GenerateInstance() const {
    // Each call makes a new instance, so two callers do not share one.
    return std::make_shared<QuestStepInstance>(*this);
}

std::string QuestStepNode::DisplayName() const {
    return id.empty() ? "Quest Step" : "Quest Step - " + id;
}

std::shared_ptr<QuestInstance> QuestAsset::GenerateInstance(QuestRunner& runner) const {
    return std::make_shared<QuestInstance>(*this, runner);
}

// Lists the steps in the order of their links, not of the node list, and leaves out steps that the
// base node does not lead to. It dereferences baseNode, so OnLoaded must have run.
std::vector<const QuestStepNode*> QuestAsset::Steps() const {
    std::vector<const QuestStepNode*> steps;
    for (const QuestStepNode* step : NodeGraphExtensions::GetPathEnumerable<QuestStepNode>(*baseNode, "next"))
        steps.push_back(step);
    return steps;
}

// Goes through the whole node list, so unlike Steps it includes steps that are not linked to the
// path, in node order, and ids that are still empty.
std::vector<std::string> QuestAsset::FindStepIds() const {
    std::vector<std::string> ids;
    for (const std::unique_ptr<GraphNode>& node : Nodes())
        if (const auto* step = dynamic_cast<const QuestStepNode*>(node.get()))
            ids.push_back(step->id);
    return ids;
}

const QuestStepNode* QuestAsset::GetNode(std::string_view id) const {
    // Searches the graph rather than the path, so a step that is not linked can be found too.
    return NodeGraphExtensions::FindNode<QuestStepNode>(*this,
                                                        [&](const QuestStepNode& step) { return step.id == id; });
}

void QuestAsset::OnStarted() const {
    for (const FlagVariable* flag : Info().flagsToRaiseDuring)
        if (flag)
            flag->Raise();
}

// With during {A, B} and after {B, C}, the start raises A and B; the finish then lowers A, leaves
// B up and raises C.
void QuestAsset::OnFinished() const {
    // A flag in both lists simply stays up: it is neither lowered nor raised a second time.
    for (const FlagVariable* flag : DistinctNotIn(Info().flagsToRaiseDuring, Info().flagsToRaiseAfter))
        flag->Lower();
    // Flags that were up during the quest are left out because OnStarted has already raised them.
    for (const FlagVariable* flag : DistinctNotIn(Info().flagsToRaiseAfter, Info().flagsToRaiseDuring))
        flag->Raise();
}

void QuestAsset::OnLoaded() {
    baseNode = &NodeGraphExtensions::SetupStartingNode<QuestBaseNode>(*this);
}

void QuestAsset::Check(LoadContext& context) const {
    // Looks the base node up itself instead of using baseNode, so a graph without one is reported
    // rather than dereferenced.
    const auto* base = NodeGraphExtensions::FindNode<QuestBaseNode>(*this);
    if (!base || !base->next.IsConnected()) {
        context.Report("the quest has no step: link a QuestStepNode to the base node's \"next\"");
        // Without a base node there is no path to walk, so the id check below is skipped.
        return;
    }
    // Holds the ids met so far on the path. Empty ids are exempt, so several steps may go without
    // one. Each repeat is reported: three steps with the id "a" give two reports.
    std::set<std::string> ids;
    for (const QuestStepNode* step : NodeGraphExtensions::GetPathEnumerable<QuestStepNode>(*base, "next"))
        if (!step->id.empty() && !ids.insert(step->id).second)
            context.Report(fmt::format("two steps have the id \"{}\"; step ids are unique within a quest", step->id));
}

} // namespace Velmora::Common

namespace Velmora {

using Common::QuestAsset;
using Common::QuestAssetRefs;
using Common::QuestBaseNode;
using Common::QuestStepNode;

VELMORA_TYPE(QuestBaseNode, GraphNode) {
    type.Field("next", &QuestBaseNode::next);
    type.Field("Id", &QuestBaseNode::Id);
    type.Field("isSide", &QuestBaseNode::isSide);
    type.Field("repeatable", &QuestBaseNode::repeatable);
    type.Field("flagsToRaiseDuring", &QuestBaseNode::flagsToRaiseDuring);
    type.Field("flagsToRaiseAfter", &QuestBaseNode::flagsToRaiseAfter);
    type.Field("questAchievement", &QuestBaseNode::questAchievement);
}

VELMORA_TYPE(QuestStepNode, GraphNode) {
    type.Field("ManualAdvanceTriggered", &QuestStepNode::ManualAdvanceTriggered);
    type.Field("previous", &QuestStepNode::previous);
    // Steps and Check follow the path by the port name "next", which the base node and the step
    // nodes share; a rename has to cover both types and both walks.
    type.Field("next", &QuestStepNode::next);
    type.Field("behaviours", &QuestStepNode::behaviours);
    type.Field("achievement", &QuestStepNode::achievement);
    type.Field("id", &QuestStepNode::id);
    type.Method("FireAdvanceTrigger", &QuestStepNode::FireAdvanceTrigger);
}

VELMORA_TYPE(QuestAsset, NodeGraph) {
    type.Field("_guid", &QuestAsset::_guid);
}

VELMORA_TYPE(QuestAssetRefs, Asset) {
    // The fields come from the database template, so they are described in one place for whatever
    // asset type it holds.
    Common::GUIDAssetDatabase<QuestAsset>::DescribeFields(type);
}

} // namespace Velmora

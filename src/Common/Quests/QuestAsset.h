#pragma once

#include "Common/Ids/AssetWithGUID.h"
#include "Engine/Core/Event.h"
#include "Engine/Graphs/NodeGraph.h"

#include <memory>
#include <string>
#include <vector>

namespace Velmora::Common {

class AchievementNode;
class FlagVariable;
class QuestAsset;
class QuestInstance;
class QuestRunner;
class QuestStepInstance;

/// The port kinds of quest graphs: steps chain to steps, and steps hold their behaviours.
struct QuestConnections {
    static constexpr std::string_view Step = "quest-step";
    static constexpr std::string_view Behaviour = "quest-behaviour";
};

/// The head of a quest graph: its identity, its flags and its achievement. "next" leads to the first step.
class QuestBaseNode : public GraphNode {
public:
    OutputPort next{std::string(QuestConnections::Step)};
    /// The id by which dialogue, content and other quests name it; may be empty.
    std::string Id;
    bool isSide = false;
    /// A complete quest may be started again, from its first step.
    bool repeatable = false;
    /// Raised while the quest runs.
    std::vector<const FlagVariable*> flagsToRaiseDuring;
    /// Raised once it is complete.
    std::vector<const FlagVariable*> flagsToRaiseAfter;
    const AchievementNode* questAchievement = nullptr;

private:
    VELMORA_DESCRIBED;
};

/// One step of a quest. Its behaviours ("behaviours") decide when it finishes; "next" leads to the step after it.
class QuestStepNode : public GraphNode {
public:
    /// Heard by the running instance of this step, whichever it is at that moment.
    mutable Event<> ManualAdvanceTriggered;
    InputPort previous{std::string(QuestConnections::Step)};
    OutputPort next{std::string(QuestConnections::Step)};
    OutputPort behaviours{std::string(QuestConnections::Behaviour)};
    const AchievementNode* achievement = nullptr;
    /// Unique within its quest; may be empty.
    std::string id;

    const QuestAsset& questAsset() const;
    /// For level triggers and encounters that advance a step by reference.
    void FireAdvanceTrigger() const { ManualAdvanceTriggered.Invoke(); }
    std::shared_ptr<QuestStepInstance> GenerateInstance() const;
    /// "Quest Step - " and the id once it has one.
    std::string DisplayName() const;

private:
    VELMORA_DESCRIBED;
};

/// A quest: a base node and the chain of steps behind it. Saves name it by `GUID`.
class QuestAsset : public NodeGraph {
public:
    using Connections = QuestConnections;

    QuestBaseNode* baseNode = nullptr;

    const std::string& GUID() const { return _guid; }
    const QuestBaseNode& Info() const { return *baseNode; }
    const std::string& Id() const { return baseNode->Id; }
    bool isSideQuest() const { return baseNode->isSide; }
    bool IsRepeatable() const { return baseNode->repeatable; }

    /// A fresh instance with one new step instance per step of the chain.
    std::shared_ptr<QuestInstance> GenerateInstance(QuestRunner& runner) const;
    /// The chain from the base node, in order.
    std::vector<const QuestStepNode*> Steps() const;
    int StepCount() const { return static_cast<int>(Steps().size()); }
    /// The ids of every step node of the graph, in node order.
    std::vector<std::string> FindStepIds() const;
    /// The first step node with that id, or null.
    const QuestStepNode* GetNode(std::string_view id) const;

    /// Raises the flags of the run.
    void OnStarted() const;
    /// Lowers the flags of the run that do not stay, then raises those of the end that were not up already.
    void OnFinished() const;

    void OnLoaded() override;
    void Check(LoadContext& context) const override;

private:
    VELMORA_DESCRIBED;

    std::string _guid;
};

/// The quests by GUID, through which saved quests become assets again.
class QuestAssetRefs : public GUIDAssetDatabase<QuestAsset> {
private:
    VELMORA_DESCRIBED;
};

} // namespace Velmora::Common

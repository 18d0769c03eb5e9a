#pragma once

#include "Common/NodeGraphs/GraphContext.h"
#include "Common/Utils/ValueSources.h"
#include "Engine/Graphs/NodeGraph.h"

#include <string>
#include <utility>
#include <vector>

namespace Velmora::RilletTools {
class MonoToggle;
}

namespace Velmora::Common {

class ContinuityPath;
class DialogueStarterTrigger;
class QuestAsset;
class QuestRunner;

// The kinds of links: steps lead to steps, and steps hold actions.
inline constexpr std::string_view ContinuityStepLink = "ContinuityStepLink";
inline constexpr std::string_view ContinuityActionLink = "ContinuityActionLink";

/// The start of one path of story steps.
class DialogueContinuityStartNode : public GraphNode {
public:
    /// OneByOne: a step passes only after those before it; LastOneCounts: the last step that holds passes all before.
    enum class Mode { OneByOne = 0, LastOneCounts = 1 };

    OutputPort firstNode{std::string(ContinuityStepLink)};
    Mode mode = Mode::OneByOne;

    bool AllowSkips() const { return mode == Mode::LastOneCounts; }

private:
    VELMORA_DESCRIBED;
};
VELMORA_ENUM(DialogueContinuityStartNode::Mode, OneByOne, LastOneCounts);

/// One story step of a path: it passes when its condition holds. On each advance of its path the "continue" actions
/// of every passed step run, and the "stop" actions of the step the path waits at.
class ContinuityStepNodeBase : public GraphNode {
public:
    InputPort previousNode{std::string(ContinuityStepLink)};
    OutputPort nextNode{std::string(ContinuityStepLink)};
    OutputPort stopActions{std::string(ContinuityActionLink)};
    OutputPort continueActions{std::string(ContinuityActionLink)};
    static constexpr std::string_view DefaultStepColor = "#5a7f63";
    static constexpr std::string_view ErrorStepColor = "#a8423a";

    /// Its continue actions have run since the graph loaded.
    bool firedCleanup = false;
    /// Graph views show it in the step tint whatever its state.
    bool colorOverride = false;

    /// The tint that graph views give every step node: DefaultStepColor once a step has loaded, ErrorStepColor
    /// from the first step that failed its set-up on.
    static Color StepColor();

    virtual bool VerifyNodeSetup() const { return true; }
    virtual bool VerifyCondition(const ContinuityPath& path) const = 0;
    void FireCleanup();
    void FireSetup();

protected:
    void Init() override;

private:
    VELMORA_DESCRIBED;

    void FireActions(const OutputPort& port) const;
};

/// What a step does to the scene.
class ContinuityActionNode : public GraphNode {
public:
    enum class Status { Idle = 0, Sucess = 1, Error = 2 };

    InputPort step{std::string(ContinuityActionLink)};
    Status status = Status::Idle;

    /// Fires it: an error is logged with the node's name, and the node's status tells how it went.
    void FireAction();

protected:
    void Init() override { status = Status::Idle; }
    virtual void Fire() = 0;

private:
    VELMORA_DESCRIBED;
};
VELMORA_ENUM(ContinuityActionNode::Status, Idle, Sucess, Error);

/// The graph of a scene's story state: start nodes, each with its chain of steps.
class DialogueContinuityGraph : public NodeGraph {
public:
    using StepPath = std::pair<DialogueContinuityStartNode*, std::vector<ContinuityStepNodeBase*>>;

    /// One path per start node, the start nodes in the order of their height in the layout.
    std::vector<StepPath> GetStepPaths() const;
    /// The steps of the first start node.
    std::vector<ContinuityStepNodeBase*> GetOrderedSteps() const;

private:
    VELMORA_DESCRIBED;
};

// The common steps.

/// Passes once a dialogue node has been visited.
class DialogueContinuityStepNode : public ContinuityStepNodeBase {
public:
    std::string dialogueNodeId;

    bool VerifyNodeSetup() const override { return !dialogueNodeId.empty(); }
    bool VerifyCondition(const ContinuityPath& path) const override;

private:
    VELMORA_DESCRIBED;
};

/// A step that names a quest, which the director follows.
class QuestStepBase : public ContinuityStepNodeBase, public ISource<const QuestAsset*> {
public:
    const QuestAsset* quest = nullptr;

    const QuestAsset* value() const override { return quest; }

private:
    VELMORA_DESCRIBED;
};

/// Passes once a quest has started (and also when it is complete), or once it is complete.
class QuestStartedContinuityStepNode : public QuestStepBase {
public:
    enum class Mode { QuestStarted = 0, QuestComplete = 1 };
    Mode mode = Mode::QuestStarted;

    bool VerifyNodeSetup() const override { return quest != nullptr; }
    bool VerifyCondition(const ContinuityPath& path) const override;

private:
    VELMORA_DESCRIBED;
};
VELMORA_ENUM(QuestStartedContinuityStepNode::Mode, QuestStarted, QuestComplete);

/// Passes once a step of a quest is finished.
class QuestStepFinishedContinuityStepNode : public QuestStepBase, public IIdSetSource {
public:
    enum class Mode { StepFinished = 0 };
    Mode mode = Mode::StepFinished;
    std::string stepID;

    bool VerifyNodeSetup() const override { return quest != nullptr && !stepID.empty(); }
    bool VerifyCondition(const ContinuityPath& path) const override;
    std::vector<std::string> GetIds() const override;

private:
    VELMORA_DESCRIBED;
};
VELMORA_ENUM(QuestStepFinishedContinuityStepNode::Mode, StepFinished);

// The common actions.

class AnimateCharacterAction : public ContinuityActionNode {
public:
    std::string characterId;
    std::string animationId;
    bool looped = true;
    bool stay = true;
    /// Leaves a character alone that already plays an animation of its own.
    bool checkNotAnimating = true;

private:
    VELMORA_DESCRIBED;
    void Fire() override;
};

/// Switches a character's chat on or off, and points it at a node.
class ConfigureCharacterInspectChatAction : public ContinuityActionNode {
public:
    std::string characterId;
    bool chatEnabled = false;
    std::string nodeId;

private:
    VELMORA_DESCRIBED;
    void Fire() override;
};

class DialogueObjectLocalTriggerAction : public ContinuityActionNode {
public:
    std::string objectId;
    std::string triggerId;

private:
    VELMORA_DESCRIBED;
    void Fire() override;
};

/// Which way the toggling actions switch.
enum class ContinuityToggleMode { Active = 0, Inactive = 1 };
VELMORA_ENUM(ContinuityToggleMode, Active, Inactive);

class MonoToggleAction : public ContinuityActionNode {
public:
    using Mode = ContinuityToggleMode;
    Ref<RilletTools::MonoToggle> target;
    std::vector<Ref<RilletTools::MonoToggle>> extraTargets;
    Mode mode = Mode::Active;

private:
    VELMORA_DESCRIBED;
    void Init() override;
    void Fire() override;
};

class SetCharacterFacingDirection : public ContinuityActionNode {
public:
    enum class Direction { Left = 0, Right = 1 };
    std::string characterId;
    Direction direction = Direction::Left;

private:
    VELMORA_DESCRIBED;
    void Fire() override;
};
VELMORA_ENUM(SetCharacterFacingDirection::Direction, Left, Right);

/// Points a starter trigger at another node.
class SetDialogueTarget : public ContinuityActionNode {
public:
    Ref<DialogueStarterTrigger> trigger;
    std::string id;

private:
    VELMORA_DESCRIBED;
    void Fire() override;
};

class ToggleSceneObjectAction : public ContinuityActionNode {
public:
    using Mode = ContinuityToggleMode;
    Ref<SceneObject> target;
    std::vector<Ref<SceneObject>> extraTargets;
    Mode mode = Mode::Active;

private:
    VELMORA_DESCRIBED;
    void Init() override;
    void Fire() override;
};

class WarpCharacterAction : public ContinuityActionNode {
public:
    std::string characterId;
    std::string waypointId;
    bool applyZPosition = false;

private:
    VELMORA_DESCRIBED;
    void Fire() override;
};

} // namespace Velmora::Common

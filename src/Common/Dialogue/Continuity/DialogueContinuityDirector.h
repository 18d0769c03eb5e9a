#pragma once

#include "Basics/TrackedVariable.h"
#include "Common/Dialogue/Continuity/DialogueContinuityGraph.h"

#include <memory>
#include <vector>

namespace Velmora::Common {

class DialogueContinuityDirector;
class DialogueManager;
class QuestAsset;
class QuestRunner;

/// One path of story steps and where it stands: the index of the step it waits at, which only moves forward, and
/// equals the step count once every step has passed.
class ContinuityPath {
public:
    ContinuityPath(DialogueContinuityDirector& owner, DialogueContinuityStartNode& pathNode,
                   std::vector<ContinuityStepNodeBase*> steps);

    void Refresh();
    /// The index that the conditions give now.
    int GetNextStepId() const;
    int NextStepIndex() const { return nextStepIndexVar; }
    DialogueContinuityDirector& Owner() const { return *owner; }

private:
    void OnStepRefresh(int previous, int next);

    DialogueContinuityDirector* owner;
    DialogueContinuityStartNode* pathNode;
    std::vector<ContinuityStepNodeBase*> steps;
    Basics::TrackedVariable<int> nextStepIndexVar;
};

/// Sets the scene from the story's progress: when the scene starts, and (refreshing) after every chat and every
/// change of a quest that its graph names, every path's step is worked out again and the actions of any advance run.
/// It needs a quest context on its object.
class DialogueContinuityDirector : public SceneGraph<DialogueContinuityGraph> {
public:
    enum class Mode { StartOnly = 0, StartAndRefresh = 1 };

    Mode mode = Mode::StartAndRefresh;

    /// Runs passes until none was asked for during the last one.
    void Refresh();
    /// A pass now, or one more after the pass under way.
    void OnRefreshCondition();
    QuestRunner* GetQuestRunner() const { return questRunner; }
    const std::vector<std::unique_ptr<ContinuityPath>>& Paths() const { return paths; }

private:
    VELMORA_DESCRIBED;

    void Start() override;
    void OnDestroy() override;
    void TrackQuests();

    bool initialized = false;
    std::vector<std::unique_ptr<ContinuityPath>> paths;
    QuestRunner* questRunner = nullptr;
    std::vector<const QuestAsset*> trackedQuests;
    bool refreshLocked = false;
    bool refreshTriggered = false;
};
VELMORA_ENUM(DialogueContinuityDirector::Mode, StartOnly, StartAndRefresh);

} // namespace Velmora::Common

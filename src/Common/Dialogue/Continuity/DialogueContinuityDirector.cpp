/*
 * Works out how far each story path of a scene has come and runs the step actions that go with it.
 * Start turns the graph into paths, subscribes to finished chats and quest changes if the mode
 * asks for it, and makes the first pass. Each pass lets every path compare its conditions with its
 * stored index, and a higher index fires the actions. Those actions can themselves cause
 * notifications, so two flags shared by Refresh and OnRefreshCondition turn these into a further
 * pass instead of a nested one.
 */
#include "Common/Dialogue/Continuity/DialogueContinuityDirector.h"

#include "Common/Dialogue/DialogueManager.h"
#include "Common/Quests/QuestAsset.h"
#include "Common/Quests/QuestRunner.h"
#include "Common/Quests/QuestSceneComponents.h"
#include "Engine/Content/Type.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/SceneObject.h"

#include <algorithm>

namespace Velmora::Common {

// Paths.

ContinuityPath::ContinuityPath(DialogueContinuityDirector& owner, DialogueContinuityStartNode& pathNode,
                               std::vector<ContinuityStepNodeBase*> steps)
    : owner(&owner), pathNode(&pathNode), steps(std::move(steps)),
      nextStepIndexVar(-1, {&owner, [this](int previous, int next) { OnStepRefresh(previous, next); }}) {}

// With conditions holding as yes, no, yes, a path without skips stops at the first failure and
// gives 1, while one with skips gives 3. A path without steps gives 0 either way.
int ContinuityPath::GetNextStepId() const {
    const int count = static_cast<int>(steps.size());
    if (!pathNode->AllowSkips()) {
        for (int i = 0; i < count; ++i)
            if (!steps[static_cast<std::size_t>(i)]->VerifyCondition(*this))
                return i;
        return count;
    }
    // The scan can't stop early, since a later step may still hold: no, yes, no gives 2.
    int next = 0;
    for (int i = 0; i < count; ++i)
        if (steps[static_cast<std::size_t>(i)]->VerifyCondition(*this))
            next = i + 1;
    return next;
}

// The maximum keeps a condition that stops holding from moving the path back. The stored index
// starts at -1, below any result, so the first refresh counts as an advance even when no step has
// passed.
void ContinuityPath::Refresh() {
    nextStepIndexVar = std::max(nextStepIndexVar.Value(), GetNextStepId());
}

// Going from 1 to 3 in a path of four steps runs the continue actions of steps 0, 1 and 2, then
// the stop actions of step 3. The stop actions of the skipped step 2 don't run.
void ContinuityPath::OnStepRefresh(int, int next) {
    // The continue actions of the steps passed before run again on every advance, so that each advance leaves the
    // scene as the whole story so far asks.
    for (int i = 0; i < next; ++i)
        steps[static_cast<std::size_t>(i)]->FireCleanup();
    // The stop actions come last so that they can override what the passed steps did. At the end
    // of the path no step is waiting.
    if (next < static_cast<int>(steps.size()))
        steps[static_cast<std::size_t>(next)]->FireSetup();
}

// The director.

void DialogueContinuityDirector::Start() {
    initialized = true;
    // Must come before TrackQuests, which registers no listener without a runner, and before the
    // first pass, whose quest conditions ask for it.
    if (const Ref<QuestContextBase> context = GetObject().GetComponent<QuestContextBase>())
        questRunner = &context->GetQuestRunner();
    if (mode == Mode::StartAndRefresh) {
        DialogueManager::Instance()->ChatFinished.Subscribe(this, &DialogueContinuityDirector::OnRefreshCondition);
        TrackQuests();
    }
    // Each path is allocated on its own because its index callback captures its address, which
    // must not change when the vector grows. The steps themselves stay owned by the graph.
    paths.clear();
    for (auto& [start, steps] : graph.GetStepPaths())
        paths.push_back(std::make_unique<ContinuityPath>(*this, *start, std::move(steps)));
    Refresh();
    Log::Info("Start Called on {} ({})", ShortTypeName(typeid(*this)), GetObject().Name());
}

// Asks for the quest source interface rather than a step type, so any node that offers a quest is
// followed. Each quest is listed once, however many nodes name it, which pairs one registration
// with one removal in OnDestroy.
void DialogueContinuityDirector::TrackQuests() {
    trackedQuests.clear();
    for (const auto& node : graph.Nodes())
        if (const auto* source = dynamic_cast<const ISource<const QuestAsset*>*>(node.get()))
            if (const QuestAsset* quest = source->value();
                quest && std::ranges::find(trackedQuests, quest) == trackedQuests.end())
                trackedQuests.push_back(quest);
    if (!questRunner)
        return;
    for (const QuestAsset* quest : trackedQuests)
        questRunner->RegisterRefreshListener(*quest, {this, &DialogueContinuityDirector::OnRefreshCondition});
}

// Undoes just what Start set up: in StartOnly mode, or if Start never ran, there is nothing to
// remove.
void DialogueContinuityDirector::OnDestroy() {
    if (mode != Mode::StartAndRefresh || !initialized)
        return;
    if (DialogueManager::HasInstance())
        DialogueManager::Instance()->ChatFinished.UnsubscribeAll(this);
    if (questRunner)
        for (const QuestAsset* quest : trackedQuests)
            questRunner->DeregisterRefreshListener(*quest, {this, &DialogueContinuityDirector::OnRefreshCondition});
}

// The request flag is cleared before the paths run, so a request made during the pass survives to
// its end. If an action of the second path changes a quest that the first path waits for, the
// first path catches up in the next pass.
void DialogueContinuityDirector::Refresh() {
    bool again = true;
    while (again) {
        refreshLocked = true;
        refreshTriggered = false;
        for (const std::unique_ptr<ContinuityPath>& path : paths)
            path->Refresh();
        again = refreshTriggered;
        refreshLocked = false;
    }
}

// During a pass this only leaves a note, so the loop over the paths is never re-entered from one
// of its own actions.
void DialogueContinuityDirector::OnRefreshCondition() {
    if (refreshLocked)
        refreshTriggered = true;
    else
        Refresh();
}

} // namespace Velmora::Common

namespace Velmora {
using Common::DialogueContinuityDirector;

// Only the authored settings are described; the paths, tracked quests and flags are run state that
// Start and the passes build.
VELMORA_TYPE(DialogueContinuityDirector, MonoBehaviour) {
    type.Field("graph", &DialogueContinuityDirector::graph);
    type.Field("mode", &DialogueContinuityDirector::mode);
}
} // namespace Velmora

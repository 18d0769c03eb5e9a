/*
 * Picks one child of a composite by score and runs it to its end. Starting asks the providers for
 * their scores, keeps the winner's index in chosenIndex_ and starts that child; the child's report
 * then ends the selector with the same result. Stopping goes through the running child, so its
 * report ends the selector here too.
 */
#include "VelmoraGame/EnemyLogic/Attacks/BTNodes/ScoreSelectNode.h"

#include "Engine/Core/Errors.h"
#include "Engine/Core/Log.h"
#include "VelmoraGame/EnemyLogic/Attacks/BTNodes/ScoreProviders.h"

#include <fmt/format.h>

namespace Velmora::Game {
namespace {

std::vector<std::shared_ptr<IScoreProvider>> Wrap(std::vector<std::function<float()>> funcs) {
    std::vector<std::shared_ptr<IScoreProvider>> providers;
    for (auto& func : funcs)
        providers.push_back(std::make_shared<FuncScoreProvider>(std::move(func)));
    return providers;
}

} // namespace

ScoreSelectNode::ScoreSelectNode(std::vector<std::function<float()>> funcs, Nodes children, float scoreRequirement)
    : ScoreSelectNode(Wrap(std::move(funcs)), std::move(children), scoreRequirement) {}

ScoreSelectNode::ScoreSelectNode(std::vector<std::shared_ptr<IScoreProvider>> funcs, Nodes children,
                                 float scoreRequirement)
    : Composite("Score Selector", std::move(children)), funcs_(std::move(funcs)), scoreRequirement_(scoreRequirement) {
    // Reads the members, since both parameters have been moved from by now. A mismatch must be
    // refused here because DoStart uses a score's index to pick the child.
    if (funcs_.size() != Children().size())
        throw ArgumentError("{} needs one score per child: {} scores for {} children", Name(), funcs_.size(),
                            Children().size());
}

std::string ScoreSelectNode::LogName() const {
    return fmt::format("{}[{}]", Name(), chosenIndex_);
}

void ScoreSelectNode::DoStart() {
    Log::Info("ATTACK SELECTION");
    std::vector<float> scores;
    std::string folded;
    for (const auto& func : funcs_) {
        scores.push_back(func->GetScore());
        folded = fmt::format("{}, {}", folded, scores.back());
    }
    Log::Info("SCORES ({})", folded);
    // The requirement serves as the first score to reach, so one pass both filters and finds the
    // maximum. With 0 required, scores -1, 2, 2 give index 2, while -1 alone leaves the index at
    // -1.
    float best = scoreRequirement_;
    int index = -1;
    for (std::size_t i = 0; i < scores.size(); ++i) {
        if (scores[i] >= best) {
            index = static_cast<int>(i);
            best = scores[i];
        }
    }
    chosenIndex_ = index;
    Log::Info("CHOSEN INDEX {}", chosenIndex_);
    if (chosenIndex_ < 0)
        Stopped(false);
    else
        Children()[static_cast<std::size_t>(chosenIndex_)]->Start();
}

// Without a running child no report would come back, so the selector must end itself.
void ScoreSelectNode::DoStop() {
    if (NamesChild())
        Children()[static_cast<std::size_t>(chosenIndex_)]->Stop();
    else
        Stopped(false);
}

void ScoreSelectNode::DoChildStopped(Node&, bool success) {
    Stopped(success);
}

// The bounds are tested first because the index may lie outside the children: -1 when nothing
// qualified, or their count as set by StopLowerPriorityChildrenForChild.
bool ScoreSelectNode::NamesChild() const {
    return chosenIndex_ >= 0 && static_cast<std::size_t>(chosenIndex_) < Children().size() &&
           Children()[static_cast<std::size_t>(chosenIndex_)]->IsRunning();
}

void ScoreSelectNode::StopLowerPriorityChildrenForChild(Node& child, bool immediateRestart) {
    const int requester = IndexOf(child);
    if (requester < 0)
        throw ArgumentError("{} is no child of {}", child.Name(), Name());
    for (std::size_t i = static_cast<std::size_t>(requester) + 1; i < Children().size(); ++i) {
        if (Children()[i]->GetState() != State::Active)
            continue;
        chosenIndex_ = immediateRestart ? requester - 1 : static_cast<int>(Children().size());
        // Restarts nothing: the stopped child's report ends this selector with its result.
        Children()[i]->Stop();
        return;
    }
}

} // namespace Velmora::Game

#pragma once

#include "Engine/BehaviourTrees/Node.h"

#include <functional>
#include <memory>
#include <vector>

namespace Velmora::Game {

class IScoreProvider;

/// "Score Selector": asks every child's score once when it starts and runs the best child whose score reaches the
/// requirement; on equal scores the later child wins. With none good enough it fails at once.
class ScoreSelectNode : public Composite {
public:
    ScoreSelectNode(std::vector<std::function<float()>> funcs, Nodes children, float scoreRequirement);
    ScoreSelectNode(std::vector<std::shared_ptr<IScoreProvider>> funcs, Nodes children, float scoreRequirement);

    /// -1 before the first choice and when nothing qualified.
    int ChosenIndex() const { return chosenIndex_; }
    /// "Score Selector[2]".
    std::string LogName() const override;

    void StopLowerPriorityChildrenForChild(Node& child, bool immediateRestart) override;

protected:
    void DoStart() override;
    void DoStop() override;
    void DoChildStopped(Node& child, bool success) override;

private:
    bool NamesChild() const;

    int chosenIndex_ = -1;
    std::vector<std::shared_ptr<IScoreProvider>> funcs_;
    float scoreRequirement_;
};

} // namespace Velmora::Game

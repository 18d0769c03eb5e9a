#include "VelmoraGame/EnemyLogic/Attacks/BTNodes/ScoreSelectNode.h"

#include "Engine/BehaviourTrees/BehaviourTrees.h"
#include "Support/GameTest.h"
#include "VelmoraGame/EnemyLogic/Attacks/BTNodes/ScoreProviders.h"

namespace Velmora {
namespace {

using Game::ScoreSelectNode;

/// Runs until stopped, then reports `resultWhenStopped`.
class Hold : public Task {
public:
    // Keeps a reference to the log, so the vector has to outlive the task.
    Hold(std::string name, std::vector<std::string>& log, bool resultWhenStopped = true)
        : Task(std::move(name)), log_(log), resultWhenStopped_(resultWhenStopped) {}

protected:
    void DoStart() override { log_.push_back(Name()); }
    // A stopped task has to report its end through Stopped, and the value passed here is what the
    // selector hands on as its own result.
    void DoStop() override { Stopped(resultWhenStopped_); }

private:
    std::vector<std::string>& log_;
    bool resultWhenStopped_;
};

class ScoreSelectNodeTest : public GameTest {
protected:
    // Builds one child per score and names it by its index, so an entry in the log can be compared
    // directly with ChosenIndex.
    std::shared_ptr<ScoreSelectNode> Selector(std::vector<float> scores, float requirement = 0) {
        std::vector<std::function<float()>> funcs;
        Nodes children;
        for (std::size_t i = 0; i < scores.size(); ++i) {
            funcs.push_back([score = scores[i]] { return score; });
            children.push_back(std::make_shared<Hold>(std::to_string(i), started));
        }
        return std::make_shared<ScoreSelectNode>(std::move(funcs), std::move(children), requirement);
    }
    std::shared_ptr<Root> Run(std::shared_ptr<Node> main) {
        auto root = std::make_shared<Root>(nullptr, clock, std::move(main));
        // Subscribed before Start, because a selector with no qualifying child finishes during
        // Start and its result would otherwise be missed.
        root->Finished.Subscribe(owner, [this](bool success) { results.push_back(success); });
        root->Start();
        return root;
    }
    Clock clock;
    std::vector<std::string> started;
    std::vector<bool> results;
};

TEST_F(ScoreSelectNodeTest, RunsTheBestChildThatReachesTheRequirementAndTheLaterOneOnATie) {
    struct Case {
        std::vector<float> scores;
        float requirement;
        int chosen;
    };
    const Case cases[] = {
        {{0.2f, 0.9f, 0.5f}, 0, 1},
        {{0.7f, 0.7f}, 0, 1}, // equal scores go to the later child
        {{-1, 0}, 0, 1},      // a score equal to the requirement qualifies
        {{-1, -1}, 0, -1},    // nothing qualifies
        {{Infinity, 5}, 0, 0},
        {{3, 2}, 4, -1},
    };
    for (const Case& c : cases) {
        // The fixture's log is shared by all cases, so entries of the previous case have to go
        // first.
        started.clear();
        auto selector = Selector(c.scores, c.requirement);
        auto root = Run(selector);
        EXPECT_EQ(selector->ChosenIndex(), c.chosen);
        EXPECT_EQ(started, c.chosen < 0 ? std::vector<std::string>{} : std::vector{std::to_string(c.chosen)});
        root->Stop();
    }
}

TEST_F(ScoreSelectNodeTest, FailsAtOnceWhenNothingQualifiesAndLogsTheSelection) {
    auto selector = Selector({-1, -1});
    Run(selector);
    EXPECT_EQ(results, std::vector{false});
    EXPECT_EQ(Logged("ATTACK SELECTION"), 1);
    // Each score is written with a separator in front of it, which explains the leading comma.
    EXPECT_EQ(Logged("SCORES (, -1, -1)"), 1);
    EXPECT_EQ(Logged("CHOSEN INDEX -1"), 1);
    EXPECT_EQ(selector->LogName(), "Score Selector[-1]");
}

TEST_F(ScoreSelectNodeTest, EndsWithTheChosenChildsResultAndStopsOnlyThatChild) {
    auto selector = Selector({1, 2});
    auto root = Run(selector);
    root->Stop();
    // The held child reports success when stopped, and so does the selector.
    EXPECT_EQ(results, std::vector{true});
    EXPECT_EQ(started, std::vector<std::string>{"1"});
}

TEST_F(ScoreSelectNodeTest, AStopRequestFromAHigherChildStopsTheRunningLaterChildWithoutRestarting) {
    auto selector = Selector({0, 1});
    auto root = Run(selector);
    // Child 0 stands before the running child 1, so the request stops child 1. That child reports
    // success, the selector ends with it, and the log still holds a single start.
    selector->StopLowerPriorityChildrenForChild(*selector->Children()[0], true);
    EXPECT_EQ(selector->ChosenIndex(), -1);
    EXPECT_EQ(results, std::vector{true});
    EXPECT_EQ(started, std::vector<std::string>{"1"});
}

TEST(ScoreProviderTest, SumsTheScoresOfItsChildren) {
    using namespace Game;
    SumScoreProvider sum({std::make_shared<FuncScoreProvider>([] { return 2.0f; }),
                          std::make_shared<FuncScoreProvider>([] { return -0.5f; })});
    EXPECT_FLOAT_EQ(sum.GetScore(), 1.5f);
    // Without children the sum stays at 0.
    EXPECT_FLOAT_EQ(SumScoreProvider({}).GetScore(), 0);
}

} // namespace
} // namespace Velmora

/*
 * Checks command graphs: nodes authored in JSON are turned into a tree of commands, which is then
 * run. Generating and running are separate steps, and the probe nodes leave a mark in each, so
 * tests can compare the order of both. Generation begins at the starting node and takes a
 * component as context, on which routines run and whose object supplies parts such as the
 * Animator. Timed nodes are checked by advancing the clock to just before and just after their
 * expected end.
 */
#include "Support/GameTest.h"

#include "Common/CommandGraphs/CommandGraph.h"
#include "Engine/Animation/AnimationClip.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Animation/AnimatorController.h"
#include "Engine/Content/Type.h"
#include "Engine/Core/Time.h"

namespace Velmora {

using namespace Common;
using RilletTools::Command;
using RilletTools::CommandPtr;

namespace {
// What the probe nodes did, in order.
std::vector<std::string>& Marks() {
    // The tests rely on finding this list empty when they start; where it is cleared, that is to
    // separate building from running.
    static EngineLocal<std::vector<std::string>> marks;
    return *marks;
}
} // namespace

class ProbeMarkNode : public CommandNodeBase {
public:
    std::string mark;

    CommandPtr GenerateCommand(Ref<MonoBehaviour>) const override {
        Marks().push_back("built " + mark);
        // The action captures a copy of the text, so running it doesn't read the node's field.
        return Command::FromInstantAction({this, [mark = mark] { Marks().push_back(mark); }});
    }
};

class ProbeStepsNode : public RoutineCommandNodeBase {
protected:
    // The name is read when the routine is built, before its first step runs.
    Routine BuildRoutine(Ref<MonoBehaviour> context) const override { return Steps(context->Name()); }

private:
    // Static and taking its text by value: the coroutine keeps its own copy across the wait and
    // depends neither on the node nor on a reference that may have ended.
    static Routine Steps(std::string name) {
        Marks().push_back("first step on " + name);
        co_await NextFrame();
        Marks().push_back("second step");
    }
};

class ProbeRunner : public MonoBehaviour {};

// Ties the JSON key to the member. The type name given here is the one the graphs use in their
// "type" entries.
VELMORA_TYPE(ProbeMarkNode, CommandNodeBase) {
    type.Field("mark", &ProbeMarkNode::mark);
}
VELMORA_TYPE(ProbeStepsNode, RoutineCommandNodeBase) {}
VELMORA_TYPE(ProbeRunner, MonoBehaviour) {}

namespace {

class CommandGraphTest : public GameTest {
protected:
    // Takes the inside of the "nodes" object. The running number gives each graph its own path, so
    // one test can make several.
    const CommandGraph& Graph(const std::string& nodes) {
        return *AddAsset<CommandGraph>("graphs/commands-" + std::to_string(++graphs_),
                                       R"({"type": "CommandGraph", "nodes": {)" + nodes + "}}");
    }

    // The default context, whose object bears the name ProbeRunner that shows up in the marks.
    Ref<MonoBehaviour> runner = Make<ProbeRunner>();

private:
    int graphs_ = 0;
};

TEST_F(CommandGraphTest, BranchesRunLeftToRightAndAreBuiltBeforeAnythingRuns) {
    const auto& graph = Graph(R"(
        "start": {"type": "CommandGraphStartingNode", "startNode": "seq"},
        "seq":   {"type": "SequenceNode", "commands": ["c", "a", "b", "tie"]},
        "c":     {"type": "ProbeMarkNode", "position": [300, 0], "mark": "c"},
        "a":     {"type": "ProbeMarkNode", "position": [100, 0], "mark": "a"},
        "b":     {"type": "ProbeMarkNode", "position": [200, 0], "mark": "b"},
        "tie":   {"type": "ProbeMarkNode", "position": [100, 50], "mark": "tie"})");
    const CommandPtr command = graph.GenerateCommand(runner);
    EXPECT_EQ(Marks(), (std::vector<std::string>{"built a", "built tie", "built b", "built c"}));
    // Drops the build marks, so the next comparison covers the run alone.
    Marks().clear();
    command->Run();
    EXPECT_EQ(Marks(), (std::vector<std::string>{"a", "tie", "b", "c"}));
    EXPECT_TRUE(command->HasFinished());

    // Each generation is a fresh tree.
    EXPECT_NE(graph.GenerateCommand(runner), command);
}

TEST_F(CommandGraphTest, AStartWithSeveralBranchesReturnsTheLeftmost) {
    const auto& graph = Graph(R"(
        "start": {"type": "CommandGraphStartingNode", "startNode": ["right", "left"]},
        "right": {"type": "ProbeMarkNode", "position": [50, 0], "mark": "right"},
        "left":  {"type": "ProbeMarkNode", "position": [-50, 0], "mark": "left"})");
    graph.GenerateCommand(runner)->Run();
    // Both branches are built, from x -50 to x 50, but the command returned is the leftmost one,
    // so "right" leaves no mark of running.
    EXPECT_EQ(Marks(), (std::vector<std::string>{"built left", "built right", "left"}));
}

TEST_F(CommandGraphTest, AWaitNodeWaitsScaledSeconds) {
    const auto& graph = Graph(R"(
        "start": {"type": "CommandGraphStartingNode", "startNode": "wait"},
        "wait":  {"type": "WaitNode"})");
    const CommandPtr command = graph.GenerateCommand(runner);
    command->Run();
    // The node waits 1 second by default. After 0.9 it is pending, a second at scale 0 adds
    // nothing, and another 0.2 at scale 1 makes 1.1.
    Advance(0.9);
    EXPECT_FALSE(command->HasFinished());
    Time::SetScale(0);
    Advance(1);
    EXPECT_FALSE(command->HasFinished());
    Time::SetScale(1);
    Advance(0.2);
    EXPECT_TRUE(command->HasFinished());
}

TEST_F(CommandGraphTest, AnEmptyParallelFinishesAndRoutinesRunOnTheContext) {
    const auto& graph = Graph(R"(
        "start": {"type": "CommandGraphStartingNode", "startNode": "both"},
        "both":  {"type": "ParallelNode", "commands": ["none", "steps"]},
        "none":  {"type": "ParallelNode"},
        "steps": {"type": "ProbeStepsNode"})");
    const CommandPtr command = graph.GenerateCommand(runner);
    command->Run();
    // The routine runs up to its first wait inside Run itself. The empty parallel beside it has
    // nothing to wait for, so the outer one is held up by the routine alone.
    EXPECT_EQ(Marks(), std::vector<std::string>{"first step on ProbeRunner"});
    EXPECT_FALSE(command->HasFinished());
    Step(2);
    EXPECT_TRUE(command->HasFinished());
}

TEST_F(CommandGraphTest, AnAnimateNodeWaitsAFrameAndThenItsClipAtTheStatesSpeed) {
    AddAsset<AnimationClip>("anims/bow", R"({"type": "AnimationClip", "length": 2})");
    AddAsset<AnimatorController>("anims/greeter", R"({"type": "AnimatorController",
        "layers": [{"states": [{"name": "idle"}, {"name": "bow", "clip": "anims/bow", "speed": 2}]}]})");
    const Ref<ProbeRunner> greeter = Spawn<ProbeRunner>(R"({"name": "Greeter", "components": {
        "ProbeRunner": {}, "Animator": {"controller": "anims/greeter"}}})");
    const auto& graph = Graph(R"(
        "start": {"type": "CommandGraphStartingNode", "startNode": "bow"},
        "bow":   {"type": "AnimateNode", "id": "bow"})");
    Step();
    const CommandPtr command = graph.GenerateCommand(greeter);
    command->Run();
    Step();
    EXPECT_EQ(greeter->GetComponent<Animator>()->CurrentState().name, "bow");
    // A clip of 2 seconds at speed 2 takes 1 second. Waiting for the bare clip length would leave
    // the command unfinished at the last check.
    Advance(0.95);
    EXPECT_FALSE(command->HasFinished());
    Advance(0.1);
    EXPECT_TRUE(command->HasFinished());
}

TEST_F(CommandGraphTest, AnAnimateNodeWithoutAnimatorFailsWhenRun) {
    const auto& graph = Graph(R"(
        "start": {"type": "CommandGraphStartingNode", "startNode": "bow"},
        "bow":   {"type": "AnimateNode", "id": "bow"})");
    // The default context is a bare ProbeRunner with no Animator on its object.
    EXPECT_THROW(graph.GenerateCommand(runner)->Run(), MissingObjectError);
}

TEST_F(CommandGraphTest, MissingStartsFailWhenGenerated) {
    // Having no starting node and having one that leads nowhere fail with the same error.
    EXPECT_THROW(Graph(R"("wait": {"type": "WaitNode"})").GenerateCommand(runner), InvalidOperationError);
    EXPECT_THROW(Graph(R"("start": {"type": "CommandGraphStartingNode"})").GenerateCommand(runner),
                 InvalidOperationError);
    // A command graph offers no context to nodes that ask for one.
    const auto& graph = Graph(R"("wait": {"type": "WaitNode"})");
    EXPECT_THROW(CommandNodeBase::NodeRoutineCommand(*graph.FindNode("wait"), Routine()), InvalidCastError);
}

TEST_F(CommandGraphTest, ARunnerRunsItsOwnGraphWithItselfAsContext) {
    // The graph is written inside the component instead of being an asset. The mark "on Trap"
    // shows that the runner passes itself as the context.
    const Ref<CommandGraphRunner> graphRunner = Spawn<CommandGraphRunner>(R"({"name": "Trap", "components": {
        "CommandGraphRunner": {"graph": {"nodes": {
            "start": {"type": "CommandGraphStartingNode", "startNode": "steps"},
            "steps": {"type": "ProbeStepsNode"}}}}}})");
    bool finished = false;
    // The callback must not have fired yet when Run returns, because the routine is still in its
    // wait; it comes once the second step is done.
    graphRunner->Run({&owner, [&] { finished = true; }});
    EXPECT_EQ(Marks(), std::vector<std::string>{"first step on Trap"});
    Step(2);
    EXPECT_TRUE(finished);
}

} // namespace
} // namespace Velmora

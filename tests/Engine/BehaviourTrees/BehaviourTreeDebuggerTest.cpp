/*
 * Gives a debugger a small tree and compares the text it describes it with, one line per node,
 * indented two spaces a level. With no tree, or one that is gone, the text is empty.
 */
#include "Engine/BehaviourTrees/BehaviourTreeDebugger.h"

#include "Engine/BehaviourTrees/BehaviourTrees.h"
#include "Support/GameTest.h"

namespace Velmora {
namespace {

using BehaviourTreeDebuggerTest = GameTest;

TEST_F(BehaviourTreeDebuggerTest, ShowsTheNodesOfTheTreeWithTheirStatesWhileTheTreeLives) {
    const Ref<BehaviourTreeDebugger> debugger = Make<BehaviourTreeDebugger>();
    EXPECT_EQ(debugger->Describe(), "");
    Clock clock;
    auto tree = std::make_shared<Root>(
        std::make_shared<Blackboard>(), clock,
        std::make_shared<Sequence>(Nodes{std::make_shared<Wait>(1.0f), std::make_shared<Wait>(1.0f)}));
    debugger->SetTree(tree);
    tree->Start();
    EXPECT_EQ(debugger->Describe(), "Root (active)\n  Sequence (active)\n    Wait (active)\n    Wait (inactive)\n");
    tree->Stop();
    // This drops the test's only reference, so Tree() turns empty below only if the debugger holds
    // the tree weakly.
    tree.reset();
    EXPECT_FALSE(debugger->Tree()) << "it does not keep a tree alive";
    EXPECT_EQ(debugger->Describe(), "");
}

} // namespace
} // namespace Velmora

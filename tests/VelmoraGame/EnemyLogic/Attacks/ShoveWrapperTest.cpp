/*
 * Checks when a shove takes the place of a regular attack. The wrapper tests build a tree over two
 * branches that write to a shared log, so the order of entries shows which branch ran and which
 * was ended. Dashing the player is what makes the shove condition hold; doing so before or after
 * the tree starts, or once the swing is marked as running, gives the different outcomes. The last
 * fixture runs a shove action from a real attack graph and watches the push, the follow-up cut and
 * the finish.
 */
#include "Engine/BehaviourTrees/BehaviourTrees.h"
#include "VelmoraGame/EnemyLogic/Attacks/AttackBlackboardKeys.h"
#include "VelmoraGame/EnemyLogic/Attacks/EnemyAttackGraph.h"
#include "VelmoraGame/EnemyLogic/Attacks/EnemyAttackGraphUtils.h"
#include "VelmoraGame/EnemyLogic/EnemyCoreTest.h"
#include "VelmoraGame/PlayerLogic/PlayerController.h"
#include "VelmoraGame/PlayerLogic/States/PlayerDashState.h"

namespace Velmora::Game {
namespace {

/// The shove wrapper over two held branches that log their start and their end, with a player close enough to shove.
class ShoveWrapperTest : public EnemyCoreTest {
protected:
    void SetUp() override {
        EnemyCoreTest::SetUp();
        // The player stands at the origin, so the distance of 1 lies within the trigger range of
        // 1.5 without either of them moving.
        SpawnEnemy({.config = R"("shoveTriggerRange": 1.5)", .position = {1, 0}});
    }
    std::shared_ptr<Node> Branch(std::string name) {
        // The wait of 100 seconds outlasts these tests, so an "ended" entry means the branch was
        // cut off and did not run out.
        return std::make_shared<Observer>([this, name] { log.push_back(name); },
                                          [this, name](bool) { log.push_back(name + " ended"); },
                                          std::make_shared<Wait>(100.0f));
    }
    void Run() {
        root = std::make_shared<Root>(Impl().Blackboard, Clock::Shared(),
                                      EnemyAttackGraphUtils::WrapWithShove(Impl(), Branch("regular"), Branch("shove")));
        root->Start();
    }
    void DashThePlayer() {
        // Closeness alone does not trigger the shove: the regular branch starts first in the tests
        // that dash only after Run.
        player->Impl().ActionState()->ExitTo(std::make_shared<PlayerDashState>(Vec2(1, 0), DashConfigs{}));
    }

    std::shared_ptr<Root> root;
    std::vector<std::string> log;
};

TEST_F(ShoveWrapperTest, TheRegularAttackGivesWayToTheShoveTheMomentThePlayerCanBeShoved) {
    Run();
    EXPECT_EQ(log, std::vector<std::string>{"regular"});
    DashThePlayer();
    ASSERT_TRUE(Impl().HasShoveCondition());
    Step();
    EXPECT_EQ(log, (std::vector<std::string>{"regular", "regular ended", "shove"}));
    EXPECT_FALSE(Impl().IsAnimationLocked);
}

TEST_F(ShoveWrapperTest, OnceTheSwingRunsTheAttackNoLongerTurnsIntoAShove) {
    Run();
    // Set by hand, this key stands for a swing under way; the shove condition still holds below,
    // so the key alone keeps the regular branch running.
    Board().Set(AttackKeys::IsRunningAttack, true);
    DashThePlayer();
    ASSERT_TRUE(Impl().HasShoveCondition());
    Step(3);
    EXPECT_EQ(log, std::vector<std::string>{"regular"});
}

/// The same room, with an enemy kind whose shove is followed by the swordsman's short cut.
class ShoveActionTest : public ShoveWrapperTest {
protected:
    void SetUp() override {
        // Skips ShoveWrapperTest::SetUp, which would spawn an enemy without the shove graph first.
        EnemyCoreTest::SetUp();
        SpawnEnemy({.config = R"("shoveTriggerRange": 1.5, "shoveAttackGraph": "enemies/swordsman/attacks/shove")",
                    .position = {1, 0}});
    }
};

TEST_F(ShoveActionTest, AShoveActionPushesThePlayerThenRunsTheShoveAttacksHitAndEndsTheAction) {
    auto* graph = AddAsset<EnemyAttackGraph>("attacks/push", R"({"type": "EnemyAttackGraph", "nodes": {
        "start": {"type": "AttackAssetStartingNode", "first": ["push"]},
        "push":  {"type": "ShoveActionNode"}}})");
    // Bound as a reference to the live counter; a plain int would stay at the 0 it held here.
    const int& cuts = CountTrigger("slash-on");
    root = graph->GenerateBehaviourTree(Impl());
    root->Start();
    // A marker for the end of the action: it stays true while the cut runs and is cleared by the
    // finish.
    Board().Set(AttackKeys::HasCounterProtection, true);
    Step();
    EXPECT_TRUE(player->IsShoved());
    EXPECT_EQ(cuts, 1) << "the shove attack's cut follows the push";
    EXPECT_TRUE(Board().Get<bool>(AttackKeys::HasCounterProtection)) << "the action has not finished yet";
    Step(60);
    EXPECT_FALSE(Board().Get<bool>(AttackKeys::HasCounterProtection)) << "the finish action ran after the cut";
    EXPECT_TRUE(root->IsRunning());
}

TEST_F(ShoveWrapperTest, APlayerAlreadyShovableAtTheStartIsShovedAtOnce) {
    DashThePlayer();
    Run();
    EXPECT_EQ(log, std::vector<std::string>{"shove"});
}

} // namespace
} // namespace Velmora::Game

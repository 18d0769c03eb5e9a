/*
 * Runs the legacy tasks for preparation, hit and recovery on the test enemy and measures how long
 * each takes, what it leaves on the blackboard and how it reports. Hit writes a node into a graph
 * of its own, RunTask puts a task built from it under a root, and TaskFrames steps until the task
 * ends. The tasks share the blackboard: preparation sets the direction, IsRunningAttack is on
 * during the hit, and recovery clears it. Further tests run all three through a whole attack tree
 * and copy hit data from assets onto a node.
 */
#include "VelmoraGame/EnemyLogic/Attacks/_Legacy/BTNodes/LegacyAttackTasks.h"
#include "Common/Timers/LocalFreezeFrame.h"
#include "Engine/Rendering/ParticleSystem.h"
#include "VelmoraGame/Combat/Projectiles/ProjectileBase.h"
#include "VelmoraGame/EnemyLogic/Attacks/EnemyAttackBTNodes.h"
#include "VelmoraGame/EnemyLogic/Attacks/EnemyAttackGraph.h"
#include "VelmoraGame/EnemyLogic/Attacks/_Legacy/NodeBased/LegacyHitNode.h"
#include "VelmoraGame/EnemyLogic/Attacks/_Legacy/SingleAsset/AttackAssets.h"
#include "VelmoraGame/EnemyLogic/Projectiles/EnemyAttackProjectile.h"
#include "VelmoraGame/EnemyLogic/States/EnemyDisabledState.h"

#include "AttackStepTest.h"

namespace Velmora::Game {

/// The test enemy, still at the origin with the player 4 units to its right, and legacy hits of the swordsman's
/// clips written as graph nodes.
class LegacyAttackTasksTest : public AttackStepTest {
protected:
    // The base has to come first, as it creates the enemy used here. The enemy's active state and
    // its seeker's target are then taken away, so that it stands still until a task moves it. The
    // tell is set not to play by itself, so that a playing tell was started by a task.
    void SetUp() override {
        AttackStepTest::SetUp();
        User().CurrentState()->ExitTo(std::make_shared<EnemyDisabledState>());
        Seeker().SetTarget(Ref<SceneObject>());
        tell = Body().GetObject().AddComponent<ParticleSystem>();
        tell->playOnAwake = tell->looping = false;
        tell->Stop(true);
        Body().tellParameters.ps = tell;
    }

    /// A legacy hit with these fields, in a graph of its own.
    const LegacyHitNode& Hit(const std::string& fields) {
        const std::string path = fmt::format("test/legacy-{}", ++hits_);
        // fmt turns doubled braces into single ones. The fields go in as an argument and are not
        // parsed, so braces inside them stay single.
        const auto* graph = AddAsset<EnemyAttackGraph>(path, fmt::format(R"({{"type": "EnemyAttackGraph", "nodes": {{
            "start": {{"type": "AttackAssetStartingNode", "first": ["hit"], "animationsRef": "anims/enemies/swordsman"}},
            "hit": {{"type": "LegacyHitNode"{}}}}}}})",
                                                                         fields.empty() ? "" : ", " + fields));
        return dynamic_cast<const LegacyHitNode&>(*graph->firsHit());
    }
    /// Runs `node` alone on the enemy's blackboard.
    void RunTask(std::shared_ptr<Node> node) {
        task = std::move(node);
        root = std::make_shared<Root>(User().Blackboard, Clock::Shared(), task);
        // Subscribed before Start, so a task that ends at once is counted too. The results add up
        // over the runs of a test, hence the checks on results.back().
        root->Finished.Subscribe(owner, [this](bool success) { results.push_back(success); });
        root->Start();
    }
    // Counts only frames stepped from this call on. The limit makes a task that never ends fail
    // the time check after 600 frames, 10 seconds, instead of hanging the test.
    int TaskFrames(int limit = 600) {
        int frames = 0;
        while (task->IsRunning() && frames < limit) {
            Step();
            ++frames;
        }
        return frames;
    }
    float ClipSeconds(const std::string& id) { return Animations().GetDuration(id); }

    Ref<ParticleSystem> tell;
    std::shared_ptr<Node> task;

private:
    int hits_ = 0;
};

TEST_F(LegacyAttackTasksTest, ThePreparationAimsOnItsFirstTickAtADistanceNearItsDash) {
    struct Case {
        float targetDistance, variation, expected;
    };
    // The target distance is held within dashDistance plus or minus the variation: 10 becomes 3 +
    // 1 = 4, 4 becomes 3.5, 2.5 already lies between 2 and 4 and stays, and without variation the
    // result is 3.
    for (const Case& c : {Case{10, 1, 4}, Case{4, 0.5f, 3.5f}, Case{2.5f, 1, 2.5f}, Case{2.5f, 0, 3}}) {
        SCOPED_TRACE(c.targetDistance);
        player->GetObject().SetPosition(Vec3(c.targetDistance, 0, 0));
        const LegacyHitNode& hit = Hit(fmt::format(R"("dashDistance": 3, "dashDistanceVariation": {})", c.variation));
        EXPECT_FLOAT_EQ(AttackPrepBTNode::AttackDistance(User(), hit), c.expected);
    }
    EXPECT_GT(Logged("Attack distance: 4"), 0);

    player->GetObject().SetPosition(Vec3(0, 4, 0));
    Board().Unset(AttackKeys::AttackDirection);
    RunTask(std::make_shared<AttackPrepBTNode>(User(), Hit(R"("aimTime": 0, "prepTime": 0.5)")));
    EXPECT_FALSE(Board().IsSet(AttackKeys::AttackDirection)) << "nothing before the first tick";
    Step();
    EXPECT_NEAR(glm::distance(Board().Get<Vec2>(AttackKeys::AttackDirection), Vec2(0, 1)), 0, 1e-4f);
    EXPECT_TRUE(task->IsRunning());
    EXPECT_NEAR(TaskFrames() / 60.0, 0.5, 0.05) << "it ends after its preparation time";
    EXPECT_EQ(results, std::vector<bool>{true});
}

TEST_F(LegacyAttackTasksTest, APreparationStoppedByTheTreeCancelsItsTelegraphAndOneThatFinishesLeavesIt) {
    const LegacyHitNode& hit = Hit(R"("prepTime": 0.2, "prepAnimation": "lunge-windup")");
    RunTask(std::make_shared<AttackPrepBTNode>(User(), hit));
    EXPECT_TRUE(tell->IsPlaying());
    EXPECT_FLOAT_EQ(tell->lifetime.x, std::max(0.2f, ClipSeconds("lunge-windup"))) << "as long as the longer";
    StepSeconds(0.05);
    root->Stop();
    EXPECT_FALSE(tell->IsPlaying());
    EXPECT_EQ(results, std::vector<bool>{false});

    RunTask(std::make_shared<AttackPrepBTNode>(User(), hit));
    const int frames = TaskFrames();
    EXPECT_NEAR(frames / 60.0, std::max(0.2f, ClipSeconds("lunge-windup")), 0.05) << "it waits for its clip too";
    EXPECT_TRUE(tell->IsPlaying());
    EXPECT_EQ(results.back(), true);
}

TEST_F(LegacyAttackTasksTest, AHitEndsWithItsDashOrItsAnimation) {
    struct Case {
        std::string fields;
        float boardDistance;
        /// Seconds until it ends.
        float seconds;
        float dashed;
    };
    const float strike = ClipSeconds("lunge-strike");
    // A dash of 3 at speed 10 takes 0.3 seconds and ends the hit. Without a dash the strike clip
    // decides. With waitForHitAnimation the dash of 1 is over after 0.1 seconds, but the hit still
    // waits for the clip.
    const Case cases[] = {
        {R"("dashDistance": 3, "dashSpeed": 10)", 3, 0.3f, 3},
        {R"("dashDistance": 0)", 0, strike, 0},
        {R"("dashDistance": 1, "dashSpeed": 10, "waitForHitAnimation": true)", 1, strike, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fields);
        // Read anew for each case, because the enemy stays where the last dash left it.
        const Vec3 start = EnemyPosition();
        Board().Set(AttackKeys::AttackDirection, Vec2(1, 0));
        Board().Set(AttackKeys::AttackDistance, c.boardDistance);
        RunTask(std::make_shared<AttackHitBTNode>(User(), Hit(R"("hitAnimation": "lunge-strike", )" + c.fields)));
        EXPECT_TRUE(Board().Get<bool>(AttackKeys::IsRunningAttack));
        EXPECT_NEAR(TaskFrames() / 60.0, c.seconds, 0.05);
        EXPECT_EQ(results.back(), true);
        // The seeker lets a dash run to the end of its last frame.
        EXPECT_NEAR(EnemyPosition().x - start.x, c.dashed, 0.2f);
        EXPECT_TRUE(Board().Get<bool>(AttackKeys::IsRunningAttack)) << "the recovery ends the running attack";
    }
}

TEST_F(LegacyAttackTasksTest, AHitStoppedEarlyStillThrowsItsProjectilesAndEndsTheRunningAttack) {
    // throwTime lies late enough that two frames do not reach it, so the three projectiles of the
    // first run come from the stop.
    const std::string volley = R"("hitAnimation": "lunge-strike", "dashDistance": 0, "waitForHitAnimation": true,
        "projectile": {"enabled": true, "throwTime": 0.9, "projectile": "templates/projectiles/dart", "howMany": 3})";
    Board().Set(AttackKeys::AttackDirection, Vec2(0, 1));
    RunTask(std::make_shared<AttackHitBTNode>(User(), Hit(volley)));
    Step(2);
    EXPECT_TRUE(Scenes::FindAll<EnemyAttackProjectile>().empty()) << "not before its moment";
    root->Stop();
    const auto shots = Scenes::FindAll<EnemyAttackProjectile>();
    EXPECT_EQ(shots.size(), 3u);
    // A hit that ends by itself leaves this flag to the recovery; a stopped one clears it itself,
    // as no recovery follows here.
    EXPECT_FALSE(Board().Get<bool>(AttackKeys::IsRunningAttack)) << "a shove must not stay blocked";
    EXPECT_EQ(results, std::vector<bool>{false});

    RunTask(std::make_shared<AttackHitBTNode>(User(), Hit(volley)));
    TaskFrames();
    EXPECT_EQ(Scenes::FindAll<EnemyAttackProjectile>().size(), 6u) << "once at its moment, and never again";
}

TEST_F(LegacyAttackTasksTest, TheRecoveryAlwaysSucceedsAndEndsTheRunningAttack) {
    const LegacyHitNode& hit = Hit(R"("recoverTime": 0.2, "recoverAnimation": "lunge-recover")");
    for (const bool stopped : {false, true}) {
        SCOPED_TRACE(stopped);
        // No hit ran before, so the flag and the direction lock are set by hand to see the
        // recovery undo both.
        Board().Set(AttackKeys::IsRunningAttack, true);
        User().LockCustomDirection(Vec3(-1, 0, 0));
        RunTask(std::make_shared<AttackRecoverBTNode>(User(), hit));
        if (stopped) {
            Step(3);
            root->Stop();
        } else {
            // Here time and clip add up, unlike the preparation, which takes the longer of the
            // two.
            EXPECT_NEAR(TaskFrames() / 60.0, 0.2 + ClipSeconds("lunge-recover"), 0.05);
            EXPECT_EQ(Logged("Finished Recover node"), 1);
        }
        // Reports success even when stopped, where preparation and hit report false.
        EXPECT_EQ(results.back(), true);
        EXPECT_FALSE(Board().Get<bool>(AttackKeys::IsRunningAttack));
        EXPECT_FALSE(User().DirectionLocked());
    }
}

TEST_F(LegacyAttackTasksTest, AnAttackGraphRunsALegacyHitAsPreparationHitAndRecovery) {
    const LegacyHitNode& hit = Hit(R"("prepTime": 0.2, "prepAnimation": "lunge-windup", "hitAnimation": "lunge-strike",
        "recoverAnimation": "lunge-recover", "dashDistance": 1, "dashSpeed": 6, "attackRange": 4, "rangeTolerance": 1)");
    EXPECT_EQ(AttackHitBTNode(User(), hit).Name(), "AttackHitBTNode: hit");
    const auto* graph = dynamic_cast<const EnemyAttackGraph*>(&hit.Graph());
    ASSERT_TRUE(graph);
    // This tree is local and not the fixture's `root`, so the test stops it itself. Three seconds
    // leave room for all three phases, and the single log entry shows that the recovery ran once.
    const std::shared_ptr<Root> tree = graph->GenerateBehaviourTree(User());
    tree->Start();
    StepSeconds(3);
    EXPECT_EQ(Logged("Finished Recover node"), 1);
    EXPECT_FALSE(Board().Get<bool>(AttackKeys::IsRunningAttack));
    EXPECT_FALSE(User().IsAnimationLocked);
    tree->Stop();
}

TEST_F(LegacyAttackTasksTest, AnAssetsHitPastesOntoANodeAndACombosStepsGoBreadthFirst) {
    // The asset's id picks the hit that gets copied, here "b" with its dashDistance of 5, not the
    // first step.
    auto* combo = AddAsset<ComboAttackAsset>("test/combo", R"({"type": "ComboAttackAsset", "id": "b",
        "firstStep": {"hit": {"id": "a"}, "nextOptions": [
            {"hit": {"id": "b", "dashDistance": 5}, "nextOptions": [{"hit": {"id": "d"}}]},
            {"hit": {"id": "c"}}]}})");
    combo->Validate();
    // Level by level: a, then its options b and c, then d below b. Going down each branch first
    // would give a, b, d, c.
    EXPECT_EQ(combo->allIds, (std::vector<std::string>{"a", "b", "c", "d"}));
    combo->CopyToClipboard();
    EXPECT_EQ(Logged("Copied!"), 1);
    // Hit returns a const node, but pasting writes to it. The one node takes all three pastes,
    // each replacing the name of the last.
    auto& node = const_cast<LegacyHitNode&>(Hit(R"("dashDistance": 1, "isHeavy": true)"));
    node.PasteFromClipboard();
    EXPECT_EQ(node.Name(), "combo") << "named for the asset";
    EXPECT_EQ(node.dashDistance, 5);
    EXPECT_TRUE(node.isHeavy) << "the node's own fields stay";
    EXPECT_EQ(Logged("Pasted!"), 1);

    // The single-hit assets copy their one hit, named for the asset, in the same way.
    AddAsset<BasicAttackAsset>("test/lunge", R"({"type": "BasicAttackAsset", "hit": {"dashSpeed": 7}})")
        ->CopyToClipboard();
    node.PasteFromClipboard();
    EXPECT_EQ(node.Name(), "lunge");
    EXPECT_EQ(node.dashSpeed, 7);
    AddAsset<ShoveAttackAsset>("test/push", R"({"type": "ShoveAttackAsset", "hasFollowup": true,
        "hit": {"prepTime": 0.6}})")
        ->CopyToClipboard();
    node.PasteFromClipboard();
    EXPECT_EQ(node.Name(), "push");
    EXPECT_FLOAT_EQ(node.prepTime, 0.6f);
    EXPECT_EQ(Logged("Copied!"), 3);
}

TEST_F(LegacyAttackTasksTest, ABracedHitHoldsThePreparationForItsHitStopOnce) {
    Body().freezeFrame->freezeTime = 0.5f;
    RunTask(std::make_shared<AttackPrepBTNode>(User(), Hit(R"("prepTime": 0.1)")));
    Step(2);
    User().KiHitBraced.Invoke();
    StepSeconds(0.3);
    EXPECT_TRUE(task->IsRunning()) << "held past its preparation time while the hit-stop lasts";
    User().KiHitBraced.Invoke();
    // About 0.5 - 0.3 = 0.2 seconds of the first hold are left; a second hold would make it about
    // 0.5.
    EXPECT_NEAR(TaskFrames() / 60.0, 0.2, 0.06) << "a second braced hit does not hold it again";
    EXPECT_EQ(results.back(), true);
}

} // namespace Velmora::Game

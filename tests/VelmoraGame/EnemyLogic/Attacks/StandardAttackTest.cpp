/*
 * Runs single attack nodes and small attack graphs as trees of their own and checks what they
 * leave behind on the enemy: the seeker, the animation lock, blackboard keys and timers. Run
 * starts a tree and records its result, and RunFor steps frames until a result arrives or the time
 * is up. A tree whose end is held open therefore uses the whole time given. The last test runs no
 * tree and asks a stance response directly, with and without a target.
 */
#include "Common/Movement/Flocking/FlockingSeeker2D.h"
#include "Engine/BehaviourTrees/BehaviourTrees.h"
#include "Engine/Core/SceneObject.h"
#include "VelmoraGame/EnemyLogic/Attacks/EnemyAttackBTNodes.h"
#include "VelmoraGame/EnemyLogic/EnemyBody.h"
#include "VelmoraGame/EnemyLogic/Support/EnemyFixture.h"
#include "VelmoraGame/PlayerLogic/PlayerCharacter.h"

#include "Common/IdTriggers/IdTriggerContext.h"
#include "Engine/Core/Scenes.h"
#include "VelmoraGame/EnemyLogic/Attacks/AttackBlackboardKeys.h"
#include "VelmoraGame/EnemyLogic/Attacks/EnemyAttackGraph.h"
#include "VelmoraGame/EnemyLogic/ResponseActions/EnemyResponse.h"
#include "VelmoraGame/EnemyLogic/Stances/EnemyStanceInstance.h"
#include "VelmoraGame/EnemyLogic/Support/ProbeAction.h"
#include "VelmoraGame/PlayerLogic/PlayerIds.h"

namespace Velmora {
namespace {

using namespace Game;

// Each test spawns its own enemy before it calls Run, because the tree is built on that enemy's
// blackboard.
class StandardAttackTest : public EnemyFixture {
protected:
    // Subscribes before Start, so a tree that ends within Start is still recorded. The caller
    // keeps the returned root, as the fixture stores only the results.
    std::shared_ptr<Root> Run(std::shared_ptr<Node> main) {
        auto root = std::make_shared<Root>(Impl().Blackboard, Clock::Shared(), std::move(main));
        root->Finished.Subscribe(owner, [this](bool success) { results.push_back(success); });
        root->Start();
        return root;
    }
    Common::FlockingSeeker2D& Seeker() const { return *Impl().Body().seeker; }
    float Distance() const {
        return glm::distance(enemy->GetObject().Position(),
                             Scenes::FindFirst<PlayerCharacter>()->GetObject().Position());
    }
    /// Steps until the tree has ended, at most `seconds`; the seconds it took.
    double RunFor(double seconds) {
        double elapsed = 0;
        // The first recorded result ends the loop. Results are not cleared between calls, so
        // another call after a tree has ended returns 0 without stepping. The time returned is a
        // whole number of frames and can pass the limit by up to one.
        while (results.empty() && elapsed < seconds) {
            Step();
            elapsed += FrameSeconds;
        }
        return elapsed;
    }

    std::vector<bool> results;
};

TEST_F(StandardAttackTest, TheApproachWalksIntoRangeAndHandsTheSeekerBack) {
    SpawnEnemy(R"({"type": "EnemyStanceAsset"})", 8, true);
    Impl().SetTarget(Scenes::FindFirst<PlayerCharacter>().Get());
    auto root = Run(EnemyAttackBTNodes::GetInTargetRange(Impl(), 5, 0.2f, 2));
    float reached = 0;
    // Reads the distance at the moment the tree ends; after RunFor the rest of that frame could
    // already have moved the enemy.
    root->Finished.Subscribe(owner, [&](bool) { reached = Distance(); });
    EXPECT_TRUE(Seeker().ApproachModeOn());
    EXPECT_NE(Seeker().Target(), nullptr);
    const double took = RunFor(3);
    EXPECT_EQ(results, std::vector{true});
    // The approach may take 2 seconds before it gives up, and giving up also counts as success.
    // Only a shorter time, together with the distance below, proves that it arrived.
    EXPECT_LT(took, 2);
    EXPECT_NEAR(reached, 5, 0.2);
    EXPECT_FALSE(Seeker().ApproachModeOn());
    EXPECT_EQ(Seeker().Target(), nullptr);
}

TEST_F(StandardAttackTest, AnApproachThatCannotReachItsRangeGivesUpAfterItsTimeAndSucceeds) {
    SpawnEnemy(R"({"type": "EnemyStanceAsset"})", 6, true);
    Impl().SetTarget(Scenes::FindFirst<PlayerCharacter>().Get());
    // A range of 50 is out of reach within the half second allowed, so the time limit is what ends
    // this approach.
    auto root = Run(EnemyAttackBTNodes::GetInTargetRange(Impl(), 50, 0.2f, 0.5f));
    const double took = RunFor(3);
    EXPECT_EQ(results, std::vector{true});
    EXPECT_NEAR(took, 0.5, 0.05);
    // The timer behind the time limit must not stay on the shared clock once the approach is over.
    EXPECT_EQ(Clock::Shared().TimerCount(), 0);
}

TEST_F(StandardAttackTest, TheAttackRunsUnderTheAnimationLockAndEndsTheAction) {
    SpawnEnemy(R"({"type": "EnemyStanceAsset"})", 6, true);
    auto hold = std::make_shared<Wait>(0.5f);
    auto root = Run(EnemyAttackBTNodes::WrapWithStandardBehaviour(hold, Impl(), true, false, 2, 0.2f));
    // No frame has been stepped yet, so the lock is already taken while the tree starts.
    EXPECT_TRUE(Impl().IsAnimationLocked);
    EXPECT_EQ(Logged("Enabled Animation Lock for: "), 1);
    // The tree does not finish by itself, so this runs the full 0.6 seconds, a little past the
    // wait of 0.5.
    RunFor(0.6);
    EXPECT_FALSE(Impl().IsAnimationLocked);
    EXPECT_EQ(Logged("Disabled Animation Lock: "), 1);
    // The action's end holds the tree until the enemy's action state stops it.
    EXPECT_TRUE(root->IsRunning());
}

TEST_F(StandardAttackTest, WhileTrackingHitsAnyHitDamageOfThePlayerCountsAsTheAttacksHit) {
    SpawnEnemy(R"({"type": "EnemyStanceAsset"})", 6, true);
    auto* graph = AddAsset<EnemyAttackGraph>("attacks/track", R"({"type": "EnemyAttackGraph", "nodes": {
        "start": {"type": "AttackAssetStartingNode", "first": ["slash"]},
        "slash": {"type": "ProbeAction", "seconds": 0.5, "behaviours": ["track"]},
        "track": {"type": "TrackAnyHitsActionBehaviour"}}})");
    // Hits are announced on the player's own trigger bus, not on the enemy's, so the behaviour has
    // to listen there.
    Common::IdTriggerContext& playerBus = *Scenes::FindFirst<PlayerCharacter>()->Body()->idTrigger;
    auto root = Run(graph->GenerateBehaviourTree(Impl()));
    EXPECT_FALSE(Board().Get<bool>(AttackKeys::AttackHasHit));
    playerBus.FireTrigger(PlayerTriggerIds::TookHitDamage);
    // The key changes within the firing itself, with no frame in between.
    EXPECT_TRUE(Board().Get<bool>(AttackKeys::AttackHasHit));
    RunFor(0.6);
    // The key is still true from the first hit; without this reset the last check could not tell a
    // leftover value from a new hit.
    Board().Set(AttackKeys::AttackHasHit, false);
    playerBus.FireTrigger(PlayerTriggerIds::TookHitDamage);
    EXPECT_FALSE(Board().Get<bool>(AttackKeys::AttackHasHit));
}

TEST_F(StandardAttackTest, ATargetedResponseJudgesTheEnemysTargetAndNothingWithoutOne) {
    AddAsset<EnemyAttackGraph>("attacks/any", R"({"type": "EnemyAttackGraph", "nodes": {
        "start": {"type": "AttackAssetStartingNode", "first": ["slash"]}, "slash": {"type": "ProbeAction"}}})");
    SpawnEnemy(R"({"type": "EnemyStanceAsset", "nodes": {
        "stance": {"type": "EnemyStanceNode", "responses": ["any"]},
        "any":    {"type": "AlwaysTrueResponseNode", "attack": "attacks/any"}}})",
               6, true);
    EnemyResponse& response = *Impl().CurrentStance()->Responses()[0];
    // The response node itself is always true, so a false result here comes from the missing
    // target alone.
    EXPECT_FALSE(response.Check());
    Impl().SetTarget(Scenes::FindFirst<PlayerCharacter>().Get());
    EXPECT_TRUE(response.Check());
    // Taking the target away turns the answer back, which shows that each check looks at the
    // current target and does not remember an earlier success.
    Impl().SetTarget(nullptr);
    EXPECT_FALSE(response.Check());
}

} // namespace
} // namespace Velmora

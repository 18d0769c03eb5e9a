#include "Common/Movement/Flocking/FlockingSeeker2D.h"
#include "Engine/BehaviourTrees/BehaviourTrees.h"
#include "Engine/Core/SceneObject.h"
#include "VelmoraGame/EnemyLogic/Attacks/EnemyAttackBTNodes.h"
#include "VelmoraGame/EnemyLogic/EnemyBody.h"
#include "VelmoraGame/EnemyLogic/Support/EnemyFixture.h"
#include "VelmoraGame/PlayerLogic/PlayerCharacter.h"

#include "Engine/Core/Scenes.h"

namespace Velmora {
namespace {

using namespace Game;

class StandardAttackTest : public EnemyFixture {
protected:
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
        while (results.empty() && elapsed < seconds) {
            Step();
            elapsed += FrameSeconds;
        }
        return elapsed;
    }

    std::vector<bool> results;
};

TEST_F(StandardAttackTest, TheApproachWalksIntoRangeAndHandsTheSeekerBack) {
    SpawnEnemyInRoom(R"({"type": "EnemyStanceAsset"})", 6);
    Impl().SetTarget(Scenes::FindFirst<PlayerCharacter>().Get());
    auto root = Run(EnemyAttackBTNodes::GetInTargetRange(Impl(), 2, 0.2f, 2));
    EXPECT_TRUE(Seeker().ApproachModeOn());
    EXPECT_NE(Seeker().Target(), nullptr);
    const double took = RunFor(3);
    EXPECT_EQ(results, std::vector{true});
    EXPECT_LT(took, 2);
    EXPECT_NEAR(Distance(), 2, 0.25);
    EXPECT_FALSE(Seeker().ApproachModeOn());
    EXPECT_EQ(Seeker().Target(), nullptr);
}

TEST_F(StandardAttackTest, AnApproachThatCannotReachItsRangeGivesUpAfterItsTimeAndSucceeds) {
    SpawnEnemyInRoom(R"({"type": "EnemyStanceAsset"})", 6);
    Impl().SetTarget(Scenes::FindFirst<PlayerCharacter>().Get());
    auto root = Run(EnemyAttackBTNodes::GetInTargetRange(Impl(), 50, 0.2f, 0.5f));
    const double took = RunFor(3);
    EXPECT_EQ(results, std::vector{true});
    EXPECT_NEAR(took, 0.5, 0.05);
    EXPECT_EQ(Clock::Shared().TimerCount(), 0);
}

TEST_F(StandardAttackTest, TheAttackRunsUnderTheAnimationLockAndEndsTheAction) {
    SpawnEnemyInRoom(R"({"type": "EnemyStanceAsset"})", 6);
    auto hold = std::make_shared<Wait>(0.5f);
    auto root = Run(EnemyAttackBTNodes::WrapWithStandardBehaviour(hold, Impl(), true, false, 2, 0.2f));
    EXPECT_TRUE(Impl().IsAnimationLocked);
    EXPECT_EQ(Logged("Enabled Animation Lock for: "), 1);
    RunFor(0.6);
    EXPECT_FALSE(Impl().IsAnimationLocked);
    EXPECT_EQ(Logged("Disabled Animation Lock: "), 1);
    // The action's end holds the tree until the enemy's action state stops it.
    EXPECT_TRUE(root->IsRunning());
}

} // namespace
} // namespace Velmora

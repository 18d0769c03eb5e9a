/*
 * Checks the attack a beaten enemy makes before its defeat. A small attack graph holds one action
 * that either finishes at once or runs until it is stopped, and a completed counter on an enemy
 * with one health point starts it. The tests then look at the attack's direction, at the defeat
 * that follows its end, and at what can't interrupt it. Stops are counted in a static that each
 * spawn sets back to zero.
 */
#include "VelmoraGame/EnemyLogic/States/FarewellAttackState.h"
#include "Engine/BehaviourTrees/BehaviourTrees.h"
#include "Engine/Content/Type.h"
#include "VelmoraGame/Combat/Hitboxes/CounterContext.h"
#include "VelmoraGame/EnemyLogic/Attacks/ActionNodeBase.h"
#include "VelmoraGame/EnemyLogic/EnemyCoreTest.h"
#include "VelmoraGame/EnemyLogic/EnemyKindScene.h"
#include "VelmoraGame/EnemyLogic/States/EnemyDefeatedState.h"

namespace Velmora {
namespace Game {

/// An attack step that runs until its tree is stopped, and notes that it was; or, unless it `holds`, is done at once.
class HeldFarewellAction : public ActionNodeBase {
public:
    bool holds = true;
    // Static because the graph builds its own action and task from the asset, and the tests hold
    // no pointer to either.
    static inline int stops = 0;
    std::shared_ptr<Node> BuildIndividualNode(EnemyImpl&, bool, bool) const override;
};

class HeldTask : public Task {
public:
    explicit HeldTask(bool holds) : Task("held"), holds_(holds) {}

protected:
    // Reporting success from within the start lets the whole tree finish in the same call. That is
    // why the first test finds the defeat without stepping a frame.
    void DoStart() override {
        if (!holds_)
            Stopped(true);
    }
    // Counted before the task reports its end. A task that finished by itself in its start doesn't
    // pass through here, so the count covers forced stops alone.
    void DoStop() override {
        ++HeldFarewellAction::stops;
        Stopped(false);
    }

private:
    bool holds_;
};

// Defined after the task, since creating one needs its complete type.
std::shared_ptr<Node> HeldFarewellAction::BuildIndividualNode(EnemyImpl&, bool, bool) const {
    return std::make_shared<HeldTask>(holds);
}

} // namespace Game

using Game::ActionNodeBase;
using Game::HeldFarewellAction;

// Registers the action under the name that the graph's JSON uses. A node that leaves out "holds"
// keeps the default of true, as the second test does.
VELMORA_TYPE(HeldFarewellAction, ActionNodeBase) {
    type.Field("holds", &HeldFarewellAction::holds);
}

namespace Game {
namespace {

class FarewellAttackStateTest : public EnemyCoreTest {
protected:
    void SpawnWithFarewell(const std::string& nodes) {
        // The graph is added before the spawn because the enemy's config refers to it by name.
        AddAsset<EnemyAttackGraph>("test/farewell", R"({"type": "EnemyAttackGraph", "nodes": {)" + nodes + "}}");
        SpawnEnemy({.stances = {R"("Health": 1)"}, .config = R"("farewellAttack": "test/farewell")"});
        EnemyKindScene::StartSession();
        HeldFarewellAction::stops = 0;
    }
};

TEST_F(FarewellAttackStateTest, TheFarewellAimsBackAlongTheCounterAndItsEndDefeatsWithoutTheImpact) {
    SpawnWithFarewell(R"("start": {"type": "AttackAssetStartingNode", "first": ["blast"]},
                         "blast": {"type": "HeldFarewellAction", "holds": false})");
    State()->OnCounterHitComplete(true, {0.6f, 0.8f, 0});
    // The counter went along (0.6, 0.8), so the attack aims along (-0.6, -0.8), while the defeat
    // below keeps the counter's own direction.
    EXPECT_EQ(Board().Get<Vec2>(AttackKeys::AttackDirection), Vec2(-0.6f, -0.8f));
    const auto defeat = StateAs<EnemyDefeatedState>();
    ASSERT_TRUE(defeat) << "an attack that is done at once ends the farewell at once";
    EXPECT_FALSE(defeat->PerformImpact());
    EXPECT_TRUE(defeat->WasCritical());
    EXPECT_EQ(defeat->Direction(), Vec3(0.6f, 0.8f, 0));
}

TEST_F(FarewellAttackStateTest, TheFarewellRunsOnThroughLostControlHitsAndStaggersAndItsTreeEndsWithIt) {
    SpawnWithFarewell(R"("start": {"type": "AttackAssetStartingNode", "first": ["hold"]},
                         "hold": {"type": "HeldFarewellAction"})");
    State()->OnCounterHitComplete(false, {1, 0, 0});
    const auto farewell = StateAs<FarewellAttackState>();
    ASSERT_TRUE(farewell);
    EXPECT_FALSE(Impl().OnEnduranceHit(Hitter(5, 5))) << "endurance hits pass it by";
    EXPECT_FALSE(Impl().OnCounteredBy(*player, true)->succeeded);
    Impl().TryStagger(100, 1);
    Impl().TryKnockback(100, {1, 0}, 2, 1);
    // Outside a farewell, lost control sends an enemy back to its patrol; here five frames of it
    // must leave the same state object running.
    player->AddDisableControlCondition();
    Step(5);
    EXPECT_EQ(StateAs<FarewellAttackState>(), farewell) << "a beaten enemy is never paused back into the fight";
    EXPECT_EQ(HeldFarewellAction::stops, 0);
    // Called by hand to make the enemy leave its state while the test can still read the counter.
    Impl().OnDestroy();
    EXPECT_EQ(HeldFarewellAction::stops, 1) << "leaving the farewell stops its attack";
}

} // namespace
} // namespace Game
} // namespace Velmora

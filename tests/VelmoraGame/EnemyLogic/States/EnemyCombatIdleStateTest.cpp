/*
 * Tests what an enemy in its idle combat state decides each frame: answer with a response, plan an
 * attack, ask the action queue for a turn or go back to patrol. SpawnAt builds a stance from the
 * response and plan it is given, targets the player and steps one frame, so a decision may already
 * have been made when it returns. The queue tests then check that a turn request lasts exactly as
 * long as the enemy still wants its planned attack.
 */
#include "VelmoraGame/EnemyLogic/EnemyCoreTest.h"

#include "Common/AI/ActionQueues/ActionQueue.h"
#include "Common/AI/ActionQueues/ActionQueueActor.h"
#include "Engine/BehaviourTrees/BehaviourTrees.h"
#include "VelmoraGame/EnemyLogic/AIRules/EnemyActionStyle.h"
#include "VelmoraGame/EnemyLogic/Stances/EnemyStanceInstance.h"
#include "VelmoraGame/EnemyLogic/States/EnemyCombatActionState.h"
#include "VelmoraGame/EnemyLogic/States/EnemyCombatIdleState.h"
#include "VelmoraGame/EnemyLogic/States/EnemyPatrolState.h"
#include "VelmoraGame/EnemyLogic/States/EnemyStunnedState.h"
#include "VelmoraGame/EnemyLogic/Support/ProbeAction.h"

namespace Velmora::Game {
namespace {

/// The player stands at the origin; the enemy's stance may answer with a response "respond" and plan the attack
/// "plan", each a probe action of one second of the tree clock.
class EnemyCombatIdleStateTest : public EnemyCoreTest {
protected:
    // These constants are whole JSON members. Their names must stay "respond" and "plan", because
    // the stance node built in SpawnAt lists them by those names.
    static constexpr const char* Respond = R"("respond": {"type": "AlwaysTrueResponseNode", "attack": "test/respond"})";
    static constexpr const char* RespondClose =
        R"("respond": {"type": "RangeResponseNode", "distanceMode": "CloserThan", "distance": 2,
                       "attack": "test/respond"})";
    static constexpr const char* Plan = R"("plan": {"type": "BasicAttackNode", "attack": "test/plan"})";

    void SetUp() override {
        EnemyCoreTest::SetUp();
        // The loop variable supplies the asset path, the node and its entry in "first", so the
        // three always match.
        for (const char* name : {"respond", "plan"})
            AddAsset<EnemyAttackGraph>(fmt::format("test/{}", name), fmt::format(R"({{"type": "EnemyAttackGraph",
                "nodes": {{"start": {{"type": "AttackAssetStartingNode", "first": ["{0}"]}},
                           "{0}": {{"type": "ProbeAction", "seconds": 1}}}}}})",
                                                                                 name));
        AddAsset<EnemyActionStyle>("test/queued", R"({"type": "EnemyActionStyle", "actionQueue": "default"})");
    }
    /// An enemy `distance` to the right of the player whose stance has these nodes; it waits for turns when queued.
    void SpawnAt(float distance, const std::string& response, const std::string& plan, bool queued = false) {
        // An empty argument leaves its list empty as well, so the stance never lists a node that
        // is not in the graph.
        std::string nodes = R"("stance": {"type": "EnemyStanceNode", "responses": [)" +
                            std::string(response.empty() ? "" : R"("respond")") + R"(], "basicAttacks": [)" +
                            std::string(plan.empty() ? "" : R"("plan")") + "]}";
        for (const std::string& node : {response, plan})
            if (!node.empty())
                nodes += ", " + node;
        SpawnEnemy({.stances = {fmt::format(R"({}"nodes": {{{}}})",
                                            queued ? R"("defaultActionStyle": "test/queued", )" : "", nodes)},
                    .position = {distance, 0}});
        // Targeted wherever the player stands, as by an encounter.
        enemy->LockToPlayerGlobally();
        // The idle state starts over now that the target is set, and the step gives it a frame in
        // which to choose.
        State()->DoStateReset();
        Step();
    }
    Common::ActionQueueActor& Actor() const { return *Impl().ActionQueueActor; }
    void MovePlayerTo(float x) {
        player->GetObject().SetPosition(Vec2(x, 0));
        Step();
    }
};

TEST_F(EnemyCombatIdleStateTest, RespondsWithinTheResponseRangeAndPlansOnlyWithinThePlanRange) {
    // At 9 a response is chosen but a plan is not, at 7 a plan is, and at 12 not even a response
    // that is always true. The plan range therefore ends between 7 and 9 and the response range
    // between 9 and 12.
    struct Case {
        float distance;
        bool response;
        const char* chosen;
    };
    for (const Case& c :
         {Case{9, true, "response"}, Case{12, true, "nothing"}, Case{9, false, "nothing"}, Case{7, false, "plan"}}) {
        ProbeAction::log.clear();
        SpawnAt(c.distance, c.response ? Respond : "", Plan);
        // SpawnAt has already let the enemy choose once, before this counter existed. Resetting
        // and stepping again makes it choose a second time with the counter in place.
        int& responded = Count(Body().callbacks.responseTriggered);
        State()->DoStateReset();
        Step();
        const auto action = StateAs<EnemyCombatActionState>();
        const std::string chosen = !action ? "nothing" : action->IsPlanned() ? "plan" : "response";
        EXPECT_EQ(chosen, c.chosen) << c.distance << (c.response ? " with a response" : "");
        EXPECT_EQ(responded, chosen == "response" ? 1 : 0) << c.distance;
    }
}

TEST_F(EnemyCombatIdleStateTest, AStanceThatWaitsForTurnsAttacksInTheFrameItsTurnComesAndReportsIt) {
    SpawnAt(4, "", Plan, true);
    const Ref<Common::ActionQueue> queue = Actor().ActiveActionQueue();
    ASSERT_TRUE(queue);
    int frames = 0;
    // Runs until the turn is granted and the enemy leaves the idle state, or for 600 frames at
    // most. The request must stand in each frame without being queued again.
    while (StateAs<EnemyCombatIdleState>() && frames++ < 600) {
        EXPECT_TRUE(Actor().ActionRequested());
        EXPECT_LE(queue->Entries().size(), 1u) << "one request, however long it waits";
        Step();
    }
    const auto action = StateAs<EnemyCombatActionState>();
    ASSERT_TRUE(action);
    EXPECT_TRUE(action->InTurn());
    EXPECT_TRUE(action->IsPlanned());
    EXPECT_TRUE(Actor().IsActing());
    // Moves only the tree clock, past the 1 s of the probe action. No frame is stepped before the
    // checks, so they see the enemy just after its reset, before it can ask for another turn.
    Clock::Shared().Update(1.1f);
    EXPECT_TRUE(StateAs<EnemyCombatIdleState>()) << "the finished attack resets the enemy";
    EXPECT_FALSE(Actor().IsActing());
    EXPECT_FALSE(Actor().ActionRequested());
}

TEST_F(EnemyCombatIdleStateTest, ATurnRequestIsWithdrawnOnEveryExitButIntoItsOwnPlannedAttack) {
    SpawnAt(4, "", Plan, true);
    // Both conditions are needed for the stun to have a request to withdraw: it was made, and the
    // turn has not yet come.
    ASSERT_TRUE(Actor().ActionRequested());
    ASSERT_TRUE(StateAs<EnemyCombatIdleState>());
    Impl().Stun();
    EXPECT_TRUE(StateAs<EnemyStunnedState>());
    EXPECT_FALSE(Actor().ActionRequested());
    EXPECT_TRUE(Actor().ActiveActionQueue()->Entries().empty()) << "a stunned enemy holds no place in the queue";
}

TEST_F(EnemyCombatIdleStateTest, ATargetBeyondThePlanRangeLosesItsTurnRequest) {
    SpawnAt(4, "", Plan, true);
    ASSERT_TRUE(Actor().ActionRequested());
    // Puts the player about 9 away from the enemy at 4, a distance at which no plan is chosen. The
    // enemy stays idle and only gives up its place.
    MovePlayerTo(-5);
    EXPECT_TRUE(StateAs<EnemyCombatIdleState>());
    EXPECT_FALSE(Actor().ActionRequested());
}

TEST_F(EnemyCombatIdleStateTest, AResponseWhileATurnIsRequestedWithdrawsTheRequest) {
    SpawnAt(4, RespondClose, Plan, true);
    ASSERT_TRUE(Actor().ActionRequested());
    ASSERT_TRUE(StateAs<EnemyCombatIdleState>());
    // At the start the two are 4 apart, too far for the response. Now they are 1.5 apart, below
    // its limit of 2, and it goes ahead of the plan still waiting for a turn.
    MovePlayerTo(2.5f);
    const auto action = StateAs<EnemyCombatActionState>();
    ASSERT_TRUE(action);
    EXPECT_FALSE(action->IsPlanned());
    EXPECT_FALSE(Actor().ActionRequested());
}

TEST_F(EnemyCombatIdleStateTest, GoesBackToPatrolWhenItLosesItsTarget) {
    // With neither a response nor a plan the enemy has no action to leave the idle state for.
    SpawnAt(4, "", "");
    ASSERT_TRUE(StateAs<EnemyCombatIdleState>());
    Impl().SetTarget({});
    // No step is needed: losing the target changes the state within the SetTarget call.
    EXPECT_TRUE(StateAs<EnemyPatrolState>());
}

} // namespace
} // namespace Velmora::Game

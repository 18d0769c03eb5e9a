/*
 * Compiles attack graphs from JSON into behaviour trees and follows them by the log that the probe
 * actions write. Each layer scores its alternatives, runs the chosen action and goes on to that
 * action's follow-ups; after the last one the tree stays in a FinishAction until it is stopped.
 * Time moves through the shared clock, and hits, counters and interrupts are written straight to
 * the blackboard. The final test checks a range score on its own, without a graph.
 */
#include "Engine/BehaviourTrees/BehaviourTrees.h"
#include "Engine/Content/Type.h"
#include "VelmoraGame/EnemyLogic/Attacks/ActionBehaviours/ActionScorePropertyNodeBase.h"
#include "VelmoraGame/EnemyLogic/Attacks/ActionNodeBase.h"
#include "VelmoraGame/EnemyLogic/Attacks/AttackBlackboardKeys.h"
#include "VelmoraGame/EnemyLogic/Attacks/EnemyAttackGraph.h"
#include "VelmoraGame/EnemyLogic/Support/EnemyFixture.h"
#include "VelmoraGame/EnemyLogic/Support/ProbeAction.h"

#include "Common/StatVariables/StatsHolder.h"
#include "VelmoraGame/EnemyLogic/EnemyBody.h"

namespace Velmora {
namespace {

using namespace Game;
using Strings = std::vector<std::string>;

class AttackGraphTest : public EnemyFixture {
protected:
    AttackGraphTest() {
        // The log is static and outlives a single test, so entries left by an earlier one must go
        // first.
        ProbeAction::log.clear();
        SpawnEnemy(R"({"type": "EnemyStanceAsset"})");
    }
    /// Compiles and starts an attack graph written as its nodes.
    std::shared_ptr<Root> Start(const std::string& nodes) {
        // The argument is only the inside of "nodes". The asset path is the same on each call, and
        // graph then points to the latest asset, which is where Action looks its nodes up.
        graph = AddAsset<EnemyAttackGraph>("attacks/test", R"({"type": "EnemyAttackGraph", "nodes": {)" + nodes + "}}");
        auto root = graph->GenerateBehaviourTree(Impl());
        // Subscribed before the start, so that a tree which ended right away would still be
        // recorded.
        root->Finished.Subscribe(owner, [this](bool success) { results.push_back(success); });
        root->Start();
        return root;
    }
    void Wait(float seconds) { Clock::Shared().Update(seconds); }
    // The name must belong to an action node of the graph started last, because the cast result is
    // used unchecked.
    const ActionNodeBase& Action(const std::string& name) const {
        return *dynamic_cast<ActionNodeBase*>(graph->FindNode(name));
    }

    EnemyAttackGraph* graph = nullptr;
    std::vector<bool> results;
};

TEST_F(AttackGraphTest, RunsTheFirstLayerThenTheFollowUpAndEndsWithTheActionsEnd) {
    auto root = Start(R"(
        "start": {"type": "AttackAssetStartingNode", "first": ["slash"]},
        "slash": {"type": "ProbeAction", "next": ["again"]},
        "again": {"type": "ProbeAction"})");
    EXPECT_EQ(ProbeAction::log, Strings{"slash first"});
    // A probe runs for one second unless told otherwise, so 1.01 s takes the tree just past one
    // action.
    Wait(1.01f);
    EXPECT_EQ(ProbeAction::log, (Strings{"slash first", "again last"}));
    Wait(1.01f);
    // The FinishAction holds the tree until the enemy's action state stops it.
    EXPECT_TRUE(root->IsRunning());
    // One choice is logged for each layer, the first and the follow-up. The FinishAction adds
    // none.
    EXPECT_EQ(Logged("CHOSEN INDEX 0"), 2);
    root->Stop();
    // The single result arrives with Stop and not when the last action ended, as the tree was
    // still running until then.
    EXPECT_EQ(results.size(), 1u);
    EXPECT_EQ(ProbeAction::log.size(), 2u);
}

TEST_F(AttackGraphTest, ALayerWithoutAQualifyingAlternativeEndsTheActionAtOnce) {
    auto root = Start(R"(
        "start": {"type": "AttackAssetStartingNode", "first": ["slash"]},
        "slash": {"type": "ProbeAction", "properties": ["never"]},
        "never": {"type": "RandomScore", "Min": -1, "Max": -1})");
    // The only alternative scores -1 and does not qualify. Nothing is run, the chosen index is -1,
    // and the tree goes directly to its FinishAction.
    EXPECT_TRUE(ProbeAction::log.empty());
    EXPECT_EQ(Logged("CHOSEN INDEX -1"), 1);
    EXPECT_TRUE(root->IsRunning());
}

TEST_F(AttackGraphTest, AnInterruptEndsTheActionSuccessfullyAndTheFollowUpStartsWithTheFlagCleared) {
    auto root = Start(R"(
        "start": {"type": "AttackAssetStartingNode", "first": ["slash"]},
        "slash": {"type": "ProbeAction", "seconds": -1, "next": ["again"]},
        "again": {"type": "ProbeAction", "seconds": -1})");
    // With seconds at -1 the probe does not end by itself, so the interrupt is the only thing that
    // can move the tree on.
    Board().Set(AttackKeys::AttackInterrupt, true);
    Wait(0.01f);
    EXPECT_EQ(ProbeAction::log, (Strings{"slash first", "slash first stopped", "again last"}));
    // The flag has to be lowered before the follow-up begins, or the same interrupt would end that
    // action as well.
    EXPECT_FALSE(Board().Get<bool>(AttackKeys::AttackInterrupt));
    Board().Set(AttackKeys::AttackInterrupt, true);
    Wait(0.01f);
    EXPECT_EQ(ProbeAction::log.back(), "again last stopped");
    // The last hit's interrupt leaves the tree in its FinishAction, which lowered the flag again.
    EXPECT_TRUE(root->IsRunning());
    EXPECT_FALSE(Board().Get<bool>(AttackKeys::AttackInterrupt));
}

TEST_F(AttackGraphTest, FollowUpsAreScoredByTheOutcomeOfThePreviousAction) {
    struct Case {
        bool hit;
        bool countered;
        std::string chosen;
    };
    // "plain" always scores 0.5 and wins when nothing scores higher. A miss gives onMiss its 1,
    // while a hit leaves "plain" on top. The third case is a counter without a hit, and there
    // onCounter has to win.
    const Case cases[] = {{false, false, "onMiss last"}, {true, false, "plain last"}, {false, true, "onCounter last"}};
    for (const Case& c : cases) {
        ProbeAction::log.clear();
        auto root = Start(R"(
            "start":     {"type": "AttackAssetStartingNode", "first": ["slash"]},
            "slash":     {"type": "ProbeAction", "next": ["onCounter", "onMiss", "plain"]},
            "onCounter": {"type": "ProbeAction", "properties": ["countered"]},
            "onMiss":    {"type": "ProbeAction", "properties": ["hitOrMiss"]},
            "plain":     {"type": "ProbeAction", "properties": ["low"]},
            "countered": {"type": "WasCounteredScore"},
            "hitOrMiss": {"type": "HitOrMissScore", "MissScore": 1},
            "low":       {"type": "RandomScore", "Min": 0.5, "Max": 0.5})");
        // Set while slash is still running. The follow-ups are scored when it ends, so they see
        // this outcome.
        Board().Set(AttackKeys::AttackHasHit, c.hit);
        Board().Set(AttackKeys::CounterHit, c.countered);
        Wait(1.01f);
        ASSERT_EQ(ProbeAction::log.size(), 2u);
        EXPECT_EQ(ProbeAction::log[1], c.chosen) << c.hit << c.countered;
        root->Stop();
    }
}

TEST_F(AttackGraphTest, BehavioursLastFromTheActionsStartToItsEndAlsoWhenTheAttackIsStopped) {
    Common::StatsHolder& stats = *Impl().Body().statsHolder;
    // The armour is remembered before the attack so that the end can be checked against it,
    // whatever the enemy's own value is.
    const float armour = stats.GetStat("StaggerArmor").Value();
    auto root = Start(R"(
        "start":   {"type": "AttackAssetStartingNode", "first": ["slash"]},
        "slash":   {"type": "ProbeAction", "seconds": -1, "behaviours": ["flag", "armour", "guard", "iron", "heavy"]},
        "flag":    {"type": "BlackboardFlagSetterActionBehaviourNode", "flagId": "charging", "start": "None"},
        "armour":  {"type": "StaggerArmorBuffActionBehaviourNode", "buffOverride": 5},
        "guard":   {"type": "CounterProtectionActionBehaviour"},
        "iron":    {"type": "InvulnerabilityBuffActionBehaviourNode"},
        "heavy":   {"type": "StatModifierActionBehaviourNode", "statId": "StaggerArmor",
                    "modifier": {"mode": "Multiply", "value": 3, "priority": 5}})");
    // With "start" set to "None" the behaviour does not raise the flag itself, so the test does.
    // What is checked is that the end of the action lowers it.
    Board().Set("charging", true);
    EXPECT_TRUE(Board().Get<bool>("charging"));
    EXPECT_TRUE(Board().Get<bool>(AttackKeys::HasCounterProtection));
    EXPECT_TRUE(Impl().IsInvulnerable());
    // The buff's +1 comes first (priority 0), then the stat modifier node's x3.
    EXPECT_FLOAT_EQ(stats.GetStat("StaggerArmor").Value(), (armour + 1) * 3);
    EXPECT_EQ(Action("slash").ActiveCount(), 1);
    // The action is cut off here and does not end by itself, yet each behaviour must undo its
    // effect. Otherwise the enemy would stay invulnerable or keep the raised armour after the
    // attack.
    root->Stop();
    EXPECT_FALSE(Board().Get<bool>("charging"));
    EXPECT_FALSE(Board().Get<bool>(AttackKeys::HasCounterProtection));
    EXPECT_FALSE(Impl().IsInvulnerable());
    EXPECT_FLOAT_EQ(stats.GetStat("StaggerArmor").Value(), armour);
    EXPECT_EQ(Action("slash").ActiveCount(), 0);
}

TEST_F(AttackGraphTest, AGraphWithNothingOnItsFirstPortCannotBeCompiled) {
    // A start without a first action is refused with an error when the graph is built, so it
    // cannot turn into an attack that does nothing.
    EXPECT_THROW(Start(R"("start": {"type": "AttackAssetStartingNode"})"), ContentError);
}

TEST(PlayerRangeScoreTest, RisesFromTheStartToTheEndOfItsRange) {
    Game::PlayerRangeScore score;
    // The default range runs from 3 to 5. Outside it the score is held at 0 or 1, and inside it
    // rises evenly: a distance of 4 gives (4 - 3) / (5 - 3) = 0.5.
    const std::pair<float, float> cases[] = {{0, 0}, {3, 0}, {4, 0.5f}, {5, 1}, {9, 1}};
    for (const auto& [distance, expected] : cases)
        EXPECT_FLOAT_EQ(score.ScoreAt(distance), expected) << distance;
    // A range without width has no slope to follow, so it scores 0 even at 10, well beyond its
    // end.
    score.endRange = score.startRange;
    EXPECT_FLOAT_EQ(score.ScoreAt(10), 0);
}

} // namespace
} // namespace Velmora

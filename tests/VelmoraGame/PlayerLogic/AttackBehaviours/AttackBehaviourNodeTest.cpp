/*
 * Runs ki attacks that carry behaviour nodes and checks what the nodes do to the player's health,
 * the attack's parameters, the id triggers and the controller's blackboard. The fixture loads one
 * graph; a test looks nodes up by name, hands them to a KiAttackState and then steps frames, calls
 * the shoot keyframe or reports volume hits by hand. The nodes belong to the graph and are reused
 * by one attack after another, so several tests run a node twice to catch state left over from the
 * earlier run.
 */
#include "VelmoraGame/PlayerLogic/AttackBehaviours/AttackBehaviourNode.h"

#include "Common/NodeGraphs/NodeGraphExtensions.h"
#include "VelmoraGame/Combat/Health.h"
#include "VelmoraGame/PlayerLogic/PlayerActions/Core/PlayerActionSetGraph.h"
#include "VelmoraGame/PlayerLogic/PlayerActions/Core/PlayerActionsController.h"
#include "VelmoraGame/PlayerLogic/States/KiAttackState.h"
#include "VelmoraGame/PlayerLogic/States/PlayerStatesTest.h"

namespace Velmora::Game {
namespace {

/// A player with health, and a graph of behaviour nodes, some behind the flag "test/gate".
class AttackBehaviourNodeTest : public PlayerStatesTest {
protected:
    void SetUp() override {
        PlayerStatesTest::SetUp();
        player->Body()->health = Scenes::Find("Player")->AddComponent<Health>();
        gate = AddAsset<Common::FlagVariable>("test/gate", R"({"type": "FlagVariable", "_id": "test-gate"})");
        graph = AddAsset<PlayerActionSetGraph>("test/behaviours", R"({"type": "PlayerActionSetGraph", "_id": "b",
            "nodes": {
                "gated": {"type": "InvulnerableDuringAttack", "triggerCondition": "gate"},
                "always": {"type": "InvulnerableDuringAttack"},
                "gate": {"type": "FlagVariableNode", "variable": "test/gate"},
                "replace": {"type": "ReplaceAttackParameter", "triggerCondition": "gate",
                            "attack": {"dashDistance": 1, "animation": "swap"}},
                "ungated-replace": {"type": "ReplaceAttackParameter", "attack": {"dashDistance": 1}},
                "keyframe-trigger": {"type": "FireIdTrigger", "id": "swing", "fireOn": "ActionKeyframe"},
                "hits": {"type": "RegisterAttackHitsBehaviour"}
            }})");
    }
    template <class T>
    T* Node(const std::string& name) {
        // Type and name both have to match, since the predicate is handed nodes as T.
        return Common::NodeGraphExtensions::FindNode<T>(*graph, [&](const T& node) { return node.Name() == name; });
    }
    // The attack runs on a default KiAttack, whose dash distance the parameter test expects to be
    // 3. Entering another state ends the attack, which is how the tests finish one.
    std::shared_ptr<KiAttackState> Attack(std::vector<AttackBehaviourNode*> behaviours) {
        Enter(std::make_shared<KiAttackState>(Vec2(1, 0), KiAttack{}, std::move(behaviours)));
        return StateAs<KiAttackState>();
    }
    Health& PlayerHealth() { return *player->Body()->health; }

    Common::FlagVariable* gate = nullptr;
    PlayerActionSetGraph* graph = nullptr;
};

TEST_F(AttackBehaviourNodeTest, InvulnerabilityLastsTheAttackAndAClosedGateNeitherAddsNorRemovesIt) {
    auto* gated = Node<InvulnerableDuringAttack>("gated");
    gate->Raise();
    Attack({gated});
    EXPECT_TRUE(PlayerHealth().IsInvulnerable());
    // Leaving for another state ends the attack, and the invulnerability has to go with it without
    // a frame being stepped.
    Enter(std::make_shared<PuppetState>());
    EXPECT_FALSE(PlayerHealth().IsInvulnerable());
    gate->Lower();

    // An earlier attack through the node added one; the next comes through it with the gate closed, while someone
    // else holds the player invulnerable.
    gate->Raise();
    Attack({gated});
    // Lowering the gate before the attack ends checks that the node gives back what it added
    // although its condition no longer holds. The count is 1 during the attack, 0 after it, 1 with
    // the outside holder, and has to stay 1 through the next attack.
    gate->Lower();
    Enter(std::make_shared<PuppetState>());
    PlayerHealth().AddInvulnerable();
    Attack({gated});
    EXPECT_EQ(PlayerHealth().InvulnerableFlags(), 1) << "the attack through the closed gate added none";
    Enter(std::make_shared<PuppetState>());
    EXPECT_EQ(PlayerHealth().InvulnerableFlags(), 1) << "and took none back";
}

TEST_F(AttackBehaviourNodeTest, InvulnerabilityWithoutAConditionIsAlwaysOn) {
    Attack({Node<InvulnerableDuringAttack>("always")});
    EXPECT_TRUE(PlayerHealth().IsInvulnerable());
}

TEST_F(AttackBehaviourNodeTest, AParameterIsReplacedOnlyThroughAConnectedConditionThatHolds) {
    struct Case {
        const char* node;
        bool gateUp;
        float expectedDistance;
    };
    // A missing condition means opposite things for the two node types. The invulnerability node
    // acts without one, whereas ungated-replace is configured with distance 1 and still leaves the
    // default of 3.
    for (const Case& c : {Case{"replace", true, 1}, Case{"replace", false, 3}, Case{"ungated-replace", true, 3}}) {
        SCOPED_TRACE(testing::Message() << c.node << " gate " << c.gateUp);
        if (c.gateUp)
            gate->Raise();
        const auto state = Attack({Node<ReplaceAttackParameter>(c.node)});
        EXPECT_EQ(state->Attack().dashDistance, c.expectedDistance);
        EXPECT_NEAR(state->DashDuration(), c.expectedDistance / 10, 1e-6) << "the dash uses the replaced attack";
        // The flag is shared by the cases, so it goes back down for the next one.
        if (c.gateUp)
            gate->Lower();
    }
}

TEST_F(AttackBehaviourNodeTest, AnIdTriggerFiresAtItsMomentOnly) {
    int fired = 0;
    player->Body()->idTrigger->Register("swing", Common::IdTriggerContext::Action{player, [&] { ++fired; }});
    Attack({Node<FireIdTrigger>("keyframe-trigger")});
    // The node is set to fire on ActionKeyframe, so the shoot keyframe must leave the count at 0.
    // The 40 steps after it carry the attack past its action keyframe, and a count of 1 also shows
    // that it fired just once.
    Controller().OnShootKeyframe();
    EXPECT_EQ(fired, 0);
    Step(40);
    EXPECT_EQ(fired, 1);
}

TEST_F(AttackBehaviourNodeTest, HitsAreKeptWithRepeatsAndClearedByTheNextAttack) {
    ASSERT_TRUE(Controller().ActionsController());
    // Two components of the player's body serve as distinct hit targets; the recording needs
    // references to compare, not real hurtboxes.
    const Ref<Component> hurtbox = player->Body()->rb;
    const Ref<Component> other = player->Body()->idTrigger;
    auto state = Attack({Node<RegisterAttackHitsBehaviour>("hits")});
    state->OnAttackVolumeHit(hurtbox);
    state->OnAttackVolumeHit(other);
    state->OnAttackVolumeHit(hurtbox);
    const ActionHitList expected = {hurtbox, other, hurtbox};
    EXPECT_EQ(Controller().ActionsController()->BlackboardHits("hits"), expected);
    // The same node starts a second attack. Its list, kept on the blackboard under the node's
    // name, is emptied by the start itself, before a new hit arrives.
    Attack({Node<RegisterAttackHitsBehaviour>("hits")});
    EXPECT_TRUE(Controller().ActionsController()->BlackboardHits("hits").empty());
}

TEST_F(AttackBehaviourNodeTest, AHitFiresTheHitTriggerAndStopsTheDashWhenTheAttackSaysSo) {
    int fired = 0;
    player->Body()->idTrigger->Register("hit", Common::IdTriggerContext::Action{player, [&] { ++fired; }});
    for (const bool stop : {true, false}) {
        SCOPED_TRACE(stop);
        KiAttack attack;
        attack.hitId = "hit";
        attack.stopOnHit = stop;
        Enter(std::make_shared<KiAttackState>(Vec2(1, 0), attack, std::vector<AttackBehaviourNode*>{}));
        const auto state = StateAs<KiAttackState>();
        // Three steps get the dash moving before the hit, so a velocity of zero afterwards comes
        // from the stop and not from a dash that had yet to begin. The hit carries an empty
        // reference, which is enough for the trigger to fire.
        Step(3);
        state->OnAttackVolumeHit({});
        Step(2);
        EXPECT_EQ(state->Stopped(), stop);
        EXPECT_EQ(Rb().Velocity().x == 0, stop);
    }
    EXPECT_EQ(fired, 2);
}

} // namespace
} // namespace Velmora::Game

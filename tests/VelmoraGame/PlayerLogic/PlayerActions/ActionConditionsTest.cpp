/*
 * Checks the condition and cost nodes that decide whether an input may start a player action.
 * Small JSON graphs hold the nodes, a controller over the graph gets the input, and the test
 * player records the requests, the fired triggers and the stamina that result. Conditions have to
 * pass before a cost failure is reported, and that report is a trigger. The tests of cost amounts
 * skip the controller and ask the nodes directly with an ActionContext.
 */
#include "ActionTestPlayer.h"

#include "Common/Blackboards/BlackboardVariables.h"
#include "Engine/Core/Errors.h"
#include "VelmoraGame/PlayerLogic/PlayerActions/ActionCosts/ActionCostNodes.h"

namespace Velmora::Game {

namespace {

using ActionConditionsTest = ActionGraphTest;

// One attack guarded by the condition nodes given, with a stamina cost of 20.
std::string Guarded(const std::string& conditions, const std::string& extraNodes = "") {
    // The conditions are pasted between the brackets of the JSON list, so they are quoted node
    // names, and an empty string gives an empty list. The extra nodes follow the last node
    // directly and therefore have to start with a comma.
    return R"("root": {"type": "PlayerActionRootNode", "next": ["go"]},
        "go": {"type": "SimplePlayerActionNode", "inputTrigger": {"command": "Attack"}, "result": "r",
               "costs": ["stamina"], "conditions": [)" +
           conditions + R"(]},
        "stamina": {"type": "StaminaCostNode"},
        "r": {"type": "AttackResultNode"})" +
           extraNodes;
}

TEST_F(ActionConditionsTest, LogicNodesCombineTheirChildren) {
    struct Case {
        const char* operation;
        const char* children;
        bool taken;
    };
    // For the test player the child yes passes and no fails. Without children And holds and Or
    // does not. Not negates the And of its children: [no, yes] does not hold as a whole, so Not
    // passes, and with [yes] it fails.
    const Case cases[] = {
        {"And", "", true},
        {"Or", "", false},
        {"And", R"("yes", "no")", false},
        {"Or", R"("no", "yes")", true},
        {"Not", R"("no", "yes")", true},
        {"Not", R"("yes")", false},
    };
    int graph = 0;
    for (const Case& c : cases) {
        // Requests pile up on the shared player, so the ones from the case before are dropped
        // first.
        player.requests.clear();
        auto& set = Graph(
            "logic" + std::to_string(++graph),
            Guarded(R"("logic")", std::string(R"(, "logic": {"type": "ActionLogicConditionNode", "operation": ")") +
                                      c.operation + R"(", "nodes": [)" + c.children + R"(]},
                "yes": {"type": "ComboValueCheckCondition", "maxValue": 5},
                "no": {"type": "SprintTimeCondition"})"));
        Controller({&set}).OnInput(Press(InputCommand::Attack));
        EXPECT_EQ(player.requests.size(), c.taken ? 1u : 0u) << c.operation << " of [" << c.children << "]";
    }
}

TEST_F(ActionConditionsTest, CancelGuardsPassWithoutACurrentAction) {
    auto& set = Graph("guards", R"(
        "root": {"type": "PlayerActionRootNode", "next": ["a", "b"]},
        "a": {"type": "SimplePlayerActionNode", "inputTrigger": {"command": "Attack"}, "result": "r",
              "conditions": ["noCancel"]},
        "b": {"type": "SimplePlayerActionNode", "inputTrigger": {"command": "Dash"}, "result": "r",
              "conditions": ["notFromA"]},
        "noCancel": {"type": "NoCancelCondition"},
        "notFromA": {"type": "DisableSomeCancelsCondition", "disabledNodes": ["a"]},
        "r": {"type": "DashResultNode"})");
    auto& actions = Controller({&set});

    // Nothing is running yet, so the guard on a has nothing to refuse.
    actions.OnInput(Press(InputCommand::Attack));
    EXPECT_EQ(Current(), "a");
    actions.OnInput(Press(InputCommand::Dash));
    EXPECT_EQ(Current(), "a") << "b may not cancel a";
    // The current action is still a, and its guard refuses to cancel even a itself, so the count
    // stays at the one request from the first press.
    actions.OnInput(Press(InputCommand::Attack));
    EXPECT_EQ(player.requests.size(), 1u) << "a may not cancel anything";
    // Reset leaves no current action, so the guard that stopped b before now lets it through.
    actions.Reset();
    actions.OnInput(Press(InputCommand::Dash));
    EXPECT_EQ(Current(), "b");
}

TEST_F(ActionConditionsTest, BlackboardChecksReadTheControllersBoard_NeverWrittenIsFalse) {
    auto& set = Graph("board", Guarded(R"("blocked", "hits")", R"(,
        "blocked": {"type": "CheckActionBlackboardBool"},
        "hits": {"type": "HasTrackedHitEnemies"})"));
    auto& actions = Controller({&set});
    // Neither entry exists on the board yet; a missing one counts as false and raises no error.
    actions.OnInput(Press(InputCommand::Attack));
    EXPECT_TRUE(player.requests.empty());

    // Entries are found under the names of the condition nodes. For hits, a list with one empty
    // reference is enough, so the check asks for an entry and not for a live component.
    actions.blackboard()["blocked"] = true;
    actions.blackboard()["hits"] = ActionHitList{Ref<Component>{}};
    actions.OnInput(Press(InputCommand::Attack));
    EXPECT_EQ(player.requests.size(), 1u);
}

TEST_F(ActionConditionsTest, ABlackboardConditionFollowsItsVariable) {
    auto* gate = AddAsset<Common::FlagVariable>("test/gate", R"({"type": "FlagVariable", "_id": "test-gate"})");
    auto& actions = Controller({&Graph("gated", Guarded(R"("gate")", R"(,
        "gate": {"type": "BlackboardConditionNode", "condition": {"targetVariable": "test/gate",
                 "check": {"type": "FlagVariable.Check", "IsUp": true}}})"))});
    actions.OnInput(Press(InputCommand::Attack));
    EXPECT_TRUE(player.requests.empty());
    // The condition is read when an input comes in, so raising the flag works on the controller
    // already built.
    gate->Raise();
    actions.OnInput(Press(InputCommand::Attack));
    EXPECT_EQ(player.requests.size(), 1u);
}

TEST_F(ActionConditionsTest, AGenericConditionWithNothingLinkedIsAnError) {
    // Building the graph and the controller succeeds; the missing link comes out when an input
    // makes the node evaluate.
    auto& actions = Controller({&Graph("unlinked", Guarded(R"("when")", R"(,
        "when": {"type": "GenericConditionNode"})"))});
    EXPECT_THROW(actions.OnInput(Press(InputCommand::Attack)), InvalidOperationError);
}

TEST_F(ActionConditionsTest, ACostFailureIsReportedOncePerAttemptAndAtMostEveryQuarterSecond) {
    auto& actions = Controller({&Graph("costly", Guarded(""))});
    // The attack costs 20, so 10 stamina falls short while the empty condition list passes.
    player.stamina = 10;
    auto fails = [&] { return std::ranges::count(player.fired, std::string("stamina-spend-fail")); };

    actions.OnInput(Press(InputCommand::Attack));
    EXPECT_EQ(fails(), 1);
    Step(1);
    actions.OnInput(Press(InputCommand::Attack));
    EXPECT_EQ(fails(), 1) << "the same press offered again next frame";
    // This press comes 7 steps after the first report, about 0.12 s. The next comes 25 steps after
    // it, about 0.42 s, and even counted from the refused press in between it is 0.3 s later, so a
    // report is due again.
    Step(6);
    actions.OnInput(Press(InputCommand::Attack));
    EXPECT_EQ(fails(), 1) << "a new press 0.1 s later, inside the countdown";
    Step(18);
    actions.OnInput(Press(InputCommand::Attack));
    EXPECT_EQ(fails(), 2) << "a new press 0.3 s later";
    EXPECT_EQ(player.stamina, 10) << "nothing was spent";
}

TEST_F(ActionConditionsTest, FailedConditionsHideCostFailures) {
    auto& actions = Controller({&Graph("tired", Guarded(R"("sprinted")", R"(,
        "sprinted": {"type": "SprintTimeCondition"})"))});
    // No stamina would fail the cost as well, but the failed condition settles the matter first
    // and no trigger fires.
    player.stamina = 0;
    actions.OnInput(Press(InputCommand::Attack));
    EXPECT_TRUE(player.fired.empty());
}

class ActionCostsTest : public ActionGraphTest {
protected:
    // Builds a new graph for one dash cost and returns that cost for the direction and modifier
    // given. The stat's base is 0, so a cost above zero shows that the node applies the stat's
    // modifiers and not its value.
    float DashCost(Vec2 direction, float modifier) {
        auto& set = Graph("dash" + std::to_string(++graphs_), R"(
            "root": {"type": "PlayerActionRootNode"},
            "cost": {"type": "DashStaminaCostNode", "modifierStat": "DashCost"})");
        player.stats["DashCost"] = std::make_unique<Common::StatVariable>(0.0f);
        player.stats["DashCost"]->AddModifier("item", Common::StatModifier::Multiplicative(modifier));
        ActionContext context;
        context.player = &player;
        context.directionInput = direction;
        // The cast is not checked at run time, so the node's type in the JSON has to stay
        // DashStaminaCostNode.
        return static_cast<DashStaminaCostNode&>(*set.FindNode("cost")).Cost(context);
    }

private:
    int graphs_ = 0;
};

TEST_F(ActionCostsTest, AStillDashCostsLessOnlyWithStillDisarms_AndCostsRoundHalfToEven) {
    EXPECT_EQ(DashCost({}, 1), 20);
    // The drop from 20 to 10 needs both this flag and an empty direction; moving along x costs 20
    // again.
    player.stillDisarm = true;
    EXPECT_EQ(DashCost({}, 1), 10);
    EXPECT_EQ(DashCost({1, 0}, 1), 20);
    // The still cost is 10, so 10 * 0.25 = 2.5 goes down to 2 and 10 * 0.35 = 3.5 goes up to 4.
    // Rounding halves upward would give 3 for the first.
    EXPECT_EQ(DashCost({}, 0.25f), 2) << "2.5";
    EXPECT_EQ(DashCost({}, 0.35f), 4) << "3.5";
    // The player's own stamina modifier multiplies on top of the dash stat: 10 * 1 * 0.5 = 5.
    player.staminaCostModifier = std::make_unique<Common::StatVariable>(1.0f);
    player.staminaCostModifier->AddModifier("tea", Common::StatModifier::Multiplicative(0.5f));
    EXPECT_EQ(DashCost({}, 1), 5);
}

TEST_F(ActionCostsTest, StatCostsUseModifiersOrTheRawStat) {
    auto& set = Graph("stat", R"(
        "root": {"type": "PlayerActionRootNode"},
        "mod": {"type": "EnergyCostNode", "cost": 5, "modifierStat": "Energy"},
        "raw": {"type": "EnergyCostNode", "cost": 3, "statMode": "RawStat", "modifierStat": "Energy"},
        "free": {"type": "StaminaCostNode", "cost": 0})");
    // The first node uses the modifier alone, 5 * 0.5 = 2.5, and the base of 1.5 stays out; with
    // it the cost would be 3.75. The raw one uses the stat's full value, 1.5 * 0.5 = 0.75, and its
    // 0.75 * 3 = 2.25 is not rounded.
    player.stats["Energy"] = std::make_unique<Common::StatVariable>(1.5f);
    player.stats["Energy"]->AddModifier("ring", Common::StatModifier::Multiplicative(0.5f));
    ActionContext context;
    context.player = &player;
    EXPECT_EQ(static_cast<StatCostNodeBase&>(*set.FindNode("mod")).Cost(context), 2) << "2.5 to even";
    EXPECT_EQ(static_cast<StatCostNodeBase&>(*set.FindNode("raw")).Cost(context), 0.75f * 3);

    // A cost of 0 can be paid with no stamina at all, and collecting it leaves the value at 0.
    player.stamina = 0;
    auto& free = static_cast<StaminaCostNode&>(*set.FindNode("free"));
    EXPECT_TRUE(free.CanCollect(context));
    free.Collect(context);
    EXPECT_EQ(player.stamina, 0);
}

} // namespace

} // namespace Velmora::Game

/*
 * Drives the actions controller through whole sequences of input, player-free and knockback calls
 * over small graphs, checking which action runs and how paths end. The tests cover combos and
 * their timeout, cancels, the state filter, the order of options, automatic follow-ups and links
 * between graphs. They share the pattern of building graphs, building a controller over them,
 * sending events, and reading `Current`, the paths and the test player's lists. The last two tests
 * cover the content check for graphs and the filter by action type, without a controller.
 */
#include "ActionTestPlayer.h"

namespace Velmora::Game {

namespace {

using PlayerActionsControllerTest = ActionGraphTest;

// Two attacks in a combo, a dash and an instant tea switch; "a1" and "dash" start from a free state.
constexpr const char* Moveset = R"(
    "root": {"type": "PlayerActionRootNode", "next": ["a1", "dash", "tea"]},
    "a1": {"type": "SimplePlayerActionNode", "inputTrigger": {"command": "Attack"}, "actionType": "KiAttack",
           "comboValue": 1, "result": "hit1", "next": ["a2"]},
    "a2": {"type": "SimplePlayerActionNode", "inputTrigger": {"command": "Attack"}, "actionType": "KiAttack",
           "comboValue": 1, "result": "hit2"},
    "dash": {"type": "SimplePlayerActionNode", "inputTrigger": {"command": "Dash"}, "result": "dashing"},
    "tea": {"type": "SimplePlayerActionNode", "inputTrigger": {"command": "Item_Up"}, "result": "switch"},
    "hit1": {"type": "AttackResultNode"},
    "hit2": {"type": "AttackResultNode"},
    "dashing": {"type": "DashResultNode"},
    "switch": {"type": "SwitchTeaResult"})";

// The test player's reset time is 0.5: a wait of 0.3 after the player is free keeps the combo
// open, and one of 0.6 closes it.
TEST_F(PlayerActionsControllerTest, ContinuesACombo_WithinTheResetTime_AndStartsOverAfterIt) {
    auto& actions = Controller({&Graph("moveset", Moveset)});

    actions.OnInput(Press(InputCommand::Attack));
    actions.OnPlayerFree();
    Advance(0.3);
    EXPECT_FALSE(actions.CheckReset());
    actions.OnInput(Press(InputCommand::Attack));
    EXPECT_EQ(Current(), "a2");
    // Both attacks have a combo value of 1, so the path adds up to 2.
    EXPECT_EQ(actions.ComboValue(), 2);
    EXPECT_EQ(player.consumed, 2);

    actions.OnPlayerFree();
    Advance(0.6);
    // The check itself performs the reset when the time is up, as the empty action and the zero
    // combo value below show.
    EXPECT_TRUE(actions.CheckReset());
    EXPECT_EQ(Logged("Combo Reset"), 1);
    EXPECT_EQ(Current(), "");
    EXPECT_EQ(actions.ComboValue(), 0);
    // The reset keeps the finished path readable. The size is asserted before going on.
    ASSERT_EQ(actions.lastpath().size(), 2u);
    actions.OnInput(Press(InputCommand::Attack));
    EXPECT_EQ(Current(), "a1");
    EXPECT_EQ(player.requests, (std::vector<std::string>{"hit1", "hit2", "hit1"}));
}

// "a1" links only to "a2", so both "dash" and "tea" are reached as starting options while the
// attack still runs, with no `OnPlayerFree` in between.
TEST_F(PlayerActionsControllerTest, ACancelIntoANonInstantStartEndsThePath_AnInstantOneResetsAfterItsEffect) {
    auto& actions = Controller({&Graph("moveset", Moveset)});
    actions.OnInput(Press(InputCommand::Attack));

    actions.OnInput(Press(InputCommand::Dash));
    EXPECT_EQ(Logged("Canceled into dash(SimplePlayerActionNode)"), 1);
    EXPECT_EQ(Logged("Finished action via cancel"), 1);
    // The three starting options have equal priority and keep their link order, so index 0 is
    // "a1".
    EXPECT_EQ(actions.lastpath(), (std::vector<PlayerActionNodeBase*>{actions.startingOptions()[0]}));
    ASSERT_EQ(actions.activePath().size(), 1u);
    EXPECT_EQ(Current(), "dash");

    // Drops the triggers fired by the attack and the dash, so the last check sees only those of
    // the switch.
    player.fired.clear();
    actions.OnInput(Press(InputCommand::Item_Up));
    EXPECT_EQ(Logged("Finished action via cancel"), 1) << "an instant option ends no path by cancelling";
    EXPECT_EQ(player.effects, (std::vector<std::string>{"tea up"}));
    EXPECT_EQ(Current(), "") << "the switch resets the controller";
    EXPECT_EQ(player.fired, (std::vector<std::string>{"action-path-finished"}));
}

// Covers an effect that destroys the controller in the middle of its own `OnInput`. After an
// effect returns, the selection must notice that its controller is gone before it touches any
// member.
TEST_F(PlayerActionsControllerTest, AnEffectThatReplacesTheControllerEndsTheOldSelection) {
    auto& set = Graph("moveset", Moveset);
    auto& old = Controller({&set});
    old.OnInput(Press(InputCommand::Attack));
    // Runs inside `old.OnInput`. `Controller` destroys the object behind `old`, so the test must
    // not use that reference after the press below.
    player.onEffect = [&] { Controller({&set}); };
    player.fired.clear();
    old.OnInput(Press(InputCommand::Item_Up));
    EXPECT_EQ(player.effects, (std::vector<std::string>{"tea up"}));
    EXPECT_TRUE(player.fired.empty()) << "the replaced controller does not reset after the switch";
    // Reads the new controller, which has received no input yet.
    EXPECT_EQ(Current(), "");
}

// "a2" is refused just like "a1", but it is reached as the continuation of a running "a1", where
// the state is not asked.
TEST_F(PlayerActionsControllerTest, TheStateFiltersStartingOptionsButNotContinuations) {
    auto& actions = Controller({&Graph("moveset", Moveset)});
    player.refused = {"a1", "a2"};
    actions.OnInput(Press(InputCommand::Attack));
    EXPECT_EQ(Current(), "");
    EXPECT_TRUE(player.requests.empty());

    // Lifts the refusal for one press so that "a1" can start, then puts it back before the
    // continuation is tried.
    player.refused = {};
    actions.OnInput(Press(InputCommand::Attack));
    player.refused = {"a1", "a2"};
    actions.OnInput(Press(InputCommand::Attack));
    EXPECT_EQ(Current(), "a2");
}

// The ties leave the priority at its default, which the result places between 5 and 20. "low" is
// linked ahead of "tie1" and still sorts last, so priority outranks link order.
TEST_F(PlayerActionsControllerTest, StartingOptionsGoByPriority_ThenSetOrder_ThenLinkOrder) {
    auto& first = Graph("first", R"(
        "root": {"type": "PlayerActionRootNode", "next": ["low", "tie1"]},
        "low": {"type": "SimplePlayerActionNode", "priority": 5, "inputTrigger": {"command": "Attack"}, "result": "r"},
        "tie1": {"type": "SimplePlayerActionNode", "inputTrigger": {"command": "Attack"}, "result": "r"},
        "r": {"type": "SprintResultNode"})");
    auto& second = Graph("second", R"(
        "root": {"type": "PlayerActionRootNode", "next": ["tie2", "high"]},
        "tie2": {"type": "SimplePlayerActionNode", "inputTrigger": {"command": "Attack"}, "result": "r"},
        "high": {"type": "SimplePlayerActionNode", "priority": 20, "inputTrigger": {"command": "Dash"}, "result": "r"},
        "r": {"type": "SprintResultNode"})");
    auto& actions = Controller({&first, &second});

    std::vector<std::string> order;
    for (const PlayerActionNodeBase* node : actions.startingOptions())
        order.push_back(node->Name());
    EXPECT_EQ(order, (std::vector<std::string>{"high", "tie1", "tie2", "low"}));
    // "high" comes first in the order but wants a dash, so the attack press passes it by and takes
    // the first option that matches.
    actions.OnInput(Press(InputCommand::Attack));
    EXPECT_EQ(Current(), "tie1");
}

TEST_F(PlayerActionsControllerTest, AnAutomaticFollowUpRunsOnceWhenThePlayerIsFree) {
    auto& actions = Controller({&Graph("auto", R"(
        "root": {"type": "PlayerActionRootNode", "next": ["swing"]},
        "swing": {"type": "SimplePlayerActionNode", "inputTrigger": {"command": "Attack"}, "result": "r",
                  "next": ["follow"]},
        "follow": {"type": "CustomTriggerActionNode", "trigger": "automatic", "result": "r"},
        "automatic": {"type": "AutomaticTriggerNode"},
        "r": {"type": "AttackResultNode"})")});

    // The automatic trigger needs an action to follow, and none has run yet.
    actions.OnPlayerFree();
    EXPECT_EQ(Current(), "") << "nothing follows when no action ran";
    actions.OnInput(Press(InputCommand::Attack));
    actions.OnPlayerFree();
    EXPECT_EQ(Current(), "follow");
    // The follow-up stays the current action, yet the controller does not count as performing once
    // `OnPlayerFree` has returned.
    EXPECT_FALSE(actions.isPerformingAction());
    actions.OnPlayerFree();
    // One request from the swing and one from the follow-up; the second call adds none.
    EXPECT_EQ(player.requests.size(), 2u);
}

// Without the knockback the second press would continue to "a2".
TEST_F(PlayerActionsControllerTest, AKnockbackDropsTheCombo) {
    auto& actions = Controller({&Graph("moveset", Moveset)});
    actions.OnInput(Press(InputCommand::Attack));
    actions.OnPlayerKnockback();
    actions.OnInput(Press(InputCommand::Attack));
    EXPECT_EQ(Current(), "a1");
    // "a1" was started twice, but the knockback gave back the first count, so only the running one
    // is left.
    EXPECT_EQ(actions.startingOptions()[0]->ActiveCount(), 1);
}

// Links: into another graph, to the equipped special, and among options.
class ActionLinksTest : public ActionGraphTest {
protected:
    // Adds the link targets before the base graph, whose links name them by path:
    // `actions/technique#spin` is the node "spin" in that graph.
    ActionLinksTest() {
        AddFile("actions/equipped.json",
                R"({"type": "PlayerActionNodeVariable", "_id": "equipped", "scope": "System"})");
        // The root links to nothing, so "spin" is no starting option even when this graph is
        // unlocked. It runs only through a link from elsewhere.
        technique_ = &Graph("technique", R"(
            "root": {"type": "PlayerActionRootNode"},
            "spin": {"type": "SimplePlayerActionNode", "inputTrigger": {"command": "Special"}, "result": "r"},
            "r": {"type": "AttackResultNode"})");
        // "flare" is a starting option here but has no trigger of its own, so it waits for a link
        // to bring one.
        specials_ = &Graph("specials", R"(
            "root": {"type": "PlayerActionRootNode", "next": ["flare"]},
            "flare": {"type": "SpecialAttackActionNode", "displayName": "Flare", "result": "r"},
            "r": {"type": "AttackResultNode"})");
        // The triggers belong to the links: "toSpin" asks for an attack with sprint held, although
        // "spin" itself wants the special command.
        base_ = &Graph("base", R"(
            "root": {"type": "PlayerActionRootNode", "next": ["toSpin", "toSpecial"]},
            "toSpin": {"type": "ReferenceNodeLink", "target": "actions/technique#spin", "trigger": "attack"},
            "toSpecial": {"type": "VariableLinkNode", "target": "actions/equipped", "trigger": "special"},
            "attack": {"type": "SimpleInputTriggerNode", "inputTrigger": {"command": "Attack", "modifiers": ["Sprint"]}},
            "special": {"type": "SimpleInputTriggerNode", "inputTrigger": {"command": "Special"}})");
        equipped_ = Content::Load<PlayerActionNodeVariable>("actions/equipped");
    }

    PlayerActionSetGraph* technique_;
    PlayerActionSetGraph* specials_;
    PlayerActionSetGraph* base_;
    // The asset is const, but its value can still be changed, since `SetValue` is callable on a
    // const variable.
    const PlayerActionNodeVariable* equipped_;
};

// A set counts as unlocked when it is among the graphs given to the controller.
TEST_F(ActionLinksTest, AReferenceIntoALockedSetFails_AndIntoAnUnlockedOneRunsTheTarget) {
    ComboInput press = Press(InputCommand::Attack);
    press.modifiers = {InputCommand::Sprint};

    Controller({base_}).OnInput(press);
    EXPECT_EQ(Current(), "");

    Controller({base_, technique_}).OnInput(press);
    EXPECT_EQ(Current(), "spin") << "the link runs its target with the link's trigger";
    // The count covers both controllers, so the failed attempt consumed nothing either.
    EXPECT_EQ(player.consumed, 1) << "only the link's trigger consumes the press";
}

// Both sets are unlocked from the start, so the only thing that changes between the two presses is
// the value of the variable.
TEST_F(ActionLinksTest, TheEquippedSpecialIsReachedOnlyThroughTheVariable) {
    auto& actions = Controller({base_, specials_});
    actions.OnInput(Press(InputCommand::Special));
    EXPECT_EQ(Current(), "") << "no special equipped, and a special never triggers itself";

    equipped_->SetValue(dynamic_cast<PlayerActionNodeBase*>(specials_->FindNode("flare")));
    actions.OnInput(Press(InputCommand::Special));
    EXPECT_EQ(Current(), "flare");
    // Empties the variable again, so that nothing reads this test's node from it later. The checks
    // above are `EXPECT`, so this line is reached even when one of them fails.
    equipped_->SetValue(nullptr);
}

// The options carry no triggers and rely on that of the link. They are tried by priority, and the
// first one whose conditions and costs are met runs.
TEST_F(ActionLinksTest, OptionsGoByPriorityAndFallBackToTheFirst) {
    auto& graph = Graph("options", R"(
        "root": {"type": "PlayerActionRootNode", "next": ["pick"]},
        "pick": {"type": "NodeOptionsLink", "trigger": "any", "options": ["weak", "strong", "tired"]},
        "any": {"type": "SimpleInputTriggerNode", "inputTrigger": {"command": "Attack"}},
        "weak": {"type": "CustomTriggerActionNode", "result": "r"},
        "strong": {"type": "CustomTriggerActionNode", "priority": 15, "result": "r", "costs": ["pricey"]},
        "tired": {"type": "CustomTriggerActionNode", "priority": 15, "result": "r", "conditions": ["spent"]},
        "pricey": {"type": "EnergyCostNode", "cost": 3},
        "spent": {"type": "HasStaminaCondition"},
        "r": {"type": "AttackResultNode"})");
    auto& link = static_cast<NodeOptionsLink&>(*graph.FindNode("pick"));
    auto& actions = Controller({&graph});

    // "strong" and "tired" tie at 15, and link order puts "strong" first. It is affordable with 5
    // energy and leaves 2.
    actions.OnInput(Press(InputCommand::Attack));
    EXPECT_EQ(Current(), "strong");
    EXPECT_EQ(player.energy, 2);

    // Now both high options fail for different reasons: "strong" costs 3 with only 2 energy left,
    // and the stun fails the condition of "tired". That leaves "weak".
    player.staminaStunned = true;
    actions.Reset();
    actions.OnInput(Press(InputCommand::Attack));
    EXPECT_EQ(Current(), "weak");
    // The sorted order depends on priority and links alone, so an option that cannot run at the
    // moment keeps its place.
    EXPECT_EQ(link.SortedOptions().front()->Name(), "strong");
}

} // namespace

} // namespace Velmora::Game

#include "VelmoraGame/PlayerLogic/PlayerActions/Core/PlayerActionsPort.h"

namespace Velmora::Game {

namespace {

// "silent" and "bare" lack a trigger, one as a root option and one as a continuation, and "empty"
// has a trigger but no options. "special" also lacks a trigger, which the check accepts for its
// node type.
TEST_F(PlayerActionsControllerTest, TheCheckReportsOptionsThatCannotFireAndEmptyOptionLinks) {
    AddFile("actions/broken.json", R"({"type": "PlayerActionSetGraph", "nodes": {
        "root": {"type": "PlayerActionRootNode", "next": ["silent", "empty", "special"]},
        "silent": {"type": "CustomTriggerActionNode", "result": "r", "next": ["bare"]},
        "bare": {"type": "ReferenceNodeLink", "target": "silent"},
        "empty": {"type": "NodeOptionsLink", "trigger": "press"},
        "press": {"type": "SimpleInputTriggerNode"},
        "special": {"type": "SpecialAttackActionNode", "result": "r"},
        "r": {"type": "SprintResultNode"}}})");
    std::string mistakes;
    // `CheckAll` can report on other content too, so only the lines about this graph are kept.
    // They are joined into one text that the expectations search and print when they fail.
    for (const std::string& mistake : Content::CheckAll())
        if (mistake.starts_with("actions/broken.json"))
            mistakes += mistake + "\n";
    EXPECT_NE(mistakes.find("nodes/root: the option \"silent\" has no trigger"), std::string::npos) << mistakes;
    EXPECT_NE(mistakes.find("nodes/silent: the option \"bare\" has no trigger"), std::string::npos) << mistakes;
    EXPECT_NE(mistakes.find("nodes/empty: an options link needs at least one option"), std::string::npos) << mistakes;
    EXPECT_EQ(mistakes.find("\"special\""), std::string::npos) << "a special waits for its link";
}

// "shot" counts as two types at once: `KiAttack` from its own field and `Special` from a property.
// Matching one entry of the filter with either type is enough.
TEST_F(PlayerActionsControllerTest, AStateFilterAllowsAnActionOfAnyOfItsTypes) {
    auto& set = Graph("typed", R"(
        "root": {"type": "PlayerActionRootNode", "next": ["shot"]},
        "shot": {"type": "SimplePlayerActionNode", "actionType": "KiAttack", "properties": ["picture", "special"],
                 "result": "r"},
        "picture": {"type": "ActionUIPropertyNode"},
        "special": {"type": "ActionTypePropertyNode", "actionType": "Special"},
        "r": {"type": "AttackResultNode"})");
    const auto& shot = *dynamic_cast<PlayerActionNodeBase*>(set.FindNode("shot"));
    // "picture" is listed first, so the lookup has to go by the kind of property and not take the
    // first entry.
    EXPECT_EQ(shot.GetProperty<ActionTypePropertyNode>(), set.FindNode("special"))
        << "found past a property of another kind";
    EXPECT_EQ(shot.GetProperty<ActionUIPropertyNode>(), set.FindNode("picture"));
    // Left at its defaults with no player set, since the answers below follow from the types
    // alone.
    const ActionContext context;
    using Filter = std::optional<std::vector<ActionType>>;
    // A missing filter allows everything, whereas the empty list in the last check allows nothing.
    // The two must not be treated alike.
    EXPECT_TRUE(IsActionAllowedBy(std::nullopt, shot, context));
    EXPECT_TRUE(IsActionAllowedBy(Filter{std::vector{ActionType::Dash, ActionType::Special}}, shot, context));
    EXPECT_FALSE(IsActionAllowedBy(Filter{std::vector{ActionType::Dash}}, shot, context));
    EXPECT_FALSE(IsActionAllowedBy(Filter{std::vector<ActionType>{}}, shot, context));
}

} // namespace

} // namespace Velmora::Game

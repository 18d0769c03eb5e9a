/*
 * Checks what sets an action off and which way its attack then points. The first tests match
 * single inputs against descriptions, or send charge releases, direct inputs and presses through
 * small graphs and read the outcome from the test player. The aim tests skip the controller: they
 * fill an `ActionContext` by hand with the player and a direction, and compare the direction that
 * comes back. A small node type of this file stands in for attack behaviours, and its description
 * at the end lets graph JSON name it.
 */
#include "ActionTestPlayer.h"

#include "Engine/Content/Type.h"

#include "VelmoraGame/PlayerLogic/PlayerActions/Core/AimAssitHelpers.h"
#include "VelmoraGame/PlayerLogic/PlayerActions/Nodes/ResultNodes.h"
#include "VelmoraGame/PlayerLogic/PlayerActions/Triggers/TriggerNodes.h"

namespace Velmora::Game {

/// Stands where the attack behaviours link.
class SortedBehaviourTestNode : public GraphNode {
public:
    // Has the connection kind of an attack behaviour, which lets `attackBehaviours` link to this
    // node.
    InputPort result{PlayerActionSetGraph::Connections::AttackBehaviour};

private:
    VELMORA_DESCRIBED;
};

namespace {

using ActionTriggersTest = ActionGraphTest;

// A wanted press also accepts a `WaitAndPress` input, but not the other way round. Held commands
// beyond the wanted modifiers do no harm, while a missing one fails the match.
TEST_F(ActionTriggersTest, InputDescriptionsMatchModesModifiersAndFreshness) {
    struct Case {
        ComboInputDescription wanted;
        InputMode mode;
        std::vector<InputCommand> held;
        bool buffered;
        bool matches;
    };
    const ComboInputDescription press{InputCommand::Attack, InputMode::Press, false, {}};
    const ComboInputDescription withSprint{InputCommand::Attack, InputMode::Press, false, {InputCommand::Sprint}};
    // The third value asks for a fresh input, one that has not waited in the buffer.
    const ComboInputDescription fresh{InputCommand::Attack, InputMode::Press, true, {}};
    const ComboInputDescription waited{InputCommand::Attack, InputMode::WaitAndPress, false, {}};
    const Case cases[] = {
        {press, InputMode::Press, {}, false, true},
        {press, InputMode::WaitAndPress, {}, false, true},
        {waited, InputMode::Press, {}, false, false},
        {press, InputMode::Release, {}, false, false},
        {withSprint, InputMode::Press, {InputCommand::Sprint, InputCommand::Dash}, false, true},
        {withSprint, InputMode::Press, {InputCommand::Dash}, false, false},
        {fresh, InputMode::Press, {}, false, true},
        {fresh, InputMode::Press, {}, true, false},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        ComboInput input = Press(InputCommand::Attack, cases[i].mode);
        input.modifiers = cases[i].held;
        // The step has to come after the input is made, since that is what ages it. Each case
        // makes its own input, so the step does not touch the others.
        if (cases[i].buffered)
            Step(1);
        EXPECT_EQ(ComboInputHelpers::Matches(cases[i].wanted, input), cases[i].matches) << "case " << i;
    }
    ComboInput other = Press(InputCommand::Dash);
    EXPECT_FALSE(ComboInputHelpers::Matches(press, other));
}

// A charge of 0.9 is too little, a full charge of another command does not count, and a plain
// press is no release. Exactly 1 is enough, so the bound is inclusive.
TEST_F(ActionTriggersTest, AChargeReleaseNeedsItsCommandAndFullCharge) {
    auto& set = Graph("charge", R"(
        "root": {"type": "PlayerActionRootNode", "next": ["heavy"]},
        "heavy": {"type": "CustomTriggerActionNode", "trigger": "release", "result": "r"},
        "release": {"type": "ReleaseChargeTriggerNode", "input": "Attack"},
        "r": {"type": "AttackResultNode"})");
    auto& actions = Controller({&set});
    actions.OnChargeRelease(InputCommand::Attack, 0.9f);
    actions.OnChargeRelease(InputCommand::Dash, 2);
    actions.OnInput(Press(InputCommand::Attack));
    EXPECT_EQ(Current(), "");
    actions.OnChargeRelease(InputCommand::Attack, 1);
    EXPECT_EQ(Current(), "heavy");
    // A charge release is not a buffered press, so starting from it consumes nothing.
    EXPECT_EQ(player.consumed, 0);
}

// `canInspect` stays false here, yet the inspect effect comes through, because this graph puts no
// condition on the node.
TEST_F(ActionTriggersTest, ADirectInputFiresOnlyForItsAction) {
    auto& set = Graph("direct", R"(
        "root": {"type": "PlayerActionRootNode", "next": ["look"]},
        "look": {"type": "DirectInputActionNode", "inputAction": "Inspect", "result": "inspect"},
        "inspect": {"type": "InspectResultNode"})");
    auto& actions = Controller({&set});
    actions.OnDirectInput("Pause");
    EXPECT_TRUE(player.effects.empty());
    actions.OnDirectInput("Inspect");
    EXPECT_EQ(player.effects, (std::vector<std::string>{"inspect"}));
}

// Slots count from zero: with the test player's 3 slots the targets 0 to 2 are unlocked, so target
// 2 switches and target 3 leaves no effect.
TEST_F(ActionTriggersTest, TeaSwitchesToATargetOnlyWhenItIsUnlocked) {
    auto& set = Graph("teas", R"(
        "root": {"type": "PlayerActionRootNode", "next": ["third", "fourth"]},
        "third": {"type": "SimplePlayerActionNode", "inputTrigger": {"command": "Item_Up"}, "result": "t2"},
        "fourth": {"type": "SimplePlayerActionNode", "inputTrigger": {"command": "Item_Down"}, "result": "t3"},
        "t2": {"type": "SwitchTeaResult", "mode": "Target", "target": 2},
        "t3": {"type": "SwitchTeaResult", "mode": "Target", "target": 3})");
    auto& actions = Controller({&set});
    actions.OnInput(Press(InputCommand::Item_Down));
    actions.OnInput(Press(InputCommand::Item_Up));
    EXPECT_EQ(player.effects, (std::vector<std::string>{"tea 2"}));
}

class AimAssistTest : public ActionGraphTest {
protected:
    // A zero direction makes the search for enemies use the player's `look` instead.
    Vec2 Aim(Vec2 direction) {
        ActionContext context;
        context.player = &player;
        context.directionInput = direction;
        return AimAssitHelpers::CalculateAimAssistedDirection(context,
                                                              AimAssitHelpers::NeutralBehaviour::UseFacingDirection);
    }
};

TEST_F(AimAssistTest, AimsAtTheFarthestValidEnemy) {
    player.position = {1, 1};
    // Seen from (1, 1), the first two enemies are about 2.01 and 3 away and within 15 degrees of
    // the input. The farther one lies straight along x, which gives (1, 0).
    player.enemies = {{3, 1.2f}, {4, 1}, {4.5f, 3}, {6, 1}};
    // (4.5, 3) is 30 degrees off; (6, 1) is out of reach.
    const Vec2 aimed = Aim({1, 0});
    EXPECT_NEAR(aimed.x, 1, 1e-6f);
    EXPECT_NEAR(aimed.y, 0, 1e-6f);

    player.enemies = {{3, 1.2f}, {2, 1.1f}};
    // The offset (2, 0.2) is about 5.7 degrees off the input and about 2.01 long, so the expected
    // unit vector is roughly (0.995, 0.0995).
    const Vec2 towardsFarther = glm::normalize(Vec2{2, 0.2f});
    EXPECT_NEAR(Aim({1, 0}).x, towardsFarther.x, 1e-6f);
    EXPECT_NEAR(Aim({1, 0}).y, towardsFarther.y, 1e-6f);
}

TEST_F(AimAssistTest, KeepsTheInputWithoutValidEnemies_ZeroStaysZero) {
    // The player stands at the origin looking along +x, so this enemy is behind.
    player.enemies = {{-2, 0}};
    EXPECT_EQ(Aim({0, 0}), Vec2(0, 0)) << "the facing direction serves only the search";
    // With nobody to aim at, the input comes back as it was, not normalized: its length stays 2.
    EXPECT_EQ(Aim({0, 2}), Vec2(0, 2));
    player.look = {-1, 0};
    EXPECT_EQ(Aim({0, 0}), Vec2(-1, 0)) << "facing the enemy finds it";
}

// A larger y sorts first. "high" and "mid" share y = 30 and keep their link order, so the links
// low, high, mid give high, mid, low.
TEST_F(AimAssistTest, AttackResultsSortBehavioursByHeightAndMayAimUnassisted) {
    auto& set = Graph("behaviours", R"(
        "root": {"type": "PlayerActionRootNode"},
        "attack": {"type": "AttackResultNode", "aimAssistEnabled": false, "attackBehaviours": ["low", "high", "mid"]},
        "low": {"type": "SortedBehaviourTestNode", "position": [0, -10]},
        "high": {"type": "SortedBehaviourTestNode", "position": [0, 30]},
        "mid": {"type": "SortedBehaviourTestNode", "position": [0, 30]})");
    auto& attack = static_cast<AttackResultNode&>(*set.FindNode("attack"));
    std::vector<std::string> order;
    for (const GraphNode* node : attack.Behaviours())
        order.push_back(node->Name());
    EXPECT_EQ(order, (std::vector<std::string>{"high", "mid", "low"}));

    // About 2 away and 2.9 degrees off, this enemy is well inside the assist limits, so only the
    // disabled assist explains a direction of exactly (1, 0).
    player.enemies = {{2, 0.1f}};
    ActionContext context;
    context.player = &player;
    context.directionInput = {1, 0};
    EXPECT_EQ(attack.AttackDirection(context), Vec2(1, 0));
}

} // namespace

} // namespace Velmora::Game

namespace Velmora {
using Game::SortedBehaviourTestNode;
VELMORA_TYPE(SortedBehaviourTestNode, GraphNode) {
    type.Field("result", &SortedBehaviourTestNode::result);
}
} // namespace Velmora

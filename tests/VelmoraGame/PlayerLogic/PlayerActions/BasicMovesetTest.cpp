/*
 * Plays the game's own starting actions, loaded from content, plus one special, so these tests
 * also pin node names, costs and result names in that data. Each test sends presses to a single
 * controller and checks the current action along with the stamina, energy, requests and effects
 * left on the test player. Renaming a node or changing a price in the content shows up here.
 */
#include "ActionTestPlayer.h"

#include "VelmoraGame/PlayerLogic/PlayerConfigs.h"

namespace Velmora::Game {

namespace {

class BasicMovesetTest : public ActionGraphTest {
protected:
    PlayerActionsController& Moveset() {
        // Copies the list, so adding the special below does not change the shared config asset.
        std::vector<const PlayerActionSetGraph*> sets = Content::Load<PlayerConfigs>("player/configs")->startingActions;
        sets.push_back(Content::Load<PlayerActionSetGraph>("player/actions/specials/ember-burst"));
        return Controller(std::move(sets));
    }
};

TEST_F(BasicMovesetTest, ThreeAttacksMakeACombo_ADashCancelsIt) {
    auto& actions = Moveset();
    for (const char* expected : {"attack-1", "attack-2", "attack-3"}) {
        actions.OnInput(Press(InputCommand::Attack));
        EXPECT_EQ(Current(), expected);
        actions.OnPlayerFree();
    }
    actions.OnInput(Press(InputCommand::Attack));
    EXPECT_EQ(Current(), "attack-1") << "a fourth press starts a new combo";
    // The finished combo of three moves to the last path when the fourth press starts over.
    EXPECT_EQ(actions.lastpath().size(), 3u);

    actions.OnInput(Press(InputCommand::Dash));
    EXPECT_EQ(Current(), "dash");
    // The dash costs 20 of the initial 100.
    EXPECT_EQ(player.stamina, 80);
    EXPECT_EQ(player.requests, (std::vector<std::string>{"swing-1", "swing-2", "swing-3", "swing-1", "dashing"}));
}

// `Reset` between the steps makes each action start from no current one. The sprint strike is the
// exception: it must follow the running sprint, here with a sprint time of 0.6.
TEST_F(BasicMovesetTest, ChargeSprintItemSpecialAndInspectEachStartTheirAction) {
    auto& actions = Moveset();
    actions.OnChargeRelease(InputCommand::Attack, 1.2f);
    EXPECT_EQ(Current(), "charged");
    actions.Reset();
    actions.OnInput(Press(InputCommand::Sprint, InputMode::Hold));
    EXPECT_EQ(Current(), "sprint");
    player.sprintTime = 0.6f;
    actions.OnInput(Press(InputCommand::Attack));
    EXPECT_EQ(Current(), "sprint-strike");
    actions.Reset();
    actions.OnInput(Press(InputCommand::Item));
    EXPECT_EQ(Current(), "item");
    actions.Reset();
    actions.OnInput(Press(InputCommand::Special));
    EXPECT_EQ(Current(), "burst");
    // The burst takes 1 of the initial 5 energy.
    EXPECT_EQ(player.energy, 4);
    EXPECT_EQ(player.requests,
              (std::vector<std::string>{"heavy-swing", "sprinting", "sprint-swing", "drinking", "strike"}));

    actions.OnInput(Press(InputCommand::Inspect));
    EXPECT_TRUE(player.effects.empty()) << "nothing to inspect";
    player.canInspect = true;
    actions.OnInput(Press(InputCommand::Inspect));
    actions.OnInput(Press(InputCommand::Item_Up));
    actions.OnInput(Press(InputCommand::Special_Down));
    EXPECT_EQ(player.effects, (std::vector<std::string>{"inspect", "tea up", "special down"}));
}

TEST_F(BasicMovesetTest, AnExhaustedPlayerNeitherDashesNorSprints) {
    auto& actions = Moveset();
    // Stamina stays at its full 100, so the refusals come from the stun and not from the price.
    player.staminaStunned = true;
    actions.OnInput(Press(InputCommand::Dash));
    actions.OnInput(Press(InputCommand::Sprint, InputMode::Hold));
    EXPECT_EQ(Current(), "");
}

} // namespace

} // namespace Velmora::Game

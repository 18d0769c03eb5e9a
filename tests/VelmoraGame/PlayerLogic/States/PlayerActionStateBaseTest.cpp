/*
 * Checks that an action has to be affordable before the state changes: with 10 in the meter a cost
 * of 12 is refused, leaving state and meter alone and firing the no-stamina trigger, while a cost
 * of 4 goes through and leaves 6.
 */
#include "VelmoraGame/Combat/Stamina.h"
#include "VelmoraGame/PlayerLogic/States/PlayerStatesTest.h"

namespace Velmora::Game {
namespace {

using PlayerActionStateBaseTest = PlayerStatesTest;

TEST_F(PlayerActionStateBaseTest, TryActPaysAndMovesOnOrTellsTheBodyThatStaminaIsShort) {
    const Ref<Stamina> meter = player->GetObject().AddComponent<Stamina>();
    meter->max = 10;
    // Overspending is off, so a cost above the current 10 has to be refused.
    meter->canOverSpend = false;
    meter->ResetTo(10);
    player->Body()->stamina = meter;
    int tired = 0;
    player->Body()->triggers.TriedDashWithNoStamina.Subscribe(player, [&] { ++tired; });

    const auto free = StateAs<FreeMoveState>();
    ASSERT_TRUE(free);
    EXPECT_FALSE(free->TryAct(std::make_shared<PuppetState>(), 12));
    EXPECT_EQ(tired, 1);
    EXPECT_EQ(StateAs<FreeMoveState>(), free);
    EXPECT_EQ(meter->Current(), 10);

    EXPECT_TRUE(free->TryAct(std::make_shared<PuppetState>(), 4));
    EXPECT_EQ(tired, 1);
    EXPECT_TRUE(StateAs<PuppetState>());
    EXPECT_EQ(meter->Current(), 6);
}

} // namespace
} // namespace Velmora::Game

/*
 * Enters the sprint state directly and sets the velocity by hand, since no keys are pressed in
 * this fixture.
 */
#include "VelmoraGame/PlayerLogic/States/PlayerSprintState.h"
#include "VelmoraGame/PlayerLogic/States/PlayerStatesTest.h"

namespace Velmora::Game {
namespace {

using PlayerSprintStateTest = PlayerStatesTest;

TEST_F(PlayerSprintStateTest, TheSprintBuildsUpOnlyWhileMoving) {
    Enter(std::make_shared<PlayerSprintState>());
    Advance(0.4);
    EXPECT_EQ(Controller().SprintTime(), 0);

    Enter(std::make_shared<PlayerSprintState>());
    // Only movement earns sprint time: standing gave 0, while 0.4 s in motion gives about 0.2 s.
    Rb().SetVelocity(Vec2(4, 0));
    Advance(0.4);
    const auto sprint = StateAs<PlayerSprintState>();
    ASSERT_TRUE(sprint);
    EXPECT_NEAR(Controller().SprintTime(), 0.2f, 0.02f);
    EXPECT_FALSE(sprint->HitTarget());
}

TEST_F(PlayerSprintStateTest, LettingGoOfTheSprintPastTheToleranceReturnsToFreeMoveStillSliding) {
    Enter(std::make_shared<PlayerSprintState>());
    Rb().SetVelocity(Vec2(4, 0));
    // The sprint button counts as released from the start. 0.45 s is within the tolerance, 0.55 s
    // is past it.
    Advance(0.45);
    EXPECT_TRUE(StateAs<PlayerSprintState>());
    Advance(0.1);
    EXPECT_TRUE(StateAs<FreeMoveState>());
}

} // namespace
} // namespace Velmora::Game

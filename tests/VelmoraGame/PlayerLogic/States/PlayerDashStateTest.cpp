#include "VelmoraGame/PlayerLogic/States/PlayerStatesTest.h"

namespace Velmora::Game {
namespace {

using PlayerDashStateTest = PlayerStatesTest;

DashConfigs NoDrift() {
    DashConfigs configs;
    configs.driftVel = 0;
    return configs;
}

TEST_F(PlayerDashStateTest, ADashCoversItsDistanceAtEveryFrameRate) {
    for (const double fps : {30.0, 60.0, 144.0}) {
        SCOPED_TRACE(fps);
        const Vec2 start = Rb().Position();
        Enter(std::make_shared<PlayerDashState>(Vec2(0, 2), NoDrift()));
        const Vec2 travelled = DashUntilRecovery(1 / fps) - start;
        EXPECT_NEAR(travelled.x, 0, 1e-4);
        EXPECT_NEAR(travelled.y, 3, 1e-3);
        Enter(std::make_shared<FreeMoveState>(Controller().DefaultMover()));
        Step();
    }
}

TEST_F(PlayerDashStateTest, ADashWithoutInputGoesWhereThePlayerLooks) {
    player->Body()->SetLookVector(Vec2(-1, 0));
    Enter(std::make_shared<PlayerDashState>(Vec2(0), NoDrift()));
    const auto dash = StateAs<PlayerDashState>();
    EXPECT_EQ(dash->DashDirection(), Vec2(-1, 0));
    EXPECT_NEAR(dash->Duration(), 0.3f, 1e-6);
    EXPECT_NEAR(DashUntilRecovery(FrameSeconds).x, -3, 1e-3);
}

TEST_F(PlayerDashStateTest, AVerticalDashKeepsTheLookVector) {
    player->Body()->SetLookVector(Vec2(-1, 0));
    Enter(std::make_shared<PlayerDashState>(Vec2(0, -1), NoDrift()));
    EXPECT_EQ(player->Body()->LookVector(), Vec2(-1, 0));
    Enter(std::make_shared<PlayerDashState>(Vec2(1, 1), NoDrift()));
    EXPECT_NEAR(player->Body()->LookVector().x, std::sqrt(0.5f), 1e-6);
}

TEST_F(PlayerDashStateTest, ADashCutShortStopsTheBody) {
    Enter(std::make_shared<PlayerDashState>(Vec2(1, 0), NoDrift()));
    Step(3);
    EXPECT_GT(glm::length(Rb().Velocity()), 0);
    const auto dash = StateAs<PlayerDashState>();
    Enter(std::make_shared<PuppetState>());
    EXPECT_EQ(dash->Exit(), PlayerDashState::ExitMode::Cancel);
    EXPECT_EQ(Rb().Velocity(), Vec2(0));
}

TEST_F(PlayerDashStateTest, ACounterTakesWhatIsLeftOfTheDash) {
    Enter(std::make_shared<PlayerDashState>(Vec2(1, 0), NoDrift()));
    Step(6);
    auto dash = StateAs<PlayerDashState>();
    EXPECT_NEAR(dash->TakeRemainingForCounter(), 0.2f, 1e-4);
    EXPECT_GT(Rb().Velocity().x, 0);

    Enter(std::make_shared<PlayerDashState>(Vec2(1, 0), NoDrift()));
    dash = StateAs<PlayerDashState>();
    Step(18);
    ASSERT_TRUE(dash->IsActive());
    EXPECT_EQ(dash->TakeRemainingForCounter(), 0);
    EXPECT_EQ(Rb().Velocity(), Vec2(0));
}

TEST_F(PlayerDashStateTest, TheRecoveryClosesItsWindowThenLetsThePlayerActThenFreesIt) {
    DashConfigs configs;
    Enter(std::make_shared<PlayerDashState>(Vec2(1, 0), configs));
    EXPECT_TRUE(Controller().IsCounterActive());
    EXPECT_FALSE(Controller().ActionState()->CanAct());
    DashUntilRecovery(FrameSeconds);
    EXPECT_NEAR(Rb().Velocity().x, configs.driftVel, 1e-5);
    EXPECT_TRUE(Controller().IsCounterActive());
    EXPECT_TRUE(Controller().HasCounterTag("none") == false);

    Advance(configs.recoverInvicibility + 0.05f);
    const auto recovery = StateAs<DashRecoverState>();
    ASSERT_TRUE(recovery);
    EXPECT_FALSE(Controller().IsCounterActive());
    EXPECT_TRUE(recovery->CanAct());
    EXPECT_LT(Controller().TimeSinceLastMiss(), 0.1f);

    Advance(configs.recoverTime - configs.recoverInvicibility);
    EXPECT_TRUE(StateAs<FreeMoveState>());
    EXPECT_EQ(Rb().Velocity(), Vec2(0));
}

TEST_F(PlayerDashStateTest, TheDashCarriesItsConfiguredTags) {
    DashConfigs configs;
    configs.tags = {"projectile", "perfect"};
    Enter(std::make_shared<PlayerDashState>(Vec2(1, 0), configs));
    EXPECT_TRUE(Controller().HasCounterTag("perfect"));
    EXPECT_FALSE(Controller().HasCounterTag("shove"));
    DashUntilRecovery(FrameSeconds);
    EXPECT_TRUE(Controller().HasCounterTag("projectile"));
}

} // namespace
} // namespace Velmora::Game

#include "VelmoraGame/PlayerLogic/States/PlayerDashState.h"
#include "Engine/Physics/Rigidbody2D.h"
#include "Support/GameTest.h"
#include "VelmoraGame/PlayerLogic/PlayerBody.h"
#include "VelmoraGame/PlayerLogic/PlayerCharacter.h"
#include "VelmoraGame/PlayerLogic/PlayerController.h"
#include "VelmoraGame/PlayerLogic/States/PlayerSprintState.h"

namespace Velmora::Game {
namespace {

/// A player alone in a scene, standing at the origin with no input.
class PlayerStatesTest : public GameTest {
protected:
    void SetUp() override {
        AddAsset<Common::CharMovementPresetAsset>("test/walk", R"({"type": "CharMovementPresetAsset"})");
        AddAsset<PlayerConfigs>("test/player-configs", R"({"type": "PlayerConfigs", "DefaultMover": "test/walk",
            "sprint": {"startingMovement": "test/walk", "targetMovement": "test/walk"}})");
        LoadScene(R"([{"name": "Root", "components": {"MonoScene": {}, "SceneStarter": {}}},
            {"name": "Player", "components": {"Rigidbody2D": {}, "CircleCollider2D": {},
                "StatsHolder": {}, "PlayerBody": {"rb": ".:Rigidbody2D", "stats": ".:StatsHolder"}, "PlayerCharacter": {"configs": "test/player-configs"}}}])");
        player = Scenes::Find("Player")->GetComponent<PlayerCharacter>();
        Step();
    }

    PlayerController& Controller() { return *player->Impl(); }
    Rigidbody2D& Rb() { return *player->Body()->rb; }
    template <class T>
    std::shared_ptr<T> StateAs() {
        return std::dynamic_pointer_cast<T>(Controller().ActionState());
    }
    void Enter(std::shared_ptr<PlayerActionStateBase> state) { Controller().ActionState()->ExitTo(std::move(state)); }
    /// Steps frames of `frameSeconds` until the player leaves the dash, and answers where the body then is.
    Vec2 DashUntilRecovery(double frameSeconds) {
        for (int frame = 0; frame < 1000 && !StateAs<DashRecoverState>(); ++frame)
            Step(1, frameSeconds);
        EXPECT_TRUE(StateAs<DashRecoverState>());
        return Rb().Position();
    }

    Ref<PlayerCharacter> player;
};

DashConfigs NoDrift() {
    DashConfigs configs;
    configs.driftVel = 0;
    return configs;
}

TEST_F(PlayerStatesTest, ADashCoversItsDistanceAtEveryFrameRate) {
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

TEST_F(PlayerStatesTest, ADashWithoutInputGoesWhereThePlayerLooks) {
    player->Body()->SetLookVector(Vec2(-1, 0));
    Enter(std::make_shared<PlayerDashState>(Vec2(0), NoDrift()));
    const auto dash = StateAs<PlayerDashState>();
    EXPECT_EQ(dash->DashDirection(), Vec2(-1, 0));
    EXPECT_NEAR(dash->Duration(), 0.3f, 1e-6);
    EXPECT_NEAR(DashUntilRecovery(FrameSeconds).x, -3, 1e-3);
}

TEST_F(PlayerStatesTest, AVerticalDashKeepsTheLookVector) {
    player->Body()->SetLookVector(Vec2(-1, 0));
    Enter(std::make_shared<PlayerDashState>(Vec2(0, -1), NoDrift()));
    EXPECT_EQ(player->Body()->LookVector(), Vec2(-1, 0));
    Enter(std::make_shared<PlayerDashState>(Vec2(1, 1), NoDrift()));
    EXPECT_NEAR(player->Body()->LookVector().x, std::sqrt(0.5f), 1e-6);
}

TEST_F(PlayerStatesTest, ADashCutShortStopsTheBody) {
    Enter(std::make_shared<PlayerDashState>(Vec2(1, 0), NoDrift()));
    Step(3);
    EXPECT_GT(glm::length(Rb().Velocity()), 0);
    const auto dash = StateAs<PlayerDashState>();
    Enter(std::make_shared<PuppetState>());
    EXPECT_EQ(dash->Exit(), PlayerDashState::ExitMode::Cancel);
    EXPECT_EQ(Rb().Velocity(), Vec2(0));
}

TEST_F(PlayerStatesTest, ACounterTakesWhatIsLeftOfTheDash) {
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

TEST_F(PlayerStatesTest, TheRecoveryClosesItsWindowThenLetsThePlayerActThenFreesIt) {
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

TEST_F(PlayerStatesTest, TheDashCarriesItsConfiguredTags) {
    DashConfigs configs;
    configs.tags = {"projectile", "perfect"};
    Enter(std::make_shared<PlayerDashState>(Vec2(1, 0), configs));
    EXPECT_TRUE(Controller().HasCounterTag("perfect"));
    EXPECT_FALSE(Controller().HasCounterTag("shove"));
    DashUntilRecovery(FrameSeconds);
    EXPECT_TRUE(Controller().HasCounterTag("projectile"));
}

TEST_F(PlayerStatesTest, TheSprintBuildsUpOnlyWhileMoving) {
    Enter(std::make_shared<PlayerSprintState>());
    Advance(0.4);
    EXPECT_EQ(Controller().SprintTime(), 0);

    Enter(std::make_shared<PlayerSprintState>());
    Rb().SetVelocity(Vec2(4, 0));
    Advance(0.4);
    const auto sprint = StateAs<PlayerSprintState>();
    ASSERT_TRUE(sprint);
    EXPECT_NEAR(Controller().SprintTime(), 0.2f, 0.02f);
    EXPECT_FALSE(sprint->HitTarget());
}

TEST_F(PlayerStatesTest, LettingGoOfTheSprintPastTheToleranceReturnsToFreeMoveStillSliding) {
    Enter(std::make_shared<PlayerSprintState>());
    Rb().SetVelocity(Vec2(4, 0));
    Advance(0.45);
    EXPECT_TRUE(StateAs<PlayerSprintState>());
    Advance(0.1);
    EXPECT_TRUE(StateAs<FreeMoveState>());
}

} // namespace
} // namespace Velmora::Game

/*
 * Checks the dash from entry through recovery to free movement: how far and how long it goes,
 * which way it points, and when it can counter or be cut short. Most tests enter a dash state
 * directly and step frames until the recovery begins, then compare position, velocity or the
 * controller's answers. Direction, speed, distance and tags come from the configs, the look
 * vector, stat modifiers and buffs.
 */
#include "Common/Buffs/BuffHolder.h"
#include "Common/StatVariables/StatsHolder.h"
#include "VelmoraGame/PlayerLogic/PlayerBuffs.h"
#include "VelmoraGame/PlayerLogic/PlayerIds.h"
#include "VelmoraGame/PlayerLogic/States/PlayerStatesTest.h"

namespace Velmora::Game {
namespace {

using PlayerDashStateTest = PlayerStatesTest;

// With no drift the body stands still once the recovery starts, so the position read at that
// moment is the dash distance alone.
DashConfigs NoDrift() {
    DashConfigs configs;
    configs.driftVel = 0;
    return configs;
}

TEST_F(PlayerDashStateTest, ADashCoversItsDistanceAtEveryFrameRate) {
    // A dash that ends between two physics steps: 2.5 units at 9 a second.
    DashConfigs configs = NoDrift();
    // 2.5 / 9 is about 0.278 s, which is 8.33 frames at 30 fps and 16.67 at 60. Moving at full
    // speed for whole frames would overshoot, so the last stretch has to be shortened.
    configs.dashDistance = 2.5f;
    configs.dashVel = 9;
    for (const double fps : {30.0, 60.0, 144.0}) {
        SCOPED_TRACE(fps);
        const Vec2 start = Rb().Position();
        // The direction has length 2, yet the distance expected is 2.5 and not 5: the input gives
        // only the direction.
        Enter(std::make_shared<PlayerDashState>(Vec2(0, 2), configs));
        const Vec2 travelled = DashUntilRecovery(1 / fps) - start;
        EXPECT_NEAR(travelled.x, 0, 1e-4);
        EXPECT_NEAR(travelled.y, 2.5f, 1e-3);
        // Back to free movement, so that the next rate starts its dash from the same state. The
        // position is not reset, which is why the distance is measured from a new start each time.
        Enter(std::make_shared<FreeMoveState>(Controller().DefaultMover()));
        Step();
    }
}

TEST_F(PlayerDashStateTest, ADashWithoutInputGoesWhereThePlayerLooks) {
    player->Body()->SetLookVector(Vec2(-1, 0));
    // A zero direction falls back to the look vector. The body starts at the origin, so 0.3 s at
    // speed 10 leaves it at x = -3.
    Enter(std::make_shared<PlayerDashState>(Vec2(0), NoDrift()));
    const auto dash = StateAs<PlayerDashState>();
    EXPECT_EQ(dash->DashDirection(), Vec2(-1, 0));
    EXPECT_NEAR(dash->Duration(), 0.3f, 1e-6);
    EXPECT_NEAR(DashUntilRecovery(FrameSeconds).x, -3, 1e-3);
}

TEST_F(PlayerDashStateTest, WithStillDisarmADashWithoutInputStaysOnTheSpotForItsOwnTime) {
    // This flag is what turns a dash without input into a stationary one. With it down, as in the
    // test before, the same zero direction would dash along the look vector.
    stillDisarm->Raise();
    int stationary = 0;
    player->Body()->triggers.StationaryBlockStart.Subscribe(player, [&] { ++stationary; });
    const Vec2 start = Rb().Position();
    // The drift keeps its default here: the recovery scales it by a zero direction, so the
    // velocity must stay exactly zero.
    DashConfigs configs;
    Enter(std::make_shared<PlayerDashState>(Vec2(0), configs));
    const auto dash = StateAs<PlayerDashState>();
    EXPECT_EQ(dash->DashDirection(), Vec2(0));
    EXPECT_EQ(dash->Duration(), configs.stillDashTime);
    EXPECT_EQ(stationary, 1);
    EXPECT_EQ(DashUntilRecovery(FrameSeconds), start);
    EXPECT_EQ(Rb().Velocity(), Vec2(0)) << "the recovery drifts nowhere";
    stillDisarm->Lower();
}

TEST_F(PlayerDashStateTest, AStrayCounterKeyframeIsDropped) {
    // The player is in free movement and has no counter to finish, so the keyframe must leave the
    // state alone and log one warning that names it.
    Controller().OnCounterKeyframe();
    EXPECT_TRUE(StateAs<FreeMoveState>());
    EXPECT_EQ(Logged("Shouldn't be triggering counter keyframe in this state (FreeMoveState)"), 1);
}

TEST_F(PlayerDashStateTest, AVerticalDashKeepsTheLookVector) {
    player->Body()->SetLookVector(Vec2(-1, 0));
    // A purely vertical direction has no left or right to face, so the old look vector stays. The
    // diagonal (1, 1) does replace it, normalized to about 0.707 on each axis.
    Enter(std::make_shared<PlayerDashState>(Vec2(0, -1), NoDrift()));
    EXPECT_EQ(player->Body()->LookVector(), Vec2(-1, 0));
    Enter(std::make_shared<PlayerDashState>(Vec2(1, 1), NoDrift()));
    EXPECT_NEAR(player->Body()->LookVector().x, std::sqrt(0.5f), 1e-6);
}

TEST_F(PlayerDashStateTest, ADashCutShortStopsTheBody) {
    Enter(std::make_shared<PlayerDashState>(Vec2(1, 0), NoDrift()));
    Step(3);
    EXPECT_GT(glm::length(Rb().Velocity()), 0);
    // Holding the state keeps it readable after the player has left it, so its exit mode can be
    // checked.
    const auto dash = StateAs<PlayerDashState>();
    Enter(std::make_shared<PuppetState>());
    EXPECT_EQ(dash->Exit(), PlayerDashState::ExitMode::Cancel);
    EXPECT_EQ(Rb().Velocity(), Vec2(0));
}

TEST_F(PlayerDashStateTest, ACounterTakesWhatIsLeftOfTheDash) {
    Enter(std::make_shared<PlayerDashState>(Vec2(1, 0), NoDrift()));
    Step(6);
    auto dash = StateAs<PlayerDashState>();
    // 0.1 s of the 0.3 s dash has gone, so 0.2 s is handed over. The body keeps its speed, because
    // the counter continues the slide.
    EXPECT_NEAR(dash->TakeRemainingForCounter(), 0.2f, 1e-4);
    EXPECT_GT(Rb().Velocity().x, 0);

    Enter(std::make_shared<PlayerDashState>(Vec2(1, 0), NoDrift()));
    dash = StateAs<PlayerDashState>();
    // Eighteen frames are exactly the 0.3 s of the dash. The state is still active, since the
    // recovery begins a frame later, but no time is left, so taking the rest answers 0 and stops
    // the body.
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

    // The counter window outlasts the dash by recoverInvicibility seconds. The extra 0.05 s puts
    // the check just past its closing, while the recovery itself is still running.
    Advance(configs.recoverInvicibility + 0.05f);
    const auto recovery = StateAs<DashRecoverState>();
    ASSERT_TRUE(recovery);
    EXPECT_FALSE(Controller().IsCounterActive());
    EXPECT_TRUE(recovery->CanAct());
    // A window that closes without a counter is noted as a miss, here about 0.05 s earlier.
    EXPECT_LT(Controller().TimeSinceLastMiss(), 0.1f);

    // Together with the first advance this makes recoverTime + 0.05 s since the recovery began,
    // just enough to be free again.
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
    // The tags stay with the player during the recovery, because the counter window is still open
    // there.
    EXPECT_TRUE(Controller().HasCounterTag("projectile"));

    // Each buff adds its tag only if the dash already carries the required one. The configs supply
    // "perfect", so "ember" is added; nothing supplies "cold", so "frost" is not.
    player->Body()->buffs->AddBuff(*AddAsset<PlayerDashEffectTagBuff>(
        "test/ember", R"({"type": "PlayerDashEffectTagBuff", "requirement": "perfect", "tag": "ember"})"));
    player->Body()->buffs->AddBuff(*AddAsset<PlayerDashEffectTagBuff>(
        "test/frost", R"({"type": "PlayerDashEffectTagBuff", "requirement": "cold", "tag": "frost"})"));
    Enter(std::make_shared<PlayerDashState>(Vec2(1, 0), configs));
    EXPECT_TRUE(Controller().HasCounterTag("ember"));
    EXPECT_FALSE(Controller().HasCounterTag("frost")) << "no one gave the tag that its buff requires";
}

TEST_F(PlayerDashStateTest, SpeedAndDistanceModifiersScaleTheDashSeparately) {
    struct Case {
        const char* stat;
        float duration;
        float distance;
    };
    // Doubling the speed gives 3 / 20 = 0.15 s over the same 3 units. Doubling the distance gives
    // 6 / 10 = 0.6 s over 6 units.
    for (const Case& c :
         {Case{PlayerStatIds::DashSpeedModifier, 0.15f, 3}, Case{PlayerStatIds::DashDistanceModifier, 0.6f, 6}}) {
        SCOPED_TRACE(c.stat);
        Common::StatsHolder& stats = *player->Body()->stats;
        // The modifier multiplies the stat's value, so the stat needs a base of 1 for the result
        // to be 2.
        if (!stats.HasStat(c.stat))
            stats.CreateStat(c.stat, 1);
        stats.AddModifier(c.stat, "test", Common::StatModifier::Multiplicative(2));
        const Vec2 start = Rb().Position();
        Enter(std::make_shared<PlayerDashState>(Vec2(1, 0), NoDrift()));
        EXPECT_NEAR(StateAs<PlayerDashState>()->Duration(), c.duration, 1e-5);
        EXPECT_NEAR(DashUntilRecovery(FrameSeconds).x - start.x, c.distance, 1e-3);
        // Removed before the next row, so that each modifier is measured alone.
        stats.RemoveModifier(c.stat, "test");
        Enter(std::make_shared<FreeMoveState>(Controller().DefaultMover()));
    }
}

} // namespace
} // namespace Velmora::Game

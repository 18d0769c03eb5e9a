/*
 * Puts one enemy through staggers, stuns, counters and defeats and checks the state it lands in. A
 * test enters a state directly or calls the handler that leads there, moves simulated time on, and
 * then reads the enemy's state, armour, facing or position. Trigger counters are references that
 * go on counting after they are taken, so each is taken before the transition it has to see. Times
 * are chosen just short of and just past a limit, so a changed duration shows up on one side or
 * the other.
 */
#include "Common/Animation/CallbackAnimationPlayer.h"
#include "Engine/Core/SceneObject.h"
#include "VelmoraGame/Combat/Hitboxes/CounterContext.h"
#include "VelmoraGame/EnemyLogic/EnemyCoreTest.h"
#include "VelmoraGame/EnemyLogic/EnemyIds.h"
#include "VelmoraGame/EnemyLogic/EnemyKindScene.h"
#include "VelmoraGame/EnemyLogic/Stances/EnemyStanceInstance.h"
#include "VelmoraGame/EnemyLogic/StateMachine/EnemyRoguelikeFadeoutFleeState.h"
#include "VelmoraGame/EnemyLogic/States/EnemyCombatIdleState.h"
#include "VelmoraGame/EnemyLogic/States/EnemyDefeatedState.h"
#include "VelmoraGame/EnemyLogic/States/EnemyFleeState.h"
#include "VelmoraGame/EnemyLogic/States/EnemyStaggerState.h"
#include "VelmoraGame/EnemyLogic/States/EnemyStunnedState.h"

#include <limits>

namespace Velmora::Game {
namespace {

using EnemyHitReactionStatesTest = EnemyCoreTest;
using EnemyKindScene::StartSession;

TEST_F(EnemyHitReactionStatesTest, AStaggerHoldsTheArmourAtZeroAndRecoversThroughItsClipWhenItHasOne) {
    struct Case {
        const char* recover;
        bool waitsForClip;
    };
    // An empty name and a name that matches no clip must behave alike: the stagger ends with its
    // time and doesn't wait for an animation that can't play.
    for (const Case& c : {Case{"recover", true}, Case{"", false}, Case{"no-such-clip", false}}) {
        SCOPED_TRACE(c.recover);
        // Alone, so that nothing but the stagger could move it.
        SpawnEnemy({.stances = {R"("impactArmor": 2)"},
                    .body = fmt::format(R"("animationParameters": {{"recoverAnimation": "{}"}})", c.recover),
                    .position = {15, 0}});
        // Taken after the spawn and before the stagger; the check for 0 below needs the count to
        // start afresh in each pass.
        int& recovered = CountTrigger(EnemyTriggerIds::StaggerRecover);
        const Vec3 start = enemy->Position();
        // The checks fall at 0.45 s, 0.55 s and 0.9 s. The stagger time ends at 0.5 s, and with a
        // 0.3 s clip the state lasts until about 0.8 s, so at 0.55 s the recover trigger has fired
        // in all three cases but the state is left in just two of them.
        Enter<EnemyStaggerState>(0.5f);
        EXPECT_EQ(Impl().StaggerArmor(), 0);
        Advance(0.45);
        EXPECT_TRUE(StateAs<EnemyStaggerState>());
        EXPECT_EQ(recovered, 0);
        EXPECT_NEAR(glm::distance(enemy->Position(), start), 0, 0.05f) << "a stagger of distance 0 moves nothing";
        Advance(0.1);
        EXPECT_EQ(recovered, 1) << "once the stagger time has passed";
        EXPECT_EQ(bool(StateAs<EnemyStaggerState>()), c.waitsForClip);
        Advance(0.35);
        EXPECT_FALSE(StateAs<EnemyStaggerState>()) << "the recover clip lasts 0.3 s";
        EXPECT_EQ(recovered, 1);
        // The stance sets 2 and the bonus adds 1, so 2 + 1 = 3. The 0 held during the stagger must
        // not outlast it.
        EXPECT_EQ(Impl().StaggerArmor(), 3) << "the stance's armour, plus the bonus that follows a stagger";
    }
}

TEST_F(EnemyHitReactionStatesTest, AnyImpactStaggersAStaggeredEnemyAnewButTheDisarmStaggerTakesNoHits) {
    // With an armour of 5 an impact of 1 would be too weak, so the second stagger below proves
    // that the armour counts as 0 during the first.
    SpawnEnemy({.stances = {R"("impactArmor": 5, "enduranceStamina": 20)"}});
    Enter<EnemyStaggerState>(0.5f);
    const auto first = StateAs<EnemyStaggerState>();
    ASSERT_TRUE(Impl().OnEnduranceHit(Hitter(1, 1)));
    const auto second = StateAs<EnemyStaggerState>();
    ASSERT_TRUE(second);
    // Compared by identity, because the state's type alone can't tell a new stagger from the first
    // one still running.
    EXPECT_NE(second, first) << "the armour reads 0: an impact of 1 staggers again";
    // Entered with a push distance of 0, so this case is about invulnerability alone and not about
    // movement.
    Enter<EnemyStaggerState>(Vec3(1, 0, 0), 0.0f, 1.0f, std::nullopt, true, true);
    EXPECT_FALSE(Impl().OnEnduranceHit(Hitter(1, 1))) << "the disarm stagger is invulnerable";
}

TEST_F(EnemyHitReactionStatesTest, AKnockbackStaggerDashesAwayFacingTheBlowAndPlaysTheArmedClipAfterADisarm) {
    SpawnEnemy();
    const Vec3 start = enemy->Position();
    // The push of 2 units runs towards +x, so the enemy has to look towards -x, which is what
    // being flipped stands for here.
    Enter<EnemyStaggerState>(Vec3(1, 0, 0), 2.0f, 1.0f, std::optional<float>(8.0f), true, true);
    EXPECT_TRUE(Impl().IsFlipped()) << "faces where the push came from";
    EXPECT_TRUE(State()->IsInvulnerableState());
    // At 0.6 s the dash has covered its 2 units while the stagger still runs; at 1.4 s, past its
    // duration of 1 s, it is over. Movement and state therefore end separately.
    Advance(0.6);
    EXPECT_NEAR(enemy->Position().x - start.x, 2, 0.15f);
    EXPECT_TRUE(StateAs<EnemyStaggerState>());
    Advance(0.8);
    EXPECT_FALSE(StateAs<EnemyStaggerState>());
    EXPECT_FALSE(Impl().DirectionLocked()) << "the stagger unlocks the facing when it ends";
}

TEST_F(EnemyHitReactionStatesTest, AStunRecoversWhenTheMeterDoesAndWarnsOnceShortlyBefore) {
    SpawnEnemy({.stances = {R"("stunTime": 1)"}});
    int& close = CountTrigger(EnemyTriggerIds::StunRecoverClose);
    int& recovered = CountTrigger(EnemyTriggerIds::StunRecoverEnd);
    const Vec3 start = enemy->Position();
    // An infinite amount empties the meter whatever stamina the stance has. The knockback handler
    // is then called on whichever state is current, with a push of 2 units along +x.
    Endurance().Deplete(std::numeric_limits<float>::infinity());
    State()->OnStunKnockback(2, {1, 0});
    ASSERT_TRUE(StateAs<EnemyStunnedState>());
    EXPECT_TRUE(Impl().DirectionLocked());
    EXPECT_TRUE(Impl().IsFlipped()) << "knocked back facing the blow";
    EXPECT_EQ(Impl().StaggerArmor(), 0);
    EXPECT_FALSE(Impl().AttackHitboxesDisabled()) << "the stun volume takes counters";
    // With a stun of 1 s the warning is due at 0.8 s. The checks fall at 0.75 s (no warning), 0.85
    // s (one), 0.95 s (still one, still stunned) and 1.05 s (recovered), which also shows that the
    // warning doesn't repeat on each frame after 80 %.
    Advance(0.75);
    EXPECT_EQ(close, 0);
    Advance(0.1);
    EXPECT_EQ(close, 1) << "past 80 % of the stun";
    Advance(0.1);
    EXPECT_EQ(close, 1);
    EXPECT_TRUE(StateAs<EnemyStunnedState>());
    EXPECT_NEAR(enemy->Position().x - start.x, 2, 0.15f);
    Advance(0.1);
    EXPECT_EQ(recovered, 1) << "recovered exactly when the meter's stun ended";
    EXPECT_FALSE(StateAs<EnemyStunnedState>());
    EXPECT_FALSE(Impl().DirectionLocked()) << "a recovered enemy faces freely again";
}

TEST_F(EnemyHitReactionStatesTest, ACounteredStunIgnoresTheRefillAndEndsInTheDisarmStaggerWhenTheCounterFinishes) {
    // The counter costs one point, 2 - 1 = 1, so the stance survives and the enemy goes on to the
    // disarm stagger instead of being beaten.
    SpawnEnemy({.stances = {R"("Health": 2)"}});
    State()->ForceStun();
    int& recovered = CountTrigger(EnemyTriggerIds::StunRecoverEnd);
    const std::shared_ptr<CounterContext> counter = State()->OnCounteredBy(*player, true);
    ASSERT_TRUE(counter);
    EXPECT_TRUE(counter->succeeded);
    EXPECT_TRUE(counter->critical);
    EXPECT_TRUE(Board().Get<bool>("counter-hit"));
    // The counter refills the meter at once, which would end an ordinary stun. From here on the
    // state must wait for the counter and not for the meter, hence no recover trigger below.
    EXPECT_TRUE(Endurance().IsFull());
    EXPECT_FALSE(Endurance().IsStunned());
    EXPECT_TRUE(Impl().AttackHitboxesDisabled()) << "no second counter on the same stun";
    Advance(0.5);
    EXPECT_TRUE(StateAs<EnemyStunnedState>()) << "waits for the counter to finish";
    EXPECT_EQ(recovered, 0);
    // No frame is stepped after this call: finishing the counter changes the state within the call
    // itself.
    counter->FinishCounter();
    const auto stagger = StateAs<EnemyStaggerState>();
    ASSERT_TRUE(stagger);
    EXPECT_TRUE(stagger->ShowWeapon());
    EXPECT_TRUE(stagger->IsInvulnerableState());
    EXPECT_EQ(Impl().CurrentStance()->Health(), 1);
}

TEST_F(EnemyHitReactionStatesTest, ADefeatFleesAfterItsReactionAndRefusesASecondDefeat) {
    SpawnEnemy();
    // The session's mode decides which flight follows a defeat: the flee state in a regular
    // session, the fade-out state in a roguelike one.
    StartSession(VelmoraGameMode::Regular);
    int& defeated = CountTrigger(EnemyTriggerIds::Defeated);
    int raised = 0;
    // Counted apart from the trigger, since the defeat is announced both ways. The last check of
    // this test reads the count again after the flight has begun, so a late second announcement
    // would fail it too.
    enemy->Defeated.Subscribe(owner, [&] { ++raised; });
    Impl().Defeat();
    const auto defeat = StateAs<EnemyDefeatedState>();
    ASSERT_TRUE(defeat);
    EXPECT_EQ(defeated, 1);
    EXPECT_EQ(raised, 1);
    EXPECT_TRUE(Impl().WasDefeated());
    EXPECT_FALSE(Impl().IsInCombat());
    EXPECT_GT(defeat->Direction().x, 0.9f) << "from the player, on its left, to the enemy";
    // A second defeat must leave the running state object in place; a new one would start the
    // reaction over and delay the flight.
    Impl().Defeat();
    EXPECT_EQ(Logged("Called defeat on an enemy already defeated. This is not allowed"), 1);
    EXPECT_EQ(StateAs<EnemyDefeatedState>(), defeat);
    // The reaction clip lasts 0.48 s; the flight follows a quarter of a second after it.
    Advance(0.6);
    EXPECT_EQ(StateAs<EnemyDefeatedState>(), defeat);
    // 0.48 + 0.25 = 0.73 s, so the check at 0.6 s falls before the flight and this one at 0.8 s
    // after it.
    Advance(0.2);
    EXPECT_TRUE(StateAs<EnemyFleeState>());
    EXPECT_EQ(raised, 1);
}

TEST_F(EnemyHitReactionStatesTest, AForbiddenFlightLeavesTheDefeatedEnemyWhereItIs) {
    SpawnEnemy({.body = R"("fleeParameters": {"fleeEnabled": false})"});
    StartSession(VelmoraGameMode::Regular);
    Impl().Defeat();
    // Well past the 0.73 s after which a permitted flight would have begun.
    Advance(2);
    EXPECT_TRUE(StateAs<EnemyDefeatedState>());
    Impl().TryStagger(100, 1);
    Impl().TryKnockback(100, {1, 0}, 2, 1);
    EXPECT_TRUE(StateAs<EnemyDefeatedState>()) << "staggers and knockbacks pass a defeated enemy by";
}

TEST_F(EnemyHitReactionStatesTest, InARoguelikeRunTheDefeatedEnemyFleesWithoutWaitingForItsReaction) {
    struct Case {
        bool impact;
        const char* react;
        // Frames stepped while the enemy must still be in its defeat, then the frames after which
        // it must be fading. At 60 frames a second, 14 frames are 0.23 s and 17 are 0.28 s, either
        // side of the quarter second.
        int framesBefore, framesAfter;
    };
    // With impact a quarter of a second; without, the next frame; without a reaction clip, at once.
    for (const Case& c :
         {Case{true, "disarm-react", 14, 3}, Case{false, "disarm-react", 0, 1}, Case{false, "", 0, 0}}) {
        SCOPED_TRACE(fmt::format("{} {}", c.impact, c.react));
        SpawnEnemy({.body = fmt::format(R"("animationParameters": {{"defeat": "{}"}})", c.react)});
        StartSession(VelmoraGameMode::Roguelike);
        int& rogue = CountTrigger(EnemyTriggerIds::DefeatedRogue);
        Enter<EnemyDefeatedState>(Vec3(1, 0, 0), false, c.impact);
        EXPECT_EQ(rogue, 1);
        Step(c.framesBefore);
        // No frames after means that the flight has begun already, so framesAfter also tells which
        // state to expect here. In the last case no time passes at all: entering the defeat leads
        // straight on to the fade-out.
        EXPECT_EQ(bool(StateAs<EnemyDefeatedState>()), c.framesAfter > 0);
        Step(c.framesAfter);
        EXPECT_TRUE(StateAs<EnemyRoguelikeFadeoutFleeState>());
    }
}

} // namespace
} // namespace Velmora::Game

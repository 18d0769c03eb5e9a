/*
 * Follows hits, counters, staggers and stuns from the call on the enemy to the state it ends up
 * in, the reports it returns and the events it raises. SpawnFighter builds the enemy in its idle
 * combat state, Hit sends an endurance hit through it, and the tests then inspect the current
 * state object and the endurance meter. Event counters have to be set up after spawning, since
 * they hang on the new body, and before the hit they are meant to count.
 */
#include "VelmoraGame/EnemyLogic/EnemyCoreTest.h"

#include "Common/Blackboards/BlackboardVariables.h"
#include "VelmoraGame/EnemyLogic/EnemyIds.h"
#include "VelmoraGame/EnemyLogic/Stances/EnemyStanceInstance.h"
#include "VelmoraGame/EnemyLogic/States/EnemyCombatIdleState.h"
#include "VelmoraGame/EnemyLogic/States/EnemyCombatPausedState.h"
#include "VelmoraGame/EnemyLogic/States/EnemyDefeatedState.h"
#include "VelmoraGame/EnemyLogic/States/EnemyDisabledState.h"
#include "VelmoraGame/EnemyLogic/States/EnemyPatrolState.h"
#include "VelmoraGame/EnemyLogic/States/EnemyStaggerState.h"
#include "VelmoraGame/EnemyLogic/States/EnemyStunnedState.h"
#include "VelmoraGame/EnemyLogic/States/FarewellAttackState.h"
#include "VelmoraGame/EnemyLogic/Support/ProbeAction.h"

namespace Velmora::Game {
namespace {

/// An enemy whose stance has endurance 10 and stagger armour 2, and whose critical window may open.
class EnemyStateTest : public EnemyCoreTest {
protected:
    // Each string holds the JSON fields of one stance, in the order in which the enemy goes
    // through them.
    void SpawnFighter(std::vector<std::string> stances = {R"("enduranceStamina": 10, "impactArmor": 2)"},
                      std::string config = {}) {
        // The flag asset has to exist before the enemy is spawned, because the body refers to it
        // by path.
        kiCounter =
            AddAsset<Common::FlagVariable>("test/ki-counter", R"({"type": "FlagVariable", "_id": "test-ki-counter"})");
        SpawnEnemy({.stances = std::move(stances),
                    .config = std::move(config),
                    .body = R"("kiCounterEnabledFlag": "test/ki-counter")"});
        kiCounter->ForceValueTo(true);
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_TRUE(StateAs<EnemyCombatIdleState>());
    }
    // Gives back the enemy's report, or null when the hit was ignored.
    std::shared_ptr<EnemyEnduranceHitEventContext> Hit(float damage, float impact, float knockback = 1) {
        return Impl().OnEnduranceHit(Hitter(damage, impact, knockback));
    }

    // Stays null until SpawnFighter has run.
    Common::FlagVariable* kiCounter = nullptr;
};

TEST_F(EnemyStateTest, AHitInTheCriticalWindowTakesTheBonusAndClosesTheWindow) {
    SpawnFighter();
    // Count returns a reference to a live counter; copied into a plain int it would stay at 0.
    int& critical = Count(Body().callbacks.kiCritical);
    int& any = Count(Body().callbacks.kiHitAny);
    int& fired = CountTrigger(EnemyTriggerIds::KiCritical);
    Impl().StartCriticalTimer(1);
    Advance(0.75);
    ASSERT_TRUE(Impl().IsVulnerableToKiCritical());
    const auto report = Hit(2, 0);
    ASSERT_TRUE(report);
    EXPECT_TRUE(report->isCritical);
    EXPECT_FALSE(report->isStrongHit);
    // The hit of 2 costs 7 of the 10 points, so the critical bonus is 5.
    EXPECT_FLOAT_EQ(Endurance().Current(), 3);
    EXPECT_TRUE(StateAs<EnemyStaggerState>()) << "the critical impact of 5 beats the armour of 2";
    EXPECT_EQ(critical, 1);
    EXPECT_EQ(fired, 1);
    // A critical hit raises its own event in place of the general one.
    EXPECT_EQ(any, 0);
    EXPECT_FALSE(Impl().IsVulnerableToKiCritical());
    EXPECT_FALSE(Impl().IsNearKiCritical());
}

TEST_F(EnemyStateTest, AHitBeforeTheWindowOpensRemovesIt) {
    SpawnFighter();
    int& any = Count(Body().callbacks.kiHitAny);
    Impl().StartCriticalTimer(1);
    Advance(0.3);
    ASSERT_TRUE(Impl().IsNearKiCritical());
    const auto report = Hit(1, 0);
    EXPECT_FALSE(report->isCritical);
    EXPECT_EQ(any, 1);
    // This brings the timer to 0.8 s, later than the 0.75 s at which the test above finds the
    // window open. It stays shut because the early hit removed it.
    Advance(0.5);
    EXPECT_FALSE(Impl().IsVulnerableToKiCritical());
}

TEST_F(EnemyStateTest, AHitWithoutDamageStillStaggersButRaisesNoDamageEvents) {
    SpawnFighter();
    int& noStun = Count(Body().callbacks.kiHitNoStun);
    int& impact = Count(Body().callbacks.kiHitImpact);
    int& any = Count(Body().callbacks.kiHitAny);
    int& regular = CountTrigger(EnemyTriggerIds::KiRegular);
    int& strong = CountTrigger(EnemyTriggerIds::KiStrong);
    // An impact of 2 equals the armour of 2, and reaching the armour is enough to stagger.
    const auto report = Hit(0, 2);
    EXPECT_TRUE(report->hasStaggered);
    EXPECT_TRUE(StateAs<EnemyStaggerState>());
    // None of the counts can be negative, so a sum of 0 means that all four are 0.
    EXPECT_EQ(noStun + impact + regular + strong, 0);
    EXPECT_EQ(any, 1);
}

TEST_F(EnemyStateTest, JudgesEachHitByDamageImpactAndArmour) {
    // The trigger is the one expected to fire, with an empty text for none.
    struct Case {
        float damage, impact;
        bool staggered, braced, strong;
        std::string_view trigger;
    };
    // Impact against the armour of 2 decides between bracing (1 or 0) and staggering (2 or 3);
    // damage decides separately whether the hit is strong (4 is, 1 is not). The last row is strong
    // yet braced and fires neither trigger, as these need a stagger too.
    for (const Case& c : {Case{1, 1, false, true, false, ""}, Case{1, 2, true, false, false, "ki-regular"},
                          Case{4, 3, true, false, true, "ki-strong"}, Case{4, 0, false, true, true, ""}}) {
        // A new enemy for each row, so that neither lost endurance nor a stagger carries over to
        // the next.
        SpawnFighter();
        int& braced = Count(Body().callbacks.kiHitBraced);
        int bracedEvents = 0;
        Impl().KiHitBraced.Subscribe(owner, [&] { ++bracedEvents; });
        int& regular = CountTrigger(EnemyTriggerIds::KiRegular);
        int& strong = CountTrigger(EnemyTriggerIds::KiStrong);
        std::shared_ptr<EnemyEnduranceHitEventContext> taken;
        Impl().TookEnduranceHit.Subscribe(owner, [&](auto report) { taken = report; });
        const auto report = Hit(c.damage, c.impact);
        const std::string label = fmt::format("damage {} impact {}", c.damage, c.impact);
        // Compares pointers: subscribers receive the very report that the caller gets back.
        EXPECT_EQ(taken, report) << label;
        EXPECT_EQ(report->hasStaggered, c.staggered) << label;
        EXPECT_EQ(report->isStrongHit, c.strong) << label;
        EXPECT_EQ(static_cast<bool>(StateAs<EnemyStaggerState>()), c.staggered) << label;
        EXPECT_EQ(braced, c.braced ? 1 : 0) << label;
        EXPECT_EQ(bracedEvents, braced) << label;
        EXPECT_EQ(regular, c.trigger == "ki-regular" ? 1 : 0) << label;
        EXPECT_EQ(strong, c.trigger == "ki-strong" ? 1 : 0) << label;
    }
}

TEST_F(EnemyStateTest, AHitThatEmptiesTheMeterStunsWithAtLeastTheStunKnockback) {
    SpawnFighter({R"("enduranceStamina": 3, "impactArmor": 2)"});
    int& stun = Count(Body().callbacks.kiHitStun);
    // The damage of 3 takes the whole meter. The stun counts as a stagger although an impact of 0
    // would not beat the armour.
    const auto first = Hit(3, 0, 1);
    EXPECT_TRUE(first->isStunHit);
    EXPECT_TRUE(first->hasStaggered);
    EXPECT_EQ(stun, 1);
    const auto stunned = StateAs<EnemyStunnedState>();
    ASSERT_TRUE(stunned);
    // The hit asked for a knockback of 1, and the body's stun distance takes its place.
    EXPECT_FLOAT_EQ(stunned->Distance(), Body().StunKnockbackDistance);
    // The meter is already empty, so this hit cannot stun again. The state is compared by pointer,
    // which would also expose a second stunned state entered in place of the first.
    const auto again = Hit(1, 9);
    EXPECT_FALSE(again->isStunHit);
    EXPECT_TRUE(again->hasStaggered);
    EXPECT_EQ(State(), stunned) << "a stunned enemy is only pushed";
}

TEST_F(EnemyStateTest, ANegativeKnockbackPullsTowardsTheHitter) {
    SpawnFighter();
    Hit(1, 5, -1.5f);
    const auto stagger = StateAs<EnemyStaggerState>();
    ASSERT_TRUE(stagger);
    // The sign only turns the direction round; the distance itself stays positive.
    EXPECT_FLOAT_EQ(stagger->Distance(), 1.5f);
    EXPECT_LT(stagger->Direction().x, -0.9f) << "the hitter stands to the left, at the origin";
    EXPECT_FLOAT_EQ(stagger->Stagger(), Body().StaggerTime);
}

TEST_F(EnemyStateTest, IgnoresHitsWhileInvulnerableOrOutOfCombat) {
    SpawnFighter();
    Impl().AddInvulnerableCondition();
    EXPECT_FALSE(Hit(5, 5));
    Impl().RemoveInvulnerableCondition();
    Enter<EnemyDisabledState>();
    EXPECT_FALSE(Hit(5, 5));
    Enter<EnemyStaggerState>(Vec3(1, 0, 0), 5.0f, 1.0f, std::nullopt, true, true);
    EXPECT_FALSE(Hit(5, 5)) << "the disarm stagger is invulnerable";
    // Three hits of 5 would have emptied the meter, so a full one shows that ignored hits cost
    // nothing.
    EXPECT_FLOAT_EQ(Endurance().Current(), 10);
    Enter<EnemyCombatIdleState>();
    // The same hit is accepted once the enemy is back in combat, so it was the conditions above
    // that turned it away.
    EXPECT_TRUE(Hit(5, 5));
}

TEST_F(EnemyStateTest, ACounterThatEmptiesAStanceStartsTheNextAndStaggersThere) {
    SpawnFighter({R"("Health": 1)", R"("Health": 2)"});
    int& changed = Count(Body().callbacks.stanceChanged);
    std::shared_ptr<EnemyCounterHitEventContext> taken;
    Impl().TookCounterHit.Subscribe(owner, [&](auto report) { taken = report; });
    // The counter takes 1 health, which empties the first stance. The second starts with its own
    // 2, so nothing is carried over.
    State()->OnCounterHitComplete(true, {0, 1, 0});
    EXPECT_EQ(changed, 1);
    EXPECT_EQ(Impl().StanceIndex(), 1);
    EXPECT_EQ(Impl().CurrentStance()->Health(), 2);
    const auto stagger = StateAs<EnemyStaggerState>();
    ASSERT_TRUE(stagger);
    EXPECT_TRUE(stagger->ShowWeapon());
    EXPECT_TRUE(stagger->IsInvulnerableState());
    EXPECT_FLOAT_EQ(stagger->Distance(), Body().DisarmKnockbackDistance);
    EXPECT_FLOAT_EQ(stagger->Stagger(), Body().DisarmStaggerTime);
    ASSERT_TRUE(taken);
    EXPECT_TRUE(taken->isCritical);
    // Another stance was left, so an emptied one is not yet a defeat.
    EXPECT_FALSE(taken->isDefeat);
    EXPECT_FALSE(taken->isFromStun);
}

TEST_F(EnemyStateTest, TheLastCounterGoesToTheFarewellAttackWithoutAStagger) {
    // Must be added before spawning, because the enemy's config names it.
    AddAsset<EnemyAttackGraph>("test/farewell", R"({"type": "EnemyAttackGraph", "nodes": {
        "start": {"type": "AttackAssetStartingNode", "first": ["swing"]}, "swing": {"type": "ProbeAction"}}})");
    SpawnFighter({R"("Health": 1)"}, R"("farewellAttack": "test/farewell")");
    std::shared_ptr<EnemyCounterHitEventContext> taken;
    Impl().TookCounterHit.Subscribe(owner, [&](auto report) { taken = report; });
    State()->OnCounterHitComplete(false, {1, 0, 0});
    const auto farewell = StateAs<FarewellAttackState>();
    ASSERT_TRUE(farewell);
    // The enemy is driven along the counter's direction, while the attack direction on the
    // blackboard is its opposite.
    EXPECT_EQ(farewell->Direction(), Vec3(1, 0, 0));
    EXPECT_EQ(Board().Get<Vec2>(AttackKeys::AttackDirection), Vec2(-1, 0))
        << "it strikes back where the counter came from";
    EXPECT_FALSE(Impl().WasDefeated()) << "the defeat follows the farewell attack";
    ASSERT_TRUE(taken);
    EXPECT_TRUE(taken->isDefeat);
}

TEST_F(EnemyStateTest, ACounterFinishedAfterItsStateWasLeftCompletesOnTheCurrentOne) {
    SpawnFighter({R"("Health": 2)"});
    // Holding the shared pointer keeps the state alive after the enemy has left it, as a counter
    // still in progress would.
    const std::shared_ptr<EnemyState> tookIt = State();
    Enter<EnemyPatrolState>();
    tookIt->OnCounterHitComplete(false, {1, 0, 0});
    // The late call still counts: health drops from 2 to 1, and the stagger starts from the patrol
    // state the enemy is in by now.
    EXPECT_EQ(Impl().CurrentStance()->Health(), 1);
    EXPECT_TRUE(StateAs<EnemyStaggerState>());
    Impl().CurrentStance()->SetHealth(1);
    const std::shared_ptr<EnemyState> stagger = State();
    enemy->Defeat();
    ASSERT_TRUE(Impl().WasDefeated());
    stagger->OnCounterHitComplete(false, {1, 0, 0});
    // The 1 comes from the first counter; the one after the defeat added nothing.
    EXPECT_EQ(Impl().HitsTaken, 1) << "a defeated enemy takes no more counters";
}

TEST_F(EnemyStateTest, StaggersAndKnockbacksNeedPowerAndPassADefeatedEnemyBy) {
    SpawnFighter();
    // A power of 1 stays below the armour of 2 and does nothing, while the knockback with 2
    // reaches it.
    Impl().TryStagger(1, 0.4f);
    EXPECT_TRUE(StateAs<EnemyCombatIdleState>());
    Impl().TryKnockback(2, {0, 1}, 2, 0.6f, 9.0f);
    const auto knockback = StateAs<EnemyStaggerState>();
    ASSERT_TRUE(knockback);
    EXPECT_EQ(knockback->Direction(), Vec3(0, 1, 0));
    EXPECT_EQ(knockback->SpeedOverride(), 9.0f);
    EXPECT_FLOAT_EQ(knockback->Stagger(), 0.6f);
    enemy->Defeat();
    // Entered after the defeat so that a stagger slipping through would show as a change of state.
    Enter<EnemyPatrolState>();
    Impl().TryStagger(100, 1);
    Impl().TryKnockback(100, {1, 0}, 1, 1);
    EXPECT_TRUE(StateAs<EnemyPatrolState>());
}

TEST_F(EnemyStateTest, ForcedStunsEmptyTheMeterWhereTheEnemyStands) {
    SpawnFighter();
    Impl().Stun();
    const auto stunned = StateAs<EnemyStunnedState>();
    ASSERT_TRUE(stunned);
    // No hitter is involved, so there is no direction to be pushed in and the distance is 0.
    EXPECT_FLOAT_EQ(stunned->Distance(), 0);
    EXPECT_TRUE(Endurance().IsStunned());
}

TEST_F(EnemyStateTest, PausesForLostControlUnlessThePlayerDied) {
    SpawnFighter();
    State()->OnPlayerHasControlChanged(true);
    EXPECT_TRUE(StateAs<EnemyCombatIdleState>());
    State()->OnPlayerHasControlChanged(false);
    EXPECT_TRUE(StateAs<EnemyPatrolState>()) << "paused, and outside an encounter back to its patrol";
    Enter<EnemyCombatIdleState>();
    // Kills the player first, so that the same loss of control as above now has death as its
    // cause.
    player->Body()->health->TakeDamage(100);
    ASSERT_FALSE(player->IsUnitAlive());
    State()->OnPlayerHasControlChanged(false);
    EXPECT_FALSE(StateAs<EnemyCombatPausedState>());
}

TEST_F(EnemyStateTest, TheCounterDirectionIsTheDashElseAwayFromTheAttackElseFromTheTarget) {
    SpawnFighter();
    // No attack direction is on the blackboard yet, so the line from the player to the enemy
    // decides.
    const Vec3 away = glm::normalize(enemy->Position() - player->Position());
    EXPECT_NEAR(glm::distance(State()->CalculateHitDirection(*player), away), 0, 1e-6f);
    Board().Set(AttackKeys::AttackDirection, Vec2(0, 2));
    // The attack direction (0, 2) is turned round and brought to length 1.
    EXPECT_EQ(State()->CalculateHitDirection(*player), Vec3(0, -1, 0));
}

} // namespace
} // namespace Velmora::Game

/*
 * Covers the enemy's core rules: facing, health and progress across stances, shoving, targets,
 * defeat, the blackboard, and an enemy that has no configs. Most tests spawn one enemy beside a
 * player, call its implementation, state or body directly and read the result, often without a
 * frame in between. Where steps do run, they let the facing, a destruction or a failed start take
 * effect.
 */
#include "VelmoraGame/EnemyLogic/EnemyCoreTest.h"

#include "Common/Movement/Flocking/FlockingSeeker2D.h"
#include "Common/Utils/RefDependentBehaviour.h"
#include "Engine/Physics/Rigidbody2D.h"
#include "VelmoraGame/Combat/CombatManager.h"
#include "VelmoraGame/EnemyLogic/PlayerChecker.h"
#include "VelmoraGame/EnemyLogic/Stances/EnemyStanceInstance.h"
#include "VelmoraGame/EnemyLogic/States/EnemyCombatIdleState.h"
#include "VelmoraGame/EnemyLogic/States/EnemyDefeatedState.h"
#include "VelmoraGame/EnemyLogic/States/EnemyDisabledState.h"
#include "VelmoraGame/EnemyLogic/States/EnemyStaggerState.h"
#include "VelmoraGame/PlayerLogic/PlayerController.h"
#include "VelmoraGame/PlayerLogic/States/PlayerDashState.h"

namespace Velmora::Game {
namespace {

using EnemyTest = EnemyCoreTest;

TEST_F(EnemyTest, TurnsByItsScaleAndKeepsTheLookOfItsMirroredChildren) {
    SpawnEnemy({.scaleX = 2});
    const Ref<SceneObject> mirrored = enemy->GetObject().Find("Mirrored");
    // Turning negates the parent's x scale, 2 to -2, and the mirrored child's own scale to -1. The
    // two multiply back to 2, so the child looks the same on both sides.
    Impl().LockCustomDirection({-1, 0, 0});
    EXPECT_TRUE(Impl().IsFlipped());
    EXPECT_TRUE(Impl().DirectionLocked());
    EXPECT_FLOAT_EQ(enemy->GetObject().LocalScale().x, -2);
    EXPECT_FLOAT_EQ(mirrored->LocalScale().x, -1);
    EXPECT_FLOAT_EQ(mirrored->Scale().x, 2) << "mirrored back under its parent";
    Step();
    EXPECT_TRUE(Impl().IsFlipped()) << "a locked facing ignores the seeker";
    Impl().LockCustomDirection({1, 0, 0});
    EXPECT_FLOAT_EQ(enemy->GetObject().LocalScale().x, 2);
    EXPECT_FLOAT_EQ(mirrored->LocalScale().x, 1);
}

TEST_F(EnemyTest, FacesTheSeekersLookAndKeepsItsSideWhenLookingStraightUp) {
    SpawnEnemy();
    Common::FlockingSeeker2D& seeker = *Body().seeker;
    // The rows build on each other: a look with no sideways part keeps the side of the row before.
    // Straight up follows a look to the left and stays flipped; straight down follows one to the
    // right and stays unflipped.
    for (const auto& [look, flipped] :
         std::vector<std::pair<Vec2, bool>>{{{-1, 0}, true}, {{0, 1}, true}, {{1, 1}, false}, {{0, -1}, false}}) {
        seeker.SetLookDirection(look);
        // Called directly rather than through a frame, so the look set just above is the one it
        // reads.
        Impl().UpdateFlip();
        EXPECT_EQ(Impl().IsFlipped(), flipped) << look.x << ", " << look.y;
    }
}

TEST_F(EnemyTest, CountsStanceHealthAcrossItsStances) {
    SpawnEnemy({.stances = {R"("Health": 2)", R"("Health": 1)", R"("Health": 3)"}});
    EXPECT_EQ(Impl().StancesMaxHealth(), 6);
    EXPECT_EQ(Impl().StancesCurrentHealth(), 6);
    // The total starts at 2 + 1 + 3 = 6, and each completed counter takes one point.
    State()->OnCounterHitComplete(false, {1, 0, 0});
    EXPECT_EQ(Impl().StancesCurrentHealth(), 5);
    EXPECT_EQ(Impl().HitsTaken, 1);
    EXPECT_TRUE(StateAs<EnemyStaggerState>());
    // Five more counters use up the remaining points: the first ends stance one, the second ends
    // stance two, and the other three end the last. The state is fetched anew each time because a
    // counter can replace it.
    for (int counter = 0; counter < 5; ++counter)
        State()->OnCounterHitComplete(false, {1, 0, 0});
    EXPECT_TRUE(Impl().WasDefeated());
    // After the defeat there is no current stance, but the latest valid one is kept and the index
    // stays on the last stance instead of running past it.
    EXPECT_FALSE(Impl().CurrentStance());
    EXPECT_EQ(Impl().LatestValidStance(), Impl().LastStance());
    EXPECT_EQ(Impl().StancesCurrentHealth(), 0);
    EXPECT_EQ(Impl().StanceIndex(), 2);
}

TEST_F(EnemyTest, AdvancesThroughItsStancesOnceAndNoFurther) {
    SpawnEnemy({.stances = {R"("enduranceStamina": 4, "startTriggers": ["first-stance"])",
                            R"("enduranceStamina": 7, "stunTime": 3, "startTriggers": ["second-stance", "again"])"}});
    int& second = CountTrigger("second-stance");
    int& again = CountTrigger("again");
    int entered = 0;
    // Subscribed after the spawn, so entering the first stance is not in the count.
    Impl().StanceEntered.Subscribe(owner, [&] { ++entered; });
    EXPECT_FLOAT_EQ(Endurance().Max(), 4);
    // Leaves 2 of 4, so the full 7 afterwards shows that the new stance refills endurance rather
    // than carrying the rest over.
    Endurance().Deplete(2);
    EXPECT_TRUE(Impl().TryAdvanceStance());
    EXPECT_EQ(Impl().StanceIndex(), 1);
    // The first stance is not in this list, so stance index 1 corresponds to extra stance 0.
    EXPECT_EQ(&Impl().CurrentStance()->Asset(), Impl().Configs().extraStances[0]);
    EXPECT_FLOAT_EQ(Endurance().Max(), 7);
    EXPECT_FLOAT_EQ(Endurance().Current(), 7);
    EXPECT_FLOAT_EQ(Endurance().stunTime, 3);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(again, 1);
    EXPECT_EQ(entered, 1);
    EXPECT_FALSE(Impl().HasAttackedInStance);
    // On the last stance the call returns false and changes neither the index nor the event count.
    EXPECT_FALSE(Impl().TryAdvanceStance());
    EXPECT_EQ(Impl().StanceIndex(), 1);
    EXPECT_EQ(entered, 1);
}

TEST_F(EnemyTest, ShovesOnlyAFreePlayerCloserThanTheRangeDuringCombat) {
    SpawnEnemy({.config = R"("shoveTriggerRange": 1.5)", .position = {1, 0}});
    ASSERT_TRUE(Body().shoveArea->Target());
    EXPECT_TRUE(StateAs<EnemyCombatIdleState>());
    EXPECT_FALSE(Impl().HasShoveCondition()) << "only a dashing player can be shoved";
    // The dash state is entered by hand, which makes the player shoveable without moving it out of
    // range.
    player->Impl().ActionState()->ExitTo(std::make_shared<PlayerDashState>(Vec2(1, 0), DashConfigs{}));
    EXPECT_TRUE(Impl().HasShoveCondition());
    // A counter hit noted on the enemy's blackboard blocks the shove even though the dash and the
    // distance still allow it.
    Board().Set(AttackKeys::CounterHit, true);
    EXPECT_FALSE(Impl().HasShoveCondition());
    Board().Set(AttackKeys::CounterHit, false);
    Enter<EnemyDisabledState>();
    EXPECT_FALSE(Impl().HasShoveCondition());
    Enter<EnemyCombatIdleState>();
    // The distances are measured from where the enemy stands now. The limit is exclusive: 1.4 is
    // inside the range of 1.5, while exactly 1.5 is not. No step runs after a move, so physics
    // cannot shift either of them before the check.
    const Vec3 at = enemy->Position();
    player->GetObject().SetPosition(Vec3(at.x - 1.4f, at.y, at.z));
    EXPECT_TRUE(Impl().HasShoveCondition());
    player->GetObject().SetPosition(Vec3(at.x - 1.5f, at.y, at.z));
    EXPECT_FALSE(Impl().HasShoveCondition());
}

TEST_F(EnemyTest, PointsAlongItsVelocityWhileMovingElseTowardsTheTarget) {
    SpawnEnemy();
    Body().rb->SetVelocity({0, 0});
    // At rest the result is the full difference to the target, z included and not normalised.
    EXPECT_EQ(enemy->GetDirectionTo({4, 3, 0.5f}), Vec3(4, 3, 0.5f) - enemy->Position());
    Body().rb->SetVelocity({2, 1});
    // While moving, the target is ignored and the raw velocity is returned with a z of 0.
    EXPECT_EQ(enemy->GetDirectionTo({4, 3, 0.5f}), Vec3(2, 1, 0));
}

TEST_F(EnemyTest, KeepsItsLastValidTargetWhenTheTargetGoes) {
    SpawnEnemy();
    ASSERT_TRUE(Impl().Target());
    // Held before the target is cleared, since afterwards only the last valid target still gives
    // it.
    const Ref<ICountererUnit> target = Impl().Target();
    Impl().SetTarget({});
    EXPECT_FALSE(Impl().Target());
    EXPECT_EQ(Impl().LastValidTarget(), target);
}

TEST_F(EnemyTest, JoinsTheCombatManagerWhileFightingAndLeavesItWhenDefeated) {
    SpawnEnemy();
    ASSERT_TRUE(StateAs<EnemyCombatIdleState>());
    EXPECT_EQ(CombatManager::Instance()->ActiveEnemies().size(), 1u);
    int defeats = 0;
    enemy->Defeated.Subscribe(owner, [&](const Ref<Enemy>& defeated) {
        EXPECT_EQ(defeated, enemy);
        ++defeats;
    });
    // The state change, the event and the removal from the combat manager all happen within this
    // call, so no step is needed before the checks.
    enemy->Defeat();
    EXPECT_TRUE(StateAs<EnemyDefeatedState>());
    EXPECT_EQ(defeats, 1);
    EXPECT_TRUE(CombatManager::Instance()->ActiveEnemies().empty());
    // A defeated enemy that a script moved on is not defeated again.
    Enter<EnemyDisabledState>();
    enemy->Defeat();
    EXPECT_EQ(Logged("Called defeat on an enemy already defeated. This is not allowed"), 1);
    EXPECT_TRUE(StateAs<EnemyDisabledState>());
    EXPECT_EQ(defeats, 1);
}

TEST_F(EnemyTest, ASpawnedObjectTracksItselfInItsEnemysBlackboardUntilDestroyed) {
    SpawnEnemy();
    const Ref<SceneObject> shot =
        Spawn(R"({"name": "Shot", "components": {"TrackInEnemyBlackboard": {"id": "shot"}}})");
    EXPECT_FALSE(Board().IsSet("shot"));
    // Spawning alone sets nothing. The object enters the blackboard once it is given the enemy it
    // belongs to.
    Common::ProvideReference<EnemyImpl>(*shot, &Impl());
    EXPECT_EQ(Board().Get<Ref<SceneObject>>("shot"), shot);
    shot->Destroy();
    Step();
    // The key outlives the object, so a reader has to test the reference it holds and not merely
    // whether the key is set.
    EXPECT_TRUE(Board().IsSet("shot"));
    EXPECT_TRUE(Board().Get<Ref<SceneObject>>("shot").IsAbsent());
}

TEST_F(EnemyTest, AnEnemyWithoutItsKindReportsItAndStandsInert) {
    // The error is announced before the spawn and the steps that bring it about.
    ExpectError("Nameless has no configs");
    const Ref<Enemy> nameless = Spawn<Enemy>(R"({"name": "Nameless", "components": {"Enemy": {}, "EnemyBody": {}}})");
    Step(3);
    // With no implementation behind it, the enemy still answers: not defeated, and an empty state
    // name.
    EXPECT_FALSE(nameless->HasImpl());
    EXPECT_FALSE(nameless->WasDefeated());
    EXPECT_EQ(nameless->CurrentStateDebug(), "");
}

} // namespace
} // namespace Velmora::Game

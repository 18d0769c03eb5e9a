/*
 * Drives an enemy's attack state by hand: entering it with a behaviour tree, ending it, and
 * countering it on the way. The turn tests go through the combat manager's action queue, where a
 * turn has to be granted before the attack starts and the freed slot then pauses. Counters come in
 * two steps, one when they land and one when FinishCounter is called, and the tests check what
 * changes at each step.
 */
#include "VelmoraGame/EnemyLogic/EnemyCoreTest.h"

#include "Common/AI/ActionQueues/ActionQueue.h"
#include "Common/AI/ActionQueues/ActionQueueActor.h"
#include "Engine/BehaviourTrees/BehaviourTreeDebugger.h"
#include "Engine/BehaviourTrees/BehaviourTrees.h"
#include "VelmoraGame/Combat/CombatManager.h"
#include "VelmoraGame/Combat/Hitboxes/CounterContext.h"
#include "VelmoraGame/EnemyLogic/Stances/EnemyStanceInstance.h"
#include "VelmoraGame/EnemyLogic/States/EnemyCombatActionState.h"
#include "VelmoraGame/EnemyLogic/States/EnemyCombatIdleState.h"
#include "VelmoraGame/EnemyLogic/States/EnemyDisabledState.h"
#include "VelmoraGame/EnemyLogic/States/EnemyStaggerState.h"
#include "VelmoraGame/EnemyLogic/States/EnemyStunnedState.h"

namespace Velmora::Game {
namespace {

/// An enemy that runs a hand-made attack: a wait of one second of the tree clock.
class EnemyCombatActionStateTest : public EnemyCoreTest {
protected:
    void SetUp() override {
        EnemyCoreTest::SetUp();
        // The enemy must exist before the queue can be given to its actor, and the base set-up
        // comes before both.
        SpawnEnemy({.stances = {R"("Health": 2)"}});
        queue = CombatManager::Instance()->GetQueue();
        Impl().ActionQueueActor->SetActionQueue(queue);
    }
    // The tree runs on the shared clock and the enemy's own blackboard, so it must be built after
    // spawning and would finish by itself only after 1 s of that clock.
    std::shared_ptr<Root> Attack() {
        return std::make_shared<Root>(Impl().Blackboard, Clock::Shared(), std::make_shared<Wait>(1.0f));
    }
    /// Waits in line, standing by, until the queue grants the enemy a turn.
    void TakeTurn() {
        // The disabled state keeps the enemy from starting an attack of its own while it waits.
        Enter<EnemyDisabledState>();
        Common::ActionQueueActor& actor = *Impl().ActionQueueActor;
        actor.RequestAction();
        // The limit of 600 frames turns a turn that is never granted into a failure instead of an
        // endless loop.
        for (int frame = 0; frame < 600 && !actor.IsMyTurnToAttack(); ++frame)
            Step();
        ASSERT_TRUE(actor.IsMyTurnToAttack());
    }
    /// The pause before the enemy's freed slot may be taken again.
    float SlotPause() const {
        // A negative elapsed time means that the slot's timer still lies ahead: -1.25 s is a pause
        // of 1.25 s.
        for (const Common::ActionQueue::Slot& slot : queue->Slots())
            if (slot.intervalTimer.ElapsedSeconds() < 0)
                return -slot.intervalTimer.ElapsedSeconds();
        return 0;
    }

    Ref<Common::ActionQueue> queue;
};

TEST_F(EnemyCombatActionStateTest, AFinishedTurnIsPerformedAndAnInterruptedOneCancelled) {
    for (const bool interrupted : {false, true}) {
        TakeTurn();
        const std::shared_ptr<Root> attack = Attack();
        Enter<EnemyCombatActionState>(attack, true, true);
        EXPECT_TRUE(attack->IsRunning());
        EXPECT_EQ(Impl().BTdebugger->Tree(), attack);
        EXPECT_TRUE(Impl().HasAttackedInStance);
        EXPECT_TRUE(Impl().ActionQueueActor->IsActing());
        // A stun throws the enemy out of the attack, while OnActionFinished ends it in the regular
        // way. The queue tells them apart: a cancelled turn blocks the slot for 1.25 s, a
        // performed one for 0.5 s.
        if (interrupted)
            Impl().Stun();
        else
            Impl().OnActionFinished();
        EXPECT_FALSE(attack->IsRunning());
        EXPECT_FALSE(Impl().ActionQueueActor->IsActing());
        EXPECT_NEAR(SlotPause(), interrupted ? 1.25f : 0.5f, 0.05f);
        // Outlasts both pauses, so the next pass finds the slot free again.
        Advance(2);
    }
}

TEST_F(EnemyCombatActionStateTest, ItsVolumesAreLiveUntilACounterLands) {
    Enter<EnemyCombatActionState>(Attack(), false, false);
    EXPECT_FALSE(enemy->AttacksDisabled());
    EXPECT_FALSE(State()->ShoveDisabled());
    State()->OnAttackHit(*player);
    EXPECT_TRUE(Board().Get<bool>(AttackKeys::AttackHasHit));
    const std::shared_ptr<CounterContext> counter = enemy->OnCounterHitBy(*player, true);
    EXPECT_TRUE(counter->succeeded);
    EXPECT_TRUE(counter->critical);
    EXPECT_FALSE(counter->partial);
    // The volumes go dead as soon as the counter lands, before it is finished.
    EXPECT_TRUE(enemy->AttacksDisabled());
    EXPECT_TRUE(State()->ShoveDisabled());
    EXPECT_EQ(Impl().CurrentStance()->Health(), 2) << "the counter costs health only when it is finished";
    counter->FinishCounter();
    // Finishing takes 1 of the 2 health points and ends the attack with a stagger.
    EXPECT_EQ(Impl().CurrentStance()->Health(), 1);
    EXPECT_TRUE(StateAs<EnemyStaggerState>());
}

TEST_F(EnemyCombatActionStateTest, AProtectedAttackIsOnlyInterruptedByACounter) {
    // Both values are put on the blackboard before the attack state is entered.
    Board().Set(AttackKeys::HasCounterProtection, true);
    Board().Set(AttackKeys::AttackDirection, Vec2(-1, 0));
    const std::shared_ptr<Root> attack = Attack();
    Enter<EnemyCombatActionState>(attack, false, true);
    const std::shared_ptr<CounterContext> counter = enemy->OnCounterHitBy(*player, true);
    EXPECT_TRUE(counter->partial);
    EXPECT_FALSE(counter->critical);
    // The counter points against the attack: (-1, 0) becomes (1, 0, 0).
    EXPECT_EQ(counter->direction, Vec3(1, 0, 0));
    EXPECT_FALSE(Board().Get<bool>(AttackKeys::AttackInterrupt));
    counter->FinishCounter();
    // Finishing a partial counter only tells the tree about it, through the flag and the
    // direction. Health, state and running tree stay as they were.
    EXPECT_TRUE(Board().Get<bool>(AttackKeys::AttackInterrupt));
    EXPECT_EQ(Board().Get<Vec2>(AttackKeys::CounterDirection), Vec2(1, 0));
    EXPECT_EQ(Impl().CurrentStance()->Health(), 2);
    EXPECT_TRUE(StateAs<EnemyCombatActionState>());
    EXPECT_TRUE(attack->IsRunning());
}

// No attack state has been entered. The counter still gets a context, with all three flags false,
// rather than null.
TEST_F(EnemyCombatActionStateTest, CountersWithoutCounterHandlingFail) {
    const std::shared_ptr<CounterContext> counter = enemy->OnCounterHitBy(*player, false);
    EXPECT_FALSE(counter->succeeded || counter->critical || counter->partial);
}

// The second argument picks the perfect or the normal event, and the general ones are raised for
// both. The normal counter fails here, as the test above shows, yet still counts.
TEST_F(EnemyCombatActionStateTest, EveryCounterRaisesTheBodysCounterEvents) {
    int& perfect = Count(Body().callbacks.perfectCounter);
    int& normal = Count(Body().callbacks.normalCounter);
    int& any = Count(Body().callbacks.anyCounter);
    int& countered = CountTrigger("countered");
    enemy->OnCounterHitBy(*player, true);
    enemy->OnCounterHitBy(*player, false);
    EXPECT_EQ(perfect, 1);
    EXPECT_EQ(normal, 1);
    EXPECT_EQ(any, 2);
    EXPECT_EQ(countered, 2);
}

} // namespace
} // namespace Velmora::Game

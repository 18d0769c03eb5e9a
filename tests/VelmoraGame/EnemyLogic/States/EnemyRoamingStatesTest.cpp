/*
 * Checks how an enemy moves when it isn't fighting: walking a patrol route, fleeing, arriving on
 * the screen and walking to a place for a dialogue. Each test spawns an enemy, enters the state or
 * asks for the move, and then compares positions, sprite alpha and current state at chosen times.
 * A route or a sprite has to be in place before the state that uses it is entered. The sprite
 * isn't part of the spawned enemy, so tests that look at fading add one first.
 */
#include "Common/Movement/Flocking/FlockingSeeker2D.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Navigation/NavMeshAgent.h"
#include "Engine/Rendering/SpriteRenderer.h"
#include "VelmoraGame/EnemyLogic/EnemyCoreTest.h"
#include "VelmoraGame/EnemyLogic/EnemyIds.h"
#include "VelmoraGame/EnemyLogic/Patrol/SimplePatrolSpot.h"
#include "VelmoraGame/EnemyLogic/StateMachine/EnemyRoguelikeFadeoutFleeState.h"
#include "VelmoraGame/EnemyLogic/States/EnemyArriveState.h"
#include "VelmoraGame/EnemyLogic/States/EnemyCombatIdleState.h"
#include "VelmoraGame/EnemyLogic/States/EnemyDialogueMoveState.h"
#include "VelmoraGame/EnemyLogic/States/EnemyFleeState.h"
#include "VelmoraGame/EnemyLogic/States/EnemyPatrolState.h"

namespace Velmora::Game {
namespace {

class EnemyRoamingStatesTest : public EnemyCoreTest {
protected:
    /// Out of the player's sight, so that it patrols.
    void SpawnAlone() { SpawnEnemy({.position = {15, 0}}); }

    // Replaces the enemy's route with spots given as a position and a pause in seconds, then
    // enters the patrol afresh. The points go in before the state is entered, so that it starts
    // out on this route.
    void Route(std::initializer_list<std::pair<Vec2, float>> spots) {
        spots_.clear();
        Impl().PatrolPoints.clear();
        for (const auto& [position, pause] : spots) {
            spots_.push_back(std::make_shared<SimplePatrolSpot>(Vec3(position, 0.5f), pause));
            Impl().PatrolPoints.emplace_back(spots_.back().get());
        }
        Enter<EnemyPatrolState>();
    }

    // Adds a renderer and hands it to the enemy's body, where the states find the sprite they
    // fade. Call it after the spawn and before entering the state under test.
    Ref<SpriteRenderer> Sprite() {
        Body().spriteRenderer = enemy->GetObject().AddComponent<SpriteRenderer>();
        return Body().spriteRenderer;
    }

    // Owns the spots. The enemy's patrol points are made from raw pointers to them, so they must
    // stay here for as long as the enemy patrols.
    std::vector<std::shared_ptr<SimplePatrolSpot>> spots_;
};

TEST_F(EnemyRoamingStatesTest, APatrolSetsOffForTheClosestSpotThenWalksTheRouteInOrderPausingAtEach) {
    SpawnAlone();
    // From (15, 0) the spots are 7, 2 and 3 units away, so the patrol starts with index 1. The
    // pause of 0.5 s at that spot is what the later checks measure.
    Route({{{8, 0}, 0}, {{15, 2}, 0.5f}, {{18, 0}, 0}});
    // The checks fall at 0.9 s and 1.1 s, either side of the delay before the enemy sets off.
    Advance(0.9);
    EXPECT_FALSE(StateAs<EnemyPatrolState>()->Patrolling()) << "waits for the patrol delay first";
    Advance(0.2);
    ASSERT_TRUE(StateAs<EnemyPatrolState>()->Patrolling());
    EXPECT_EQ(StateAs<EnemyPatrolState>()->PatrolIndex(), 1) << "the closest, not the first";
    float reachedAt = -1;
    // Looks for the arrival frame by frame, for at most 240 frames or 4 s, so that the pause can
    // be timed from the arrival itself. -1 stands for not yet there, since an arrival on the very
    // first frame would give 0.
    for (int frame = 0; frame < 240 && reachedAt < 0; ++frame) {
        Step();
        if (StateAs<EnemyPatrolState>()->Reached())
            reachedAt = frame / 60.0f;
    }
    ASSERT_GE(reachedAt, 0) << "came within 0.1 of the spot";
    EXPECT_NEAR(enemy->Position().y, 2, 0.1f);
    // 0.45 s into the pause of 0.5 s the index must still be 1; at 0.55 s it has moved on to 2.
    Advance(0.45);
    EXPECT_EQ(StateAs<EnemyPatrolState>()->PatrolIndex(), 1) << "the pause counts from the moment it arrived";
    Advance(0.1);
    EXPECT_EQ(StateAs<EnemyPatrolState>()->PatrolIndex(), 2);
    // The last spot is about 3.6 units from the one before and has no pause, so within these 3 s
    // the enemy gets there and the index goes from 2 back to 0.
    Advance(3);
    EXPECT_EQ(StateAs<EnemyPatrolState>()->PatrolIndex(), 0) << "and wraps round to the first spot";
}

TEST_F(EnemyRoamingStatesTest, AOneSpotRouteIsNeverReachedSoTheEnemyKeepsHeadingForIt) {
    SpawnAlone();
    Route({{{13, 0}, 0}});
    Advance(4);
    const auto patrol = StateAs<EnemyPatrolState>();
    ASSERT_TRUE(patrol);
    // The enemy ends within 0.2 of the spot, yet the patrol doesn't count it as reached and the
    // index has no other spot to move to.
    EXPECT_FALSE(patrol->Reached());
    EXPECT_EQ(patrol->PatrolIndex(), 0);
    EXPECT_NEAR(enemy->Position().x, 13, 0.2f);
}

TEST_F(EnemyRoamingStatesTest, AnEnemySentToPatrolWhileThePlayerHadNoControlEngagesItOnceControlReturns) {
    SpawnEnemy();
    ASSERT_TRUE(StateAs<EnemyCombatIdleState>());
    // Adding and removing the condition come as a pair. The player neither moves nor leaves in
    // between, so the enemy has to notice the returned control itself and can't rely on a change
    // of target.
    player->AddDisableControlCondition();
    Step();
    EXPECT_TRUE(StateAs<EnemyPatrolState>()) << "outside an encounter a paused enemy goes back to patrol";
    player->RemoveDisableControlCondition();
    Step();
    EXPECT_TRUE(StateAs<EnemyCombatIdleState>()) << "the player beside it counts again, though it never changed";
}

TEST_F(EnemyRoamingStatesTest, AFlightFlickersOutAndRemovesTheEnemyAfterFiveSeconds) {
    SpawnEnemy();
    const Ref<SpriteRenderer> sprite = Sprite();
    const Vec3 start = enemy->Position();
    Enter<EnemyFleeState>(Vec3(1, 0, 0), false);
    EXPECT_FALSE(Body().agent->IsEnabled());
    // The durations add up, so the alphas are read at 0.1, 0.25, 0.5 and 0.8 s. The last one is
    // below zero: the value isn't clamped, and a clamp would fail this row.
    for (const auto& [seconds, alpha] :
         std::vector<std::pair<double, float>>{{0.1, 1}, {0.15, 0.4f}, {0.25, 0.1f}, {0.3, -0.2f}}) {
        Advance(seconds);
        EXPECT_NEAR(sprite->color.a, alpha, 1e-4f) << "after " << seconds << " s more";
    }
    // 0.8 s at 6 units a second make 4.8 units.
    EXPECT_NEAR(enemy->Position().x - start.x, 6 * 0.8f, 0.3f) << "runs at the regular flight speed";
    // 0.8 + 4.1 = 4.9 s, when the enemy must still exist; the next 0.2 s bring it to 5.1 s. The
    // reference then reads as empty because its object is gone.
    Advance(4.1);
    EXPECT_TRUE(enemy);
    Advance(0.2);
    EXPECT_FALSE(enemy) << "destroyed after five seconds of flight";
}

TEST_F(EnemyRoamingStatesTest, ARoguelikeFlightFadesOutOnTheSpot) {
    SpawnEnemy();
    const Ref<SpriteRenderer> sprite = Sprite();
    int& fading = CountTrigger(EnemyTriggerIds::FleeRogue);
    const Vec3 start = enemy->Position();
    Enter<EnemyRoguelikeFadeoutFleeState>(Vec3(1, 0, 0), true);
    EXPECT_EQ(fading, 1);
    EXPECT_TRUE(Impl().IsFlipped()) << "faces the blow";
    // Half a second takes half the alpha, while the position stays put, unlike in the regular
    // flight.
    Advance(0.5);
    EXPECT_NEAR(sprite->color.a, 0.5f, 0.02f);
    EXPECT_NEAR(glm::distance(enemy->Position(), start), 0, 1e-3f);
}

TEST_F(EnemyRoamingStatesTest, AnArrivalSlidesInFromTheScreensEdgeFadingInThenFights) {
    SpawnEnemy();
    // The arrival measures its way in from the camera's centre, so the camera has to exist before
    // the state is entered.
    Spawn(R"({"name": "Camera", "tag": "MainCamera", "components": {"Camera": {}}})");
    const Ref<SpriteRenderer> sprite = Sprite();
    const float x = enemy->Position().x;
    Enter<EnemyArriveState>();
    EXPECT_NEAR(enemy->Position().x, x + 3, 1e-3f) << "three units further out from the screen's centre";
    EXPECT_TRUE(Impl().IsFlipped()) << "facing the centre";
    EXPECT_FALSE(Body().agent->IsEnabled());
    // The 3 units are covered in about a second: half way, 1.5 units and half the alpha are left
    // to go, and at 1.05 s the enemy stands where it was spawned.
    Advance(0.5);
    EXPECT_NEAR(enemy->Position().x, x + 1.5f, 0.05f);
    EXPECT_NEAR(sprite->color.a, 0.5f, 0.05f);
    Advance(0.55);
    EXPECT_TRUE(StateAs<EnemyCombatIdleState>());
    EXPECT_NEAR(enemy->Position().x, x, 0.05f);
    // Compared exactly, so a fade that stops just short of opaque fails.
    EXPECT_EQ(sprite->color.a, 1);
    EXPECT_TRUE(Body().agent->IsEnabled());
}

TEST_F(EnemyRoamingStatesTest, AnEnemyInTheScreensCentreArrivesWhereItIsButStillFadesIn) {
    // No camera is spawned here. With no side to come from, the enemy gets no offset, and the fade
    // has to run all the same.
    SpawnEnemy({.position = {0, 0}});
    const Ref<SpriteRenderer> sprite = Sprite();
    Enter<EnemyArriveState>();
    EXPECT_NEAR(enemy->Position().x, 0, 1e-3f) << "no camera sees it anywhere but in the centre";
    Advance(0.5);
    EXPECT_NEAR(sprite->color.a, 0.5f, 0.05f);
}

TEST_F(EnemyRoamingStatesTest, ADialogueMoveWalksThereReportsAndRestsInIdleUnlessItHadAnAnimationOfItsOwn) {
    // Idle loops started by the time the callback runs, keyed by the move's animation, so that the
    // two passes can be compared after the loop.
    std::map<std::string, int> idlesOnArrivalBy;
    for (const std::string animation : {"", "recover"}) {
        SCOPED_TRACE(animation);
        SpawnEnemy();
        // The log may hold idle entries from before the move, so the ones already there are
        // subtracted.
        const int idles = Logged("Play Looped: idle");
        // Stays empty until the callback runs, which tells a move that never reported from one
        // that reported failure.
        std::optional<bool> result;
        Vec3 arrivedAt;
        int idlesOnArrival = 0;
        Impl().MoveTo({5, 1, 0.5f},
                      Callback<bool>(owner,
                                     [&](bool arrived) {
                                         result = arrived;
                                         arrivedAt = enemy->Position();
                                         // Counted inside the callback, because afterwards the
                                         // resting state loops idle whichever animation the move
                                         // had, and the difference would be lost.
                                         idlesOnArrival = Logged("Play Looped: idle") - idles;
                                         EXPECT_FALSE(Impl().IsDoingDialogueMove())
                                             << "back at rest before the script hears of it";
                                     }),
                      4.0f, false, animation);
        EXPECT_TRUE(Impl().IsDoingDialogueMove());
        Advance(1);
        ASSERT_EQ(result, true);
        EXPECT_NEAR(arrivedAt.x, 5, 0.05f);
        EXPECT_NEAR(arrivedAt.y, 1, 0.05f);
        idlesOnArrivalBy[animation] = idlesOnArrival;
    }
    // The resting state loops idle in either case; only a move without its own animation ends in it first.
    EXPECT_EQ(idlesOnArrivalBy[""], idlesOnArrivalBy["recover"] + 1);
}

} // namespace
} // namespace Velmora::Game

/*
 * Takes a shot through its stages: a faded drift, a preparation in which it aims at the player and
 * then locks, and a fast dart along the locked line. The fixture spawns one shot and counts its
 * redirects and its range ends, and the tests move the clock and sometimes the player. The dart
 * starts 0.75 s after Shoot(), so each wait is chosen to fall inside a known stage.
 */
#include "Support/GameTest.h"

#include "Common/SceneStructure/MonoScene.h"
#include "Engine/Physics/Collider2D.h"
#include "Engine/Rendering/SpriteRenderer.h"
#include "VelmoraGame/Combat/Projectiles/RedirectToTargetProjectile.h"
#include "VelmoraGame/EnemyLogic/Projectiles/ProjectileIndicator.h"
#include "VelmoraGame/PlayerLogic/PlayerCharacter.h"

namespace Velmora {

using namespace Game;

class RedirectToTargetProjectileTest : public GameTest {
protected:
    // The player stands straight below the shot while it is thrown to the right, so the drift and
    // the dart are easy to tell apart. Cleanup is off so that the shot can be inspected after it
    // stops.
    RedirectToTargetProjectileTest() {
        LoadScene(R"([
            {"name": "Root", "components": {"MonoScene": {}, "SceneStarter": {}}},
            {"name": "Player", "template": "templates/player", "position": [0, -6]}])");
        player = Common::GetSceneComponent<PlayerCharacter>();
        shot = Spawn<RedirectToTargetProjectile>(R"({"name": "Wisp", "components": {
            "Rigidbody2D": {"bodyType": "Kinematic"}, "CircleCollider2D": {"isTrigger": true, "radius": 0.2},
            "SpriteRenderer": {},
            "RedirectToTargetProjectile": {"hitbox": "Volume:CounterableHitbox", "indicator": "Line:ProjectileIndicator",
                "sr": ".", "prepMovement": {"range": 1, "speed": 4}, "throwMovement": {"range": 8, "speed": 16},
                "autoCleanup": false}},
            "children": [
                {"name": "Volume", "components": {"CounterableHitbox": {"actions": 3}}},
                {"name": "Line", "template": "templates/enemies/projectile-indicator"}]})");
        shot->redirectEvent.Subscribe(owner, [this] { ++redirects; });
        shot->HitRangeEvent.Subscribe(owner, [this] { ++ranges; });
    }
    Vec2 Position() const { return shot->GetObject().Position2D(); }
    bool LineShown() const { return shot->indicator->GetObject().ActiveSelf(); }

    Ref<PlayerCharacter> player;
    Ref<RedirectToTargetProjectile> shot;
    int redirects = 0;
    int ranges = 0;
};

TEST_F(RedirectToTargetProjectileTest, DriftsFadedThenAimsAtThePlayerUntilTheLockAndDartsAlongIt) {
    // Before Shoot() the shot is already faded, with its line hidden and its collider off, so it
    // cannot hit while drifting.
    EXPECT_FALSE(LineShown());
    EXPECT_FALSE(shot->Collider()->IsEnabled());
    EXPECT_FLOAT_EQ(shot->sr->color.a, 0.5f) << "a drifting shot is faded";
    shot->Shoot(Vec2(0), Vec2(1, 0));
    Advance(0.2);
    // At speed 4 it has covered about 0.8 of its drift range of 1.
    EXPECT_GT(Position().x, 0.5f) << "it drifts along its throw";
    EXPECT_FALSE(shot->RunningPrep());

    Advance(0.1); // the preparation has begun; the aim follows the player
    EXPECT_TRUE(shot->RunningPrep());
    EXPECT_TRUE(LineShown());
    EXPECT_EQ(shot->indicator->RunParameters().preset, ColorPreset::White) << "its volume takes counters";
    EXPECT_EQ(shot->LockedPosition(), Vec2(0, -6));
    Advance(0.3); // past half the preparation: locked
    EXPECT_TRUE(shot->LockedAim());
    // Moved far to the other side, so an aim that still followed would be plain to see.
    player->GetObject().SetPosition(Vec2(5, 5));
    Step();
    EXPECT_EQ(shot->LockedPosition(), Vec2(0, -6)) << "a locked aim no longer follows";
    // The dart starts from here, which makes this the origin for its heading.
    const Vec2 driftEnd = Position();
    EXPECT_NEAR(driftEnd.x, 1, 0.1f) << "the drift covered its range and stopped";

    Advance(0.2);
    EXPECT_EQ(redirects, 1);
    EXPECT_FALSE(LineShown());
    EXPECT_TRUE(shot->Collider()->IsEnabled());
    EXPECT_FLOAT_EQ(shot->sr->color.a, 1);
    Advance(0.2);
    const Vec2 travel = Position() - driftEnd;
    EXPECT_LT(travel.y, -1) << "it darts toward where the player was at the lock";
    // From about (1, 0) to (0, -6) the heading is near -99.5 degrees; the player's new place lies
    // up and to the right.
    EXPECT_NEAR(AngleOf(travel), AngleOf(Vec2(0, -6) - driftEnd), 2);
    // The dart needs 8 / 16 = 0.5 s and has had most of 0.2 s already, so this carries it past its
    // end.
    Advance(0.5);
    EXPECT_EQ(ranges, 1);
    EXPECT_TRUE(shot->Stopped());
}

TEST_F(RedirectToTargetProjectileTest, ADriftLongerThanTheAimDoesNotHaltTheDart) {
    shot->prepMovement = {.range = 16, .speed = 12}; // drifting for 1.33 s, past the dart at 0.75 s
    shot->throwMovement = {.range = 16, .speed = 16};
    shot->Shoot(Vec2(0), Vec2(1, 0));
    // 1.3 s is just before the drift would end at 1.33 s, and the next 0.2 s cross that moment.
    // The dart covers about 16 * 0.2 = 3.2 in that time; a halt at the drift's end would leave it
    // near 0.5.
    Advance(1.3);
    const Vec2 before = Position();
    Advance(0.2);
    EXPECT_GT(glm::distance(Position(), before), 2) << "the dart flies on through the drift's end";
}

TEST_F(RedirectToTargetProjectileTest, AShotCounteredInItsDriftNeverPrepares) {
    shot->Shoot(Vec2(0), Vec2(1, 0));
    Advance(0.1);
    shot->OnCounterHit();
    // Runs to 1.6 s, past the times at which the preparation, the dart and its range end would
    // have come.
    Advance(1.5);
    EXPECT_FALSE(shot->RunningPrep());
    EXPECT_FALSE(LineShown());
    EXPECT_EQ(redirects, 0);
    EXPECT_EQ(ranges, 0);
}

} // namespace Velmora

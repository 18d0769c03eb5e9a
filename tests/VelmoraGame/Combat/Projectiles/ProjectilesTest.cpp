/*
 * Checks how projectiles fly, stop, report and disappear: straight, curved and stationary ones,
 * and the modifier that turns a landing into a blast. The tests spawn a shot from JSON, subscribe
 * to its events, call Shoot() with a target and a direction, and advance the clock. Hits and
 * counters are mostly raised by calling OnHit() or OnCounterHit() directly, so no target is
 * needed; the dart test uses real collisions with the player instead.
 */
#include "Support/GameTest.h"

#include "Common/SceneStructure/MonoScene.h"
#include "Engine/Physics/Collider2D.h"
#include "VelmoraGame/Combat/Health.h"
#include "VelmoraGame/Combat/Projectiles/AOEProjectileModifier.h"
#include "VelmoraGame/Combat/Projectiles/CurveTrajectoryProjectile.h"
#include "VelmoraGame/Combat/Projectiles/StationaryProjectile.h"
#include "VelmoraGame/Combat/Projectiles/StraightLineProjectile.h"
#include "VelmoraGame/EnemyLogic/Enemy.h"
#include "VelmoraGame/PlayerLogic/EnemyChecker.h"
#include "VelmoraGame/PlayerLogic/PlayerBody.h"
#include "VelmoraGame/PlayerLogic/PlayerCharacter.h"

#include <set>

namespace Velmora {

using namespace Game;

class ProjectilesTest : public GameTest {
protected:
    /// Counts the four events of a projectile.
    struct Events {
        int hit = 0, range = 0, stopped = 0, blocked = 0;
    };
    // The handlers and the fixture share each tally, so it can still be read after the shot is
    // gone, and growth of the list leaves the handlers' counters in place.
    void Watch(ProjectileBase& shot) {
        auto events = std::make_shared<Events>();
        shot.HitEvent.Subscribe(owner, [events] { ++events->hit; });
        shot.HitRangeEvent.Subscribe(owner, [events] { ++events->range; });
        shot.StoppedEvent.Subscribe(owner, [events] { ++events->stopped; });
        shot.BlockedEvent.Subscribe(owner, [events] { ++events->blocked; });
        watched_.push_back(events);
    }
    // The index follows the order of the Watch() calls; a test with one shot can leave it out.
    const Events& Seen(std::size_t index = 0) const { return *watched_[index]; }

    // The fields are a whole JSON object, spliced in as the projectile's settings; the default
    // leaves them all at their defaults.
    Ref<StraightLineProjectile> StraightShot(const std::string& fields = "{}") {
        return Spawn<StraightLineProjectile>(R"({"name": "Shot", "components": {
            "Rigidbody2D": {"bodyType": "Kinematic"}, "CircleCollider2D": {"isTrigger": true, "radius": 0.2},
            "StraightLineProjectile": )" + fields +
                                             "}}");
    }
    // The position is set after spawning and before Shoot(), so the arc starts from there.
    Ref<CurveTrajectoryProjectile> ArcShot(const std::string& fields, Vec2 at = Vec2(0)) {
        const Ref<CurveTrajectoryProjectile> shot = Spawn<CurveTrajectoryProjectile>(R"({"name": "Arc", "components": {
                "CircleCollider2D": {"isTrigger": true, "radius": 0.2}, "CurveTrajectoryProjectile": )" +
                                                                                     fields + "}}");
        shot->GetObject().SetPosition(at);
        return shot;
    }

    std::vector<std::shared_ptr<Events>> watched_;
};

TEST_F(ProjectilesTest, AStraightShotFliesItsRangeAtItsSpeedFacingItsWayThenStopsAndGoes) {
    const Ref<StraightLineProjectile> shot = StraightShot(R"({"range": 6, "speed": 12})");
    Watch(*shot);
    shot->Shoot(Vec2(0, 10), Vec2(0, 3));
    // Range over speed: 6 / 12 = 0.5 s. The target 10 away plays no part in it.
    EXPECT_FLOAT_EQ(shot->Duration(), 0.5f);
    // Comparing through the angle difference accepts 270 as well as -90.
    EXPECT_NEAR(DeltaAngle(shot->GetObject().Rotation(), -90), 0, 1e-3f) << "the left-facing picture turned up";
    Advance(0.25);
    // 12 * 0.25 = 3. The direction passed in has length 3, and taking it unnormalised would give
    // 9.
    EXPECT_NEAR(shot->GetObject().Position2D().y, 3, 0.25);
    EXPECT_EQ(Seen().range, 0);

    // 0.55 s in all, just past the flight time of 0.5 s but still before the cleanup.
    Advance(0.3);
    EXPECT_EQ(Seen().range, 1);
    EXPECT_EQ(Seen().stopped, 1);
    EXPECT_TRUE(shot->Stopped());
    EXPECT_FALSE(shot->Collider()->IsEnabled());
    // Read now, since the object will be gone by the end of the test.
    const float stoppedAt = shot->GetObject().Position2D().y;
    Step(3);
    EXPECT_FLOAT_EQ(shot->GetObject().Position2D().y, stoppedAt) << "a stopped shot stands still";
    Advance(0.25);
    EXPECT_FALSE(shot) << "removed after its cleanup delay";
}

TEST_F(ProjectilesTest, AHitStopsAShotBeforeItsRangeUnlessItPierces) {
    const Ref<StraightLineProjectile> plain = StraightShot();
    const Ref<StraightLineProjectile> piercing = StraightShot(R"({"piercing": true})");
    Watch(*plain);
    Watch(*piercing);
    plain->Shoot(Vec2(1, 0), Vec2(1, 0));
    piercing->Shoot(Vec2(1, 0), Vec2(1, 0));
    // Both shots are in mid-flight here, so the hits come before either has reached its range.
    Advance(0.2);
    plain->OnHit();
    piercing->OnHit();
    EXPECT_EQ(Seen(0).hit, 1);
    EXPECT_EQ(Seen(1).hit, 1);
    EXPECT_TRUE(plain->Stopped());
    EXPECT_FALSE(piercing->Stopped());

    // Long enough for the piercing shot to use up its default range; the plain one is cleaned up
    // meanwhile, and its tally stays readable.
    Advance(1.5);
    EXPECT_EQ(Seen(0).range, 0) << "a shot stopped by a hit never reaches its range";
    EXPECT_EQ(Seen(0).stopped, 1);
    EXPECT_EQ(Seen(1).range, 1);
}

TEST_F(ProjectilesTest, ACounterStopsAShotAndItsEndRaisesBlocked) {
    // Without automatic cleanup the shot outlives its stop, so it can still be asked for a
    // direction at the end.
    const Ref<StraightLineProjectile> shot = StraightShot(R"({"autoCleanup": false})");
    Watch(*shot);
    shot->Shoot(Vec2(1, 0), Vec2(1, 0));
    shot->OnCounterHit();
    EXPECT_TRUE(shot->Stopped());
    // Stopping and blocking are two steps: the hit halts the shot, and the event waits for the
    // counter to finish.
    EXPECT_EQ(Seen().blocked, 0);
    shot->OnCounterFinish();
    EXPECT_EQ(Seen().blocked, 1);
    Advance(2);
    EXPECT_TRUE(shot) << "without cleanup it stays";
    shot->GetObject().SetPosition(Vec2(1, 1));
    // (4, 5) - (1, 1) = (3, 4): the result is the plain difference, not scaled to length 1.
    EXPECT_EQ(shot->GetDirectionTo(Vec3(4, 5, 0)), Vec3(3, 4, 0)) << "a shield that blocks it can face it";
}

/// Keeps the names of the objects whose triggers its own object's colliders entered, for after the object is gone.
class EnteredNames : public Component, public ITriggerReceiver2D {
public:
    // Shared, so that a copy taken by the test keeps the set alive when the component is destroyed
    // with its object.
    std::shared_ptr<std::set<std::string>> names = std::make_shared<std::set<std::string>>();

private:
    void OnTriggerEnter2D(Collider2D& other) override { names->insert(other.GetObject().Name()); }
};

// The enemy stands near the player for the last check, and the ground is a trigger that the darts
// are inside from the start. Finding "Ground" in the sets shows that the darts do report triggers,
// so a missing name means that no contact took place.
TEST_F(ProjectilesTest, DartsMeetThePlayerAndTheWorldButNotEachOtherNorThePlayersSenses) {
    LoadScene(R"([
        {"name": "Root", "components": {"MonoScene": {}, "SceneStarter": {}}},
        {"name": "Player", "template": "templates/player", "position": [0, 0]},
        {"name": "Swordsman", "template": "templates/enemies/fighters/swordsman", "position": [2.5, -2]},
        {"name": "Ground", "components": {"BoxCollider2D": {"isTrigger": true, "size": [30, 30]}}}])");
    const Ref<PlayerCharacter> player = Common::GetSceneComponent<PlayerCharacter>();
    // Taken before the darts are made, as the baseline for the damage.
    const int health = player->body->health->Current();
    const SceneObject* dart = Content::Load<SceneObject>("templates/projectiles/dart");
    // Two darts fly side by side, overlapping all the way into the player, who is hurt.
    std::vector<std::shared_ptr<std::set<std::string>>> heard;
    for (const float offset : {0.0f, 0.1f}) {
        // The second dart starts 0.1 behind and 0.1 above the first, at (-3.1, 0.1), and flies the
        // same way.
        const Ref<SceneObject> made = Instantiate(dart, {.position = Vec3(-3 - offset, offset, 0)});
        // Added before the first frame, so that no contact is missed.
        heard.push_back(made->AddComponent<EnteredNames>()->names);
        made->GetComponent<ProjectileBase>()->Shoot(Vec2(0), Vec2(1, 0));
    }
    Advance(0.5);
    for (const auto& names : heard)
        EXPECT_EQ(*names, (std::set<std::string>{"Ground", "Player"}))
            << "neither the other dart nor the player's reach, inspector or wind check";
    // A lower value is enough: the test does not depend on how much one dart takes or on whether
    // both count.
    EXPECT_LT(player->body->health->Current(), health);
    // The player's own senses must keep working while ignoring the darts; the one object in touch
    // is the swordsman.
    EXPECT_EQ(player->body->enemyChecker->InTouch().size(), 1u) << "the reach still finds an enemy";
}

TEST_F(ProjectilesTest, AnArcLandsAtItsTargetOrRangeAndMayFlyOnPastIt) {
    struct Case {
        const char* fields;
        Vec2 target;
        Vec2 landing;
        /// Where it ends: at the landing point, or further along the last stretch.
        Vec2 end;
    };
    // By range, the first lands 13 along its direction and ignores the target at 3. The second
    // lands on its target at 6 and ends there. The third also lands at 6 but may overshoot, so it
    // flies on until its range of 9 is used up.
    const Case cases[] = {
        {R"({"targetMode": "ByRange", "range": 13})", Vec2(3, 0), Vec2(13, 0), Vec2(13, 0)},
        {R"({"targetMode": "ToTarget", "range": 13, "overshootAllowed": false})", Vec2(6, 0), Vec2(6, 0), Vec2(6, 0)},
        {R"({"targetMode": "ToTarget", "range": 9})", Vec2(6, 0), Vec2(6, 0), Vec2(9, 0)},
    };
    // The insertion at index 1 goes right behind the opening brace, and its trailing comma joins
    // it to the case's own fields. Cleanup is off so that the resting place can be read after the
    // flight.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fields);
        // A flat preset, so that the arc's length is the distance to its landing point.
        const Ref<CurveTrajectoryProjectile> shot = ArcShot(
            std::string(c.fields).insert(1, R"("preset": {"c0": [0.3, 0], "c1": [0.7, 0]}, "autoCleanup": false, )"));
        shot->Shoot(c.target, Vec2(1, 0));
        // Target() is the computed landing point, known as soon as the shot is fired; the later
        // checks look at where the flight ends.
        EXPECT_NEAR(shot->Target().x, c.landing.x, 1e-4f);
        Advance(2);
        EXPECT_FALSE(shot->Traveling());
        EXPECT_NEAR(shot->GetObject().Position2D().x, c.end.x, 0.25f);
        EXPECT_NEAR(shot->GetObject().Position2D().y, c.end.y, 1e-3f);
        // Removes the shot that cleanup was told to leave, before the next case spawns its own.
        shot->GetObject().Destroy();
    }
}

TEST_F(ProjectilesTest, AnArcKeepsItsDepthAndTurnsAlongItsCurve) {
    const Ref<CurveTrajectoryProjectile> shot = ArcShot(R"({"targetMode": "ByRange", "range": 8})");
    // Set with three components, because Shoot() takes 2D vectors and could lose the depth.
    shot->GetObject().SetPosition(Vec3(0, 0, 0.5f));
    shot->Shoot(Vec2(0), Vec2(1, 0));
    Advance(0.1);
    EXPECT_FLOAT_EQ(shot->GetObject().Position().z, 0.5f);
    // The shot travels right, so its left is up and y must be positive.
    EXPECT_GT(shot->GetObject().Position2D().y, 0) << "the default preset bows to the left of travel";
    const float rising = shot->GetObject().Rotation();
    // The second reading is taken much later on the curve, where the heading has changed.
    Advance(0.5);
    EXPECT_NE(shot->GetObject().Rotation(), rising) << "it turns as the curve does";
}

TEST_F(ProjectilesTest, AStationaryEffectLastsItsDurationAndCanStartItself) {
    const Ref<StationaryProjectile> shot = Spawn<StationaryProjectile>(
        R"({"name": "Burst", "components": {"StationaryProjectile": {"duration": 0.5, "autoShoot": true}}})");
    // Nothing here calls Shoot(). Subscribing after the spawn is early enough, since the stop
    // comes only after the duration.
    Watch(*shot);
    // The readings at 0.4 s and 0.6 s lie on either side of the 0.5 s duration.
    Advance(0.4);
    EXPECT_EQ(Seen().stopped, 0);
    Advance(0.2);
    EXPECT_EQ(Seen().stopped, 1);
}

// Adds bombs to the fixture: the modifier sits on the same object as a curved projectile, so the
// tests shoot, hit or counter the projectile and watch what the modifier makes of it.
class AreaProjectileTest : public ProjectilesTest {
protected:
    // The bomb names these templates by path, so they must exist before one is spawned.
    void SetUp() override {
        AddFile("templates/test-marker.json", R"({"name": "Marker"})");
        AddFile("templates/test-blast.json", R"({"name": "Blast",
            "components": {"StationaryProjectile": {"duration": 1}}})");
    }
    // fmt writes the bool as true or false, which is valid JSON as it stands. Overshoot is off, so
    // the flight ends at the target.
    Ref<AOEProjectileModifier> Bomb(bool canHitMidair) {
        return Spawn<AOEProjectileModifier>(fmt::format(R"({{"name": "Bomb", "components": {{
            "CircleCollider2D": {{"isTrigger": true, "radius": 0.2}},
            "CurveTrajectoryProjectile": {{"targetMode": "ToTarget", "overshootAllowed": false}},
            "AOEProjectileModifier": {{"canHitMidair": {}, "targetIndicator": "templates/test-marker",
                                      "aoeResult": "templates/test-blast"}}}}}})",
                                                        canHitMidair));
    }
};

TEST_F(AreaProjectileTest, ALandingBlastsAtTheTargetAndTakesTheMarkerAway) {
    const Ref<AOEProjectileModifier> bomb = Bomb(false);
    EXPECT_FALSE(bomb->GetComponent<Collider2D>()->IsEnabled()) << "it cannot hit in flight";
    bomb->GetComponent<CurveTrajectoryProjectile>()->Shoot(Vec2(4, 0), Vec2(1, 0));
    // The marker is read one frame after the shot.
    Step();
    // This reference is kept to show later that the marker itself was destroyed, since the bomb
    // that gives access to it will be gone too.
    const Ref<SceneObject> marker = bomb->Indicator();
    ASSERT_TRUE(marker);
    EXPECT_EQ(marker->Position2D(), Vec2(4, 0));

    // Covers the flight to x 4, the landing and the bomb's removal.
    Advance(1);
    EXPECT_FALSE(marker);
    EXPECT_FALSE(bomb) << "the bomb itself is cleaned up";
    const Ref<SceneObject> blast = Scenes::Find("Blast");
    ASSERT_TRUE(blast);
    EXPECT_EQ(blast->Position2D(), Vec2(4, 0));
}

// The bombs fly in opposite directions, so the sign of a blast's x tells which one made it.
TEST_F(AreaProjectileTest, ACounteredOrMidairShotTakesItsMarkerWithIt) {
    const Ref<AOEProjectileModifier> countered = Bomb(false);
    const Ref<AOEProjectileModifier> midair = Bomb(true);
    countered->GetComponent<CurveTrajectoryProjectile>()->Shoot(Vec2(8, 0), Vec2(1, 0));
    midair->GetComponent<CurveTrajectoryProjectile>()->Shoot(Vec2(-8, 0), Vec2(-1, 0));
    Step();
    const Ref<SceneObject> marker = countered->Indicator();
    // Countered soon after the start, well before it could land at x 8.
    countered->GetComponent<CurveTrajectoryProjectile>()->OnCounterHit();
    Advance(0.1);
    EXPECT_FALSE(marker) << "a countered shot leaves no marker behind";
    // The other bomb is still flying, so a blast found here could only come from the countered
    // one.
    EXPECT_FALSE(Scenes::Find("Blast")) << "nor does it explode";

    // Hit after little more than 0.1 s, when the bomb has left the origin but is still far from
    // its target at -8.
    midair->GetComponent<CurveTrajectoryProjectile>()->OnHit();
    Step();
    const Ref<SceneObject> blast = Scenes::Find("Blast");
    ASSERT_TRUE(blast);
    EXPECT_LT(blast->Position2D().x, 0);
    EXPECT_GT(blast->Position2D().x, -2) << "it blasts where it was hit, not at its target";
}

} // namespace Velmora

/*
 * Follows a dashing clone from its aim at the player to its removal, in a scene with a nav mesh
 * and a player. The fixture loads that scene, and Clone() spawns a clone whose finish event adds
 * to the fixture's tally. From then on the clone runs by time alone: the tests advance the clock
 * past the lock, the dash and the finish, and read its state in between.
 */
#include "Support/GameTest.h"

#include "Common/SceneStructure/MonoScene.h"
#include "VelmoraGame/Combat/Hitboxes/CounterableHitbox.h"
#include "VelmoraGame/Combat/Projectiles/OndrelInstaDashClone.h"
#include "VelmoraGame/EnemyLogic/Projectiles/ProjectileIndicator.h"
#include "VelmoraGame/PlayerLogic/PlayerCharacter.h"

namespace Velmora {

using namespace Game;

class OndrelInstaDashCloneTest : public GameTest {
protected:
    /// Walkable ground from x -10 to 10 (less the agents' radius), the player to the clone's left.
    OndrelInstaDashCloneTest() {
        LoadScene(R"([
            {"name": "Root", "components": {"MonoScene": {}, "SceneStarter": {}}},
            {"name": "Room", "components": {"NavMeshSurface": {"walkableLayers": ["Default"], "agentRadius": 0.25}},
             "children": [{"name": "Floor", "components": {"BoxCollider2D": {"size": [20, 4], "isTrigger": true}}}]},
            {"name": "Player", "template": "templates/player", "position": [-4, 0]}])");
        player = Common::GetSceneComponent<PlayerCharacter>();
    }

    // Doubled braces are literal ones for fmt, and the single pairs take the position and the
    // range. Trail starts active and Smear inactive, so a trail that is off after the first frame
    // was switched off by the clone.
    Ref<OndrelInstaDashClone> Clone(Vec2 at, float range) {
        const Ref<OndrelInstaDashClone> clone =
            Spawn<OndrelInstaDashClone>(fmt::format(R"({{"name": "Clone", "position": [{}, {}], "components": {{
                "OndrelInstaDashClone": {{"trailHitbox": "Trail:CounterableHitbox", "smearHitbox": "Smear:CounterableHitbox",
                    "indicator": "Line:ProjectileIndicator", "flippables": ["Look"], "range": {}, "prepDash": 0}}}},
                "children": [
                    {{"name": "Trail", "components": {{"CounterableHitbox": {{"actions": 1}}}}}},
                    {{"name": "Smear", "active": false, "components": {{"CounterableHitbox": {{"actions": 1}}}}}},
                    {{"name": "Look", "scale": [2, 2, 1]}},
                    {{"name": "Line", "template": "templates/enemies/projectile-indicator"}}]}})",
                                                    at.x, at.y, range));
        clone->hitFinishedEvent.Subscribe(owner, [this] { ++finished; });
        return clone;
    }

    Ref<PlayerCharacter> player;
    int finished = 0;
};

TEST_F(OndrelInstaDashCloneTest, ItFacesAndAimsAtThePlayerUntilTheLockThenDashesThroughWithItsVolumes) {
    const Ref<OndrelInstaDashClone> clone = Clone(Vec2(2, 0), 3);
    Step();
    EXPECT_FALSE(clone->trailHitbox->GetObject().ActiveSelf());
    EXPECT_EQ(clone->flippables[0]->LocalScale(), Vec3(-2, 2, 1)) << "the player is to its left";
    Advance(0.3);
    EXPECT_TRUE(clone->RunningPrep());
    EXPECT_TRUE(clone->indicator->GetObject().ActiveSelf());
    EXPECT_EQ(clone->indicator->RunParameters().preset, ColorPreset::Red) << "its trail cannot be countered";

    Advance(0.3); // locked on the player's place at that moment
    ASSERT_TRUE(clone->LockedAim());
    // This puts the player on the clone's other side: one that still followed would aim at (8, 0)
    // and flip its look to +2.
    player->GetObject().SetPosition(Vec2(8, 0));
    Advance(0.2);
    EXPECT_EQ(clone->LockedPosition(), Vec2(-4, 0));
    EXPECT_EQ(clone->flippables[0]->LocalScale().x, -2) << "it keeps facing its locked aim";
    EXPECT_FALSE(clone->indicator->GetObject().ActiveSelf());
    EXPECT_TRUE(clone->trailHitbox->GetObject().ActiveSelf());

    Advance(0.2);
    EXPECT_TRUE(clone->smearHitbox->GetObject().ActiveSelf());
    // The start at 2 less the range of 3 gives -1: the range sets the end of the dash, not the
    // locked place at -4.
    EXPECT_NEAR(clone->GetObject().Position2D().x, -1, 1e-3f);
    Advance(0.2);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(clone->trailHitbox->GetObject().ActiveSelf());
    EXPECT_FALSE(clone->smearHitbox->GetObject().ActiveSelf());
    clone->Cleanup();
    // The removal takes effect by the end of this frame, and the reference then reads as empty.
    Step();
    EXPECT_FALSE(clone);
}

TEST_F(OndrelInstaDashCloneTest, ADashEndJustOffTheGroundIsPulledOntoItAndOneFarOffIsNot) {
    struct Case {
        float range;
        float endX;
    };
    // From x 2 toward the player at -4: the ground ends near -9.75, less the mesh's rounding.
    for (const Case c : {Case{12.3f, -9.75f}, Case{14, -12}}) {
        // Without a pull, range 12.3 ends at 2 - 12.3 = -10.3, about 0.55 past the ground, and
        // range 14 at -12, about 2.25 past it.
        SCOPED_TRACE(c.range);
        const Ref<OndrelInstaDashClone> clone = Clone(Vec2(2, 0), c.range);
        Advance(1.3);
        EXPECT_NEAR(clone->GetObject().Position2D().x, c.endX, 0.1f);
        clone->Cleanup();
        Step();
    }
}

} // namespace Velmora

/*
 * Checks the node that shoots volleys of straight projectiles, run by a trap whose command graph
 * is written for the test. Firing the trap set runs the graph, which shows a telegraph, aims,
 * holds the aim and then releases its sets of darts. The tests advance time to just before and
 * just after these moments. Directions are read from where the darts have got to, so some time
 * must pass after a shot before they are measured.
 */
#include "Support/GameTest.h"

#include "Common/SceneStructure/MonoScene.h"
#include "Engine/Core/Scenes.h"
#include "VelmoraGame/Combat/Hazards/Traps/GraphBasedTrap.h"
#include "VelmoraGame/Combat/Hazards/Traps/TrapSet.h"
#include "VelmoraGame/Combat/Projectiles/StraightLineProjectile.h"
#include "VelmoraGame/EnemyLogic/Projectiles/ProjectileIndicator.h"
#include "VelmoraGame/PlayerLogic/PlayerCharacter.h"

#include <algorithm>

namespace Velmora {

using namespace Game;

class StraightProjectileNodeTest : public GameTest {
protected:
    StraightProjectileNodeTest() {
        LoadScene(R"([
            {"name": "Root", "components": {"MonoScene": {}, "SceneStarter": {}}},
            {"name": "Player", "template": "templates/player", "position": [6, 0]}])");
        player = Common::GetSceneComponent<PlayerCharacter>();
    }

    /// A spout at the origin whose mouth is half a unit below it, shooting by a graph of one volley node.
    Ref<GraphBasedTrap> Spout(const std::string& volley) {
        // The graph file must exist before the trap that names it is spawned. The volley text
        // follows a trailing comma, so it must begin with a field and must not be empty.
        AddFile("graphs/test-volley.json", R"({"type": "CommandGraph", "nodes": {
            "start": {"type": "CommandGraphStartingNode", "startNode": "volley"},
            "volley": {"type": "StraightProjectileNode", "prepTime": 0.2, "recoverTime": 0.25, )" +
                                               volley + "}}}");
        const Ref<TrapSet> set = Spawn<TrapSet>(R"({"name": "Spout", "components": {"TrapSet": {"rearmTime": 0.5}},
            "children": [{"name": "Head", "components": {
                "GraphBasedTrap": {"graph": "graphs/test-volley", "shootPivot": "Mouth"}},
                "children": [{"name": "Mouth", "position": [0, -0.5]}]}]})");
        const Ref<GraphBasedTrap> trap = set->GetComponentInChildren<GraphBasedTrap>();
        // Subscribed before the first step, so no set can go uncounted.
        trap->shootEvent.Subscribe(owner, [this] { ++sets; });
        Step();
        return trap;
    }

    /// The headings of the darts in flight, in degrees, smallest first.
    std::vector<float> Headings() {
        // A heading is the angle from the mouth at (0, -0.5) to the dart, which holds because
        // darts fly straight from there. Rounding to whole degrees allows exact comparison, and
        // sorting removes any dependence on the order in which darts are found.
        std::vector<float> headings;
        for (const Ref<StraightLineProjectile>& dart : Scenes::FindAll<StraightLineProjectile>())
            headings.push_back(std::round(AngleOf(Vec2(dart->GetObject().Position2D() - Vec2(0, -0.5f)))));
        std::ranges::sort(headings);
        return headings;
    }

    Ref<PlayerCharacter> player;
    int sets = 0;
};

TEST_F(StraightProjectileNodeTest, AFixedVolleyTelegraphsThenFansItsSetsFromTheMouth) {
    const Ref<GraphBasedTrap> trap = Spout(R"("repeats": 2, "repeatInterval": 0.3,
                 "parameters": {"projectile": "templates/projectiles/dart", "howMany": 3, "angleSpread": 90})");
    trap->GetComponentInParent<TrapSet>()->Fire();
    Step();
    const Ref<ProjectileIndicator> telegraph = Scenes::FindFirst<ProjectileIndicator>();
    ASSERT_TRUE(telegraph);
    EXPECT_EQ(telegraph->GetObject().Position2D(), Vec2(0, -0.5f));
    EXPECT_EQ(telegraph->RunParameters().howMany, 3);
    EXPECT_EQ(telegraph->RunParameters().preset, ColorPreset::White) << "a dart can be turned back";

    // Aiming takes 0.2 s and the hold another 0.2 s, so the shot comes at about 0.4 s: not yet at
    // 0.35 s, but done by 0.45 s.
    Advance(0.35);
    EXPECT_TRUE(telegraph) << "the aim holds as long again as it took";
    EXPECT_EQ(sets, 0);
    Advance(0.1);
    EXPECT_FALSE(telegraph);
    EXPECT_EQ(sets, 1);
    // Gives the darts time to leave the mouth, where their angle would be meaningless.
    Advance(0.05);
    // Three darts across 90 degrees stand 45 apart, centred on -90.
    EXPECT_EQ(Headings(), (std::vector<float>{-135, -90, -45})) << "three darts fanned about straight down";

    // The repeats come 0.3 s apart, at about 0.7 s and 1.0 s, and this ends at about 1.1 s. The
    // repeats count is in addition to the first set, so 2 makes three sets and nine darts.
    Advance(0.6);
    EXPECT_EQ(sets, 3) << "two more sets follow";
    EXPECT_EQ(Scenes::FindAll<StraightLineProjectile>().size(), 9u);
}

TEST_F(StraightProjectileNodeTest, AnAimedVolleyFollowsThePlayerWhileAimingOnly) {
    Spout(R"("aimAtPlayer": true, "parameters": {"projectile": "templates/projectiles/dart"})")
        ->GetComponentInParent<TrapSet>()
        ->Fire();
    Advance(0.1);
    // Moved at 0.1 s, inside the 0.2 s of aiming, so the aim must follow from the right to
    // straight up.
    player->GetObject().SetPosition(Vec2(0, 6));
    Advance(0.15); // the aim is fixed now
    player->GetObject().SetPosition(Vec2(-6, 0));
    Advance(0.25);
    const std::vector<float> headings = Headings();
    ASSERT_EQ(headings.size(), 1u);
    // The three places the player stood lie at about 5, 90 and 175 degrees from the mouth, so one
    // degree of tolerance cannot confuse them.
    EXPECT_NEAR(headings[0], 90, 1) << "it flies where the player stood when the aim ended";
}

} // namespace Velmora

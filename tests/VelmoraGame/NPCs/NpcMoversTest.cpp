/*
 * Walks NPCs across a navigable floor and checks arrival callbacks, walk and idle animations, and
 * the patrol cycle. The fixture builds the room, and each test spawns a walker with or without a
 * route. Single moves go through BasicNPC and report back by callback, while a patroller picks its
 * own spots and switches between Disabled, Patrol and Interval. Timing is checked from both sides
 * of a limit, with one advance that ends just before it and one just after.
 */
#include "Support/GameTest.h"

#include "Common/Dialogue/DialogueCharacter.h"
#include "Common/Movement/Flocking/MovementStyles/MovementStyle.h"
#include "VelmoraGame/NPCs/NPCPatroller.h"
#include "VelmoraGame/NPCs/NpcMovers.h"

#include <fmt/format.h>

namespace Velmora {

using Game::BasicNPC;
using Game::NPCPatroller;
using Game::NullNPC;
using State = NPCPatroller::State;

namespace {

class NpcMoversTest : public GameTest {
protected:
    // The floor reaches 10 units to each side and 5 up and down, so even the spot at (0, 4) stays
    // walkable after the agent radius of 0.25 is taken off. The style is registered here because
    // every walker's seeker refers to it by path.
    NpcMoversTest() {
        Spawn(R"({"name": "Room", "components": {"NavMeshSurface": {"walkableLayers": ["Default"],
                    "agentRadius": 0.25}},
            "children": [{"name": "Floor", "components": {"BoxCollider2D": {"size": [20, 10], "isTrigger": true}}}]})");
        AddAsset<Common::DirectToTarget>("styles/direct", R"({"type": "DirectToTarget"})");
    }

    /// A walking villager at the origin; `route` lists its patrol spots as (x, y, pause).
    Ref<SceneObject> Walker(const std::string& walk = "walk", std::vector<Vec3> route = {}) {
        std::string spots, names;
        for (std::size_t i = 0; i < route.size(); ++i) {
            // Doubled braces come out as literal ones, and a comma goes before every entry but the
            // first. Only x and y form the position; z is the pause in seconds.
            spots += fmt::format(R"({}{{"name": "Spot {}", "position": [{}, {}], "components": {{
                "PatrolSpot": {{"pauseTime": {}}}}}}})",
                                 i ? "," : "", i, route[i].x, route[i].y, route[i].z);
            names += fmt::format(R"({}"Spot {}")", i ? "," : "", i);
        }
        // The route is spawned before the walker, whose patroller refers to it as "/Route". For an
        // empty route it has no spots and nothing refers to it.
        Spawn(fmt::format(R"({{"name": "Route", "components": {{"PatrolPattern": {{"spots": [{}]}}}},
            "children": [{}]}})",
                          names, spots));
        // The fragment carries its own leading comma, so the component list stays valid JSON when
        // the patroller is left out.
        const std::string patroller = route.empty() ? "" : R"(, "NPCPatroller": {"pattern": "/Route"})";
        return Spawn(fmt::format(R"({{"name": "Walker", "components": {{
            "DialogueCharacter": {{"id": "Walker", "walkAnimation": "{}"}},
            "CallbackAnimationPlayer": {{"autoInit": true, "setup": "anims/villager", "autoPlayLooped": "idle"}},
            "DialogueCallbackAnimator": {{}},
            "Rigidbody2D": {{"bodyType": "Kinematic"}}, "CircleCollider2D": {{"radius": 0.2, "isTrigger": true}},
            "NavMeshAgent": {{"speed": 4, "acceleration": 40, "radius": 0.1}},
            "FlockingSeeker2D": {{"defaultMovementStyle": "styles/direct", "approachStyle": "styles/direct"}},
            "BasicNPC": {{"seeker": ".", "callbackAnimationPlayer": "."}}{}}}}})",
                                 walk, patroller));
    }

    static Ref<NPCPatroller> PatrollerOf(const Ref<SceneObject>& walker) {
        return walker->GetComponent<NPCPatroller>();
    }
    static Ref<Common::DialogueCharacter> CharacterOf(const Ref<SceneObject>& walker) {
        return walker->GetComponent<Common::DialogueCharacter>();
    }
    // Counts the starts of a looped animation by their log lines, so starts from before the step
    // under test are included.
    int Looped(const char* id) const { return Logged(fmt::format("Walker - Play Looped: {}", id)); }
};

TEST_F(NpcMoversTest, AWalkingNpcWalksWithItsWalkAnimationAndRestsWhenItArrives) {
    const Ref<SceneObject> walker = Walker();
    Step();
    const Ref<BasicNPC> npc = walker->GetComponent<BasicNPC>();
    // The optional tells a callback that has not come yet from one that reported failure.
    std::optional<bool> arrived;
    npc->MoveTo(Vec3(3, 0, 0), {owner, [&](bool reached) { arrived = reached; }});
    EXPECT_TRUE(npc->IsMoving());
    EXPECT_EQ(Looped("walk"), 1);
    // Three units at speed 4 take about 0.75 seconds plus a short run-up, so two seconds leave a
    // wide margin.
    Advance(2);
    ASSERT_TRUE(arrived.has_value());
    EXPECT_TRUE(*arrived);
    EXPECT_FALSE(npc->IsMoving());
    EXPECT_NEAR(walker->Position().x, 3, 0.1f);
    // The first idle is the one played automatically at the start, the second comes on arrival.
    EXPECT_EQ(Looped("idle"), 2);
}

TEST_F(NpcMoversTest, AWalkWithoutAWalkAnimationWarnsAndStillMoves) {
    const Ref<SceneObject> walker = Walker("");
    Step();
    bool arrived = false;
    walker->GetComponent<BasicNPC>()->MoveTo(Vec3(2, 0, 0), {owner, [&] { arrived = true; }});
    EXPECT_EQ(Logged("Missing Walk Animation for Walker"), 1);
    Advance(2);
    EXPECT_TRUE(arrived);
}

TEST_F(NpcMoversTest, AStandInReportsSuccessAFrameLaterWithoutMoving) {
    const Ref<NullNPC> npc = Make<NullNPC>();
    std::optional<bool> arrived;
    npc->MoveTo(Vec3(5, 0, 0), {owner, [&](bool reached) { arrived = reached; }});
    // This tests for presence, not for the stored value: the callback must not run inside MoveTo
    // itself.
    EXPECT_FALSE(arrived);
    Step();
    EXPECT_EQ(arrived, true);
    EXPECT_EQ(npc->Position(), Vec3(0));
}

TEST_F(NpcMoversTest, APatrolStartsAtTheFirstOfTheClosestSpotsAndPausesAtEach) {
    const Ref<SceneObject> walker = Walker("walk", {{3, 0, 4}, {-3, 0, 0.5f}, {0, 4, 0.5f}});
    Step();
    const Ref<NPCPatroller> patroller = PatrollerOf(walker);
    // The spots lie 3, 3 and 4 units away, and the tie between the first two goes to the lower
    // index.
    EXPECT_EQ(patroller->PatrolIndex(), 0);
    // The patrol begins after a delay: still Disabled after 0.4 seconds, walking after 0.6.
    Advance(0.4);
    EXPECT_EQ(patroller->GetState(), State::Disabled);
    Advance(0.2);
    EXPECT_EQ(patroller->GetState(), State::Patrol);
    // Stops at the first frame of the pause, so the times below are measured from its start. The
    // pause here is 4 seconds: 3.9 is still inside it, 4.1 is past it.
    for (int frame = 0; frame < 300 && patroller->GetState() == State::Patrol; ++frame)
        Step();
    ASSERT_EQ(patroller->GetState(), State::Interval);
    EXPECT_NEAR(walker->Position().x, 3, 0.1f);
    Advance(3.9);
    EXPECT_EQ(patroller->GetState(), State::Interval);
    Advance(0.2);
    EXPECT_EQ(patroller->GetState(), State::Patrol);
    EXPECT_EQ(patroller->PatrolIndex(), 1);
}

TEST_F(NpcMoversTest, ASingleSpotIsAPostThatIsNeverLeft) {
    const Ref<SceneObject> walker = Walker("walk", {{2, 0, 0}});
    Advance(3);
    // After three seconds the walker stands on its spot but is still in Patrol, since there is no
    // next spot to pause before.
    EXPECT_EQ(PatrollerOf(walker)->GetState(), State::Patrol);
    EXPECT_NEAR(walker->Position().x, 2, 0.1f);
}

TEST_F(NpcMoversTest, ABusyCharacterStandsAndResumesTowardTheSameSpotAfterTheDelay) {
    const Ref<SceneObject> walker = Walker("walk", {{6, 0, 0}, {-6, 0, 0}});
    Advance(0.8);
    const Ref<NPCPatroller> patroller = PatrollerOf(walker);
    ASSERT_EQ(patroller->GetState(), State::Patrol);
    CharacterOf(walker)->SetBusy(true);
    // Becoming busy switches the patroller off within the call, without a frame in between.
    EXPECT_FALSE(patroller->IsEnabled());
    EXPECT_EQ(patroller->GetState(), State::Disabled);
    const float stoppedAt = walker->Position().x;
    Advance(1);
    // The tolerance leaves room for slowing down, yet is far below the 4 units that a second at
    // full speed would cover.
    EXPECT_NEAR(walker->Position().x, stoppedAt, 0.3f);

    CharacterOf(walker)->SetBusy(false);
    Advance(0.4);
    EXPECT_EQ(patroller->GetState(), State::Disabled);
    Advance(0.2);
    EXPECT_EQ(patroller->GetState(), State::Patrol);
    // The index is kept across the interruption, so the walker heads for the spot it had not
    // reached.
    EXPECT_EQ(patroller->PatrolIndex(), 0);
}

} // namespace
} // namespace Velmora

/*
 * Moves a small kinematic walker through trigger areas and checks its floor, its height and the
 * shared floor variable. The walker writes that variable and bridges react to it, so the bridge
 * tests set the variable directly and need no walker. Height is half a unit per floor plus the
 * bumps being touched. Contacts are only noticed when a frame passes, so each move is followed by
 * a Step.
 */
#include "Common/Blackboards/BlackboardVariables.h"
#include "Common/Floors2D/FloorBridge.h"
#include "Common/Floors2D/StairsWalker.h"
#include "Engine/Physics/Collider2D.h"
#include "Support/GameTest.h"

namespace Velmora::Common {
namespace {

class StairsTest : public GameTest {
public:
    StairsTest() {
        // The file has to exist before the variable is loaded from it, and walkers and bridges
        // refer to it by the same path.
        AddFile("blackboard/player-floor.json",
                R"({"type": "IntegerVariable", "_id": "player-floor", "scope": "Ephemeral"})");
        playerFloor = Content::Load<IntegerVariable>("blackboard/player-floor");
    }

    /// Far away until moved.
    Ref<StairsWalker> Walker(int startingFloor = 0) {
        // The start at x = 100 keeps the walker clear of all areas. Its collider reaches 0.1 to
        // each side.
        return Spawn<StairsWalker>(fmt::format(R"({{"name": "Player", "position": [100, 0], "components": {{
            "Rigidbody2D": {{"bodyType": "Kinematic"}}, "BoxCollider2D": {{"size": [0.2, 0.2]}},
            "StairsWalker": {{"allowMultipleTriggers": true, "owner": ".", "startingFloor": {},
                             "floorVariable": "blackboard/player-floor"}}}}}})",
                                               startingFloor));
    }
    // Areas are 1 wide, so with the walker's 0.1 they touch it while the centres are less than 0.6
    // apart. The positions in the tests follow from this.
    static std::string Tag(std::string_view name, float x, std::string_view component) {
        return fmt::format(R"({{"name": "{}", "position": [{}, 0], "components": {{{},
            "BoxCollider2D": {{"isTrigger": true, "size": [1, 1]}}}}}})",
                           name, x, component);
    }
    void MoveTo(const Ref<StairsWalker>& walker, float x) {
        const Vec3 at = walker->GetObject().Position();
        // Keeps z, since the height is the walker's own result and must not be reset by the move.
        walker->GetObject().SetPosition(Vec3(x, 0, at.z));
        Step();
    }

    const IntegerVariable* playerFloor = nullptr;
};

TEST_F(StairsTest, LevelsAndBumpsAddUpToTheOwnersHeight) {
    Spawn(Tag("Low", 0, R"("FloorBumpArea": {"bump": 0.25})"));
    Spawn(Tag("High", 0.7f, R"("FloorBumpArea": {"bump": 0.5})"));
    const Ref<StairsWalker> walker = Walker(2);
    Step();
    EXPECT_EQ(walker->GetObject().Position().z, 1.0f);
    EXPECT_EQ(playerFloor->Value(), 2);
    // Low is touched from -0.6 to 0.6 and High from 0.1 to 1.3. Floor 2 gives 1.0, so x = 0 adds
    // 0.25, x = 0.4 adds both for 1.75, x = 1.0 adds only 0.5, and x = 100 returns to 1.0.
    const struct {
        float x;
        float z;
    } path[] = {{0, 1.25f}, {0.4f, 1.75f}, {1.0f, 1.5f}, {100, 1.0f}};
    for (const auto& [x, z] : path) {
        MoveTo(walker, x);
        EXPECT_EQ(walker->GetObject().Position().z, z) << x;
    }
}

TEST_F(StairsTest, WalkingUpAStaircaseStepsUpWhenTheLowerEndIsLeft) {
    // The ends are children of the stairs, found by name and component. Down is touched from -0.6
    // to 0.6 and Up from 0.2 to 1.4, so they overlap between 0.2 and 0.6.
    Spawn(R"({"name": "Stairs", "components": {"Stairs": {"upperFloor": 1, "up": "Up:StairsEnd",
        "down": "Down:StairsEnd"}}, "children": [)" +
          Tag("Down", 0, R"("StairsEnd": {})") + ", " + Tag("Up", 0.8f, R"("StairsEnd": {})") + "]}");
    const Ref<StairsWalker> walker = Walker();
    Step();
    // Touching both ends at 0.4 changes nothing. The floor becomes 1 at 1.0, where Down is left
    // while Up is still touched, and returns to 0 at -0.2, where only Down remains. Leaving the
    // stairs at 2.0 and coming back keeps floor 1.
    const struct {
        float x;
        int floor;
    } path[] = {{0, 0}, {0.4f, 0}, {1.0f, 1}, {2.0f, 1}, {1.0f, 1}, {0.4f, 1}, {-0.2f, 0}};
    for (const auto& [x, floor] : path) {
        MoveTo(walker, x);
        EXPECT_EQ(walker->CurrentFloor(), floor) << x;
    }
    EXPECT_EQ(playerFloor->Value(), 0);
}

TEST_F(StairsTest, ALevelSetBeforeStartIsKept) {
    const Ref<StairsWalker> walker = Walker(0);
    // Set before the first frame, so the walker's start must not put its startingFloor of 0 back.
    // Floor 3 gives a height of 1.5.
    walker->SetFloor(3);
    Step();
    EXPECT_EQ(walker->CurrentFloor(), 3);
    EXPECT_EQ(walker->GetObject().Position().z, 1.5f);
}

class BridgeTest : public StairsTest {
public:
    Ref<FloorBridge> Bridge() {
        // Only Railing and Rocks are listed. Pebble is a child of Rocks and is there to show that
        // colliders below a listed one are switched too.
        return Spawn<FloorBridge>(R"({"name": "Bridge", "components": {"FloorBridge": {
            "playerFloorVariable": "blackboard/player-floor", "floor": 1,
            "bridgeColliders": ["Railing:BoxCollider2D"], "collidersUnderBridge": ["Rocks:BoxCollider2D"]}},
            "children": [
                {"name": "Railing", "components": {"BoxCollider2D": {}}},
                {"name": "Rocks", "components": {"BoxCollider2D": {}},
                 "children": [{"name": "Pebble", "components": {"BoxCollider2D": {}}}]}]})");
    }
    static bool On(const Ref<FloorBridge>& bridge, std::string_view path) {
        return bridge->GetObject().Find(path)->GetComponent<Collider2D>()->IsEnabled();
    }
};

TEST_F(BridgeTest, TheDeckLevelSwapsRailingsAndObstacles) {
    const Ref<FloorBridge> bridge = Bridge();
    Step();
    // The deck is floor 1, and only the integer 1 counts: the float 1.0 leaves the bridge closed.
    // Each change of the expected result comes from a neighbouring case, so a bridge that ignores
    // the variable fails.
    const struct {
        BlackboardValue level;
        bool walkable;
    } cases[] = {{1, true}, {0, false}, {1, true}, {1.0f, false}, {2, false}};
    for (const auto& [level, walkable] : cases) {
        // No Step follows, so the colliders have to switch as part of setting the value.
        BlackboardManager::Instance()->SetValue("player-floor", level, BlackboardScope::Ephemeral);
        EXPECT_EQ(On(bridge, "Railing"), walkable);
        EXPECT_EQ(On(bridge, "Rocks"), !walkable);
        EXPECT_EQ(On(bridge, "Rocks/Pebble"), !walkable);
    }
}

TEST_F(BridgeTest, APlayerWhoStartsOnTheDeckIsNotBlockedByObstaclesBelow) {
    // The value is set before the bridge exists, so no change will be reported to it; it has to
    // read the variable when it starts.
    playerFloor->SetValue(1);
    const Ref<FloorBridge> bridge = Bridge();
    Step();
    EXPECT_TRUE(On(bridge, "Railing"));
    EXPECT_FALSE(On(bridge, "Rocks"));
    EXPECT_FALSE(On(bridge, "Rocks/Pebble"));
}

} // namespace
} // namespace Velmora::Common

/*
 * Checks the rules for building walls piece by piece: which piece may follow another, where it
 * goes, and how a preset and a group supply pieces and measures. A WallSpawn joins the new piece's
 * direction, the compass direction to step in and whether it is a turn. The builders produce
 * these, and the offset functions turn them into positions. Directions run clockwise in eighths of
 * a circle and wrap, which the expected values rely on.
 */
#include "Support/GameTest.h"

#include "Common/Walls/WallElement.h"
#include "Engine/Core/Errors.h"
#include "Engine/Rendering/Sprite.h"
#include "Engine/Rendering/SpriteRenderer.h"

namespace Velmora {

using namespace Common;
using enum WallDirection;

using WallsTest = GameTest;

TEST_F(WallsTest, SpawnBuildersTurnAndStepByTheCurrentDirection) {
    struct Case {
        const char* builder;
        WallSpawn (*build)(WallDirection);
        WallDirection from;
        WallSpawn expected;
    };
    // Counted in eighths clockwise, a straight keeps its direction and steps two away: North goes
    // East or West. A next inner turn adds one to the direction and steps two on from North but
    // three from a diagonal, so Northwest gives North, stepping East. A next outer turn takes one
    // off the direction and steps one on from North, two from Northeast. The previous builders
    // mirror this.
    for (const Case& test : std::vector<Case>{
             {"next straight", WallUtils::GetNextStraightSpawn, North, {North, East}},
             {"previous straight", WallUtils::GetPreviousStraightSpawn, North, {North, West}},
             {"next inner", WallUtils::GetNextInnerTurnSpawn, North, {Northeast, East, true}},
             {"next outer", WallUtils::GetNextOuterTurnSpawn, North, {Northwest, Northeast, true}},
             {"previous outer", WallUtils::GetPreviousOuterTurnSpawn, North, {Northeast, Northwest, true}},
             {"next inner", WallUtils::GetNextInnerTurnSpawn, Northeast, {East, South, true}},
             {"previous inner", WallUtils::GetPreviousInnerTurnSpawn, Northeast, {North, West, true}},
             {"next outer", WallUtils::GetNextOuterTurnSpawn, Northeast, {North, Southeast, true}},
             {"previous outer", WallUtils::GetPreviousOuterTurnSpawn, Northeast, {East, Northwest, true}},
             {"previous straight", WallUtils::GetPreviousStraightSpawn, Northwest, {Northwest, Southwest}},
             {"next inner", WallUtils::GetNextInnerTurnSpawn, Northwest, {North, East, true}},
         }) {
        const WallSpawn spawn = test.build(test.from);
        EXPECT_EQ(spawn, test.expected) << test.builder << " from " << static_cast<int>(test.from) << ": "
                                        << spawn.ToString();
    }
}

TEST_F(WallsTest, NeighborOptionsListInnerTurnsAndStraightsFirstOrAll) {
    // The flag leaves out the two outer turns. With false they appear at positions 1 and 5 of six.
    const auto inner = WallUtils::NeighborOptions(East, true);
    EXPECT_EQ(inner, (std::vector<WallSpawn>{
                         WallUtils::GetNextInnerTurnSpawn(East), WallUtils::GetNextStraightSpawn(East),
                         WallUtils::GetPreviousStraightSpawn(East), WallUtils::GetPreviousInnerTurnSpawn(East)}));
    const auto all = WallUtils::NeighborOptions(East, false);
    ASSERT_EQ(all.size(), 6u);
    EXPECT_EQ(all[1], WallUtils::GetNextOuterTurnSpawn(East));
    EXPECT_EQ(all[5], WallUtils::GetPreviousOuterTurnSpawn(East));
}

TEST_F(WallsTest, DirectionsNameTheirArrowsAndRejectValuesOffTheCompass) {
    // The arrow shows the step, not the piece's direction: a Southwest piece placed to the West
    // prints a left arrow.
    EXPECT_EQ(WallSpawn(Southwest, West, true).ToString(), "Turn ←");
    EXPECT_EQ(WallSpawn(North, East).ToString(), "Continue →");
    // Diagonals are not normalised, so a diagonal step covers the full distance on both axes.
    EXPECT_EQ(WallUtils::GetBaseSpawnOffset(Southeast), Vec2(1, -1));
    EXPECT_EQ(WallUtils::GetPrevious(North, 1), Northwest);
    // Wraps past the end: Northwest, then North, Northeast, East.
    EXPECT_EQ(WallUtils::GetNext(Northwest, 3), East);
    EXPECT_TRUE(WallUtils::IsFrontFacing(Southwest));
    EXPECT_FALSE(WallUtils::IsFrontFacing(West));
    // 8 and -1 lie just outside the eight directions. They must throw rather than wrap, unlike the
    // steps above.
    EXPECT_THROW(WallUtils::GetPrettyName(static_cast<WallDirection>(8)), OutOfRangeError);
    EXPECT_THROW(WallUtils::GetBaseSpawnOffset(static_cast<WallDirection>(-1)), OutOfRangeError);
}

TEST_F(WallsTest, APresetKeysItsPiecesByDirectionAndRefusesRepeats) {
    // The preset names both files, so they are added before it.
    AddFile("walls/test-n.json", R"({"components": {"WallElement": {"direction": "North"}}})");
    AddFile("walls/test-s.json", R"({"components": {"WallElement": {"direction": "South"}}})");
    const auto* preset = AddAsset<WallPreset>(
        "walls/test", R"({"type": "WallPreset", "wallElements": ["walls/test-n", "walls/test-s"]})");
    EXPECT_EQ((*preset)[South].direction, South);
    EXPECT_THROW((*preset)[East], MissingKeyError);

    WallPreset twice;
    // Borrows the same North piece twice from the first preset. Filled from code, this preset
    // needs an explicit rebuild, and that is where the repeated key is refused.
    twice.wallElements = {&(*preset)[North], &(*preset)[North]};
    EXPECT_THROW(twice.RebuildDictionary(), ArgumentError);
}

TEST_F(WallsTest, PiecesTakeTheirDepthAndStepByTheirGroupsMeasures) {
    // Only heightOffset is given, so the step of 0.75 and the back depth of 0.5 are defaults.
    const Ref<SceneObject> group = Spawn(R"({"components": {"WallGroup": {"wallPreset": {"type": "WallPreset",
        "heightOffset": 2}}}, "children": [
        {"name": "Back", "position": [1, 1, 3], "components": {"WallElement": {"direction": "North"}}},
        {"name": "Front", "position": [0, 0, 3], "components": {"WallElement": {"direction": "South"}}},
        {"name": "Kept", "position": [0, 0, 3], "components": {"WallElement": {"direction": "North", "overrideZPos": true}}}]})");
    const Ref<WallElement> back = group->Find("Back")->GetComponent<WallElement>();
    const Ref<WallElement> front = group->Find("Front")->GetComponent<WallElement>();
    // The authored z of 3 is replaced by 0.5 for a back piece and 0 for a front one, while x and y
    // stay. With overrideZPos the 3 remains.
    EXPECT_EQ(back->GetObject().LocalPosition(), Vec3(1, 1, 0.5f));
    EXPECT_EQ(front->GetObject().LocalPosition(), Vec3(0, 0, 0));
    EXPECT_EQ(group->Find("Kept")->LocalPosition().z, 3);

    // Back to front drops one wall height; front to back climbs it; same kinds only step.
    EXPECT_EQ(WallUtils::GetSpawnOffset(*back, {South, East}), Vec3(0.75f, -2, 0));
    EXPECT_EQ(WallUtils::GetSpawnOffset(*front, {North, West}), Vec3(-0.75f, 2, 0));
    EXPECT_EQ(WallUtils::GetSpawnOffset(*front, {South, Southeast}), Vec3(0.75f, -0.75f, 0));
    // The piece's own position plus the offset: y is 1 + 0.75, and the depth 0.5 is carried over.
    EXPECT_EQ(WallUtils::GetSpawnPosition(*back, {North, North}), Vec3(1, 1.75f, 0.5f));

    const Ref<WallElement> loose = Spawn<WallElement>(R"({"components": {"WallElement": {"direction": "North"}}})");
    // Without a group the height is 1.875, so y is -1.875 for the drop plus 0.75 for the step
    // North, or -1.125.
    EXPECT_EQ(WallUtils::GetSpawnOffset(*loose, {South, North}), Vec3(0, -1.875f + 0.75f, 0))
        << "a piece outside a group uses the default measures";
}

TEST_F(WallsTest, SpriteSwapsToggleBetweenTheBaseAndTheirLook) {
    // The renderer starts with the base sprite, and "." points the wall at the renderer on its own
    // object.
    const Ref<WallElement> wall = Spawn<WallElement>(R"({"components": {"SpriteRenderer": {"sprite": "sprites/grass"},
        "WallElement": {"sprite": ".", "baseSprite": "sprites/grass", "altSprite": "sprites/bank",
                        "fadedSprite": "sprites/tree"}}})");
    const Ref<SpriteRenderer> renderer = wall->GetComponent<SpriteRenderer>();
    // The toggles compare with the look shown now: a second call returns from the faded look to
    // the base.
    wall->ToggleFadedSprite();
    EXPECT_EQ(renderer->sprite, wall->fadedSprite);
    wall->ToggleFadedSprite();
    EXPECT_EQ(renderer->sprite, wall->baseSprite);
    wall->ToggleAltSprite();
    EXPECT_EQ(renderer->sprite, wall->altSprite);
    wall->ToggleFadedSprite();
    EXPECT_EQ(renderer->sprite, wall->fadedSprite) << "from the alternative look the faded one comes next";
    // Called while the faded look shows, and still brings back the base sprite, not the
    // alternative one shown before it.
    wall->SetUseAltSprite(false);
    EXPECT_EQ(renderer->sprite, wall->baseSprite);
}

} // namespace Velmora

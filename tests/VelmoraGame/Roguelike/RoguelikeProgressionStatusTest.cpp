/*
 * Drives the progression of a run over a fixed path, so that each room it should enter is known in
 * advance. The tests fill the floors of the shared FixedPath, call Reset to take them up, and then
 * alternate between asking for options and moving on. Scene names tell which room was entered: the
 * letter is the floor, the digit the option. Logged lines are checked too, as they list the
 * options by their modifiers.
 */
#include "Support/GameTest.h"

#include "Engine/Rendering/Sprite.h"
#include "VelmoraGame/Roguelike/PathGenerators.h"
#include "VelmoraGame/Roguelike/RoguelikeProgressionStatus.h"

namespace Velmora::Game {
namespace {

// The icon may be null, which stands for a modifier without a preview; the debug name shows in the
// log which kind was listed.
struct IconMod : Object, IRoomModifier {
    explicit IconMod(Sprite* icon) : icon(icon) {}
    Sprite* icon;
    Sprite* Icon() const override { return icon; }
    std::string DebugName() const override { return icon ? "with icon" : "without icon"; }
};

// The scene is not a constructor argument, so it is filled in afterwards. The list of modifiers
// starts empty, and tests add to it through the returned pointer.
std::shared_ptr<Room> MakeRoom(std::string scene, std::vector<std::string> tags = {}) {
    RoomPreset preset;
    preset.tags = std::move(tags);
    auto room = std::make_shared<Room>(preset, nullptr, std::vector<std::shared_ptr<IRoomModifier>>{});
    room->scene = std::move(scene);
    return room;
}

struct RoguelikeProgressionStatusTest : GameTest {
    // Declared before progression, whose initialiser uses it; the other order would pass on a
    // pointer not yet constructed. Sharing it lets a test swap the floors later, and the next
    // Reset picks them up.
    std::shared_ptr<FixedPath> fixed = std::make_shared<FixedPath>();
    RoguelikeProgressionStatus progression{{.endingScene = "ending", .pathGenerator = fixed}};

    RoguelikeProgressionStatusTest() {
        fixed->floors = {PathFloor({MakeRoom("a0"), MakeRoom("a1", {"boss", "gold"})}), PathFloor({MakeRoom("b0")}),
                         PathFloor({MakeRoom("c0"), MakeRoom("c1")})};
    }
};

TEST_F(RoguelikeProgressionStatusTest, ARunWalksItsFloorsByTheChosenOptionsThenGoesToTheEnding) {
    EXPECT_THROW(progression.GetRoomOptions(), InvalidOperationError) << "no path before the run is prepared";
    progression.Reset();
    EXPECT_EQ(progression.LastEnteredFloorIndex(), -1);
    EXPECT_EQ(progression.GetRoomOptions().size(), 2u);

    // The choice applies to the next move alone. Floor 0 is left through option 1, and the later
    // floors, with no choice set, use option 0.
    progression.PathOptionSelection = 1;
    EXPECT_EQ(progression.MoveStateToNextRoom(), "a1");
    EXPECT_EQ(progression.Tags(), (std::vector<std::string>{"boss", "gold"}));
    EXPECT_FALSE(progression.PathOptionSelection) << "the choice is used up";
    EXPECT_EQ(progression.MoveStateToNextRoom(), "b0");
    EXPECT_EQ(progression.MoveStateToNextRoom(), "c0") << "without a choice the first option is entered";
    EXPECT_TRUE(progression.GetRoomOptions().empty());
    EXPECT_EQ(Logged("Last Room! No Room Options"), 1);

    EXPECT_EQ(progression.MoveStateToNextRoom(), "ending");
    EXPECT_EQ(progression.ActiveRoom(), nullptr);
    // The last floor has index 2, so entering the ending moves the index to 3.
    EXPECT_EQ(progression.LastEnteredFloorIndex(), 3);
    EXPECT_TRUE(progression.Tags().empty()) << "c0 had no tags, and the ending keeps them";

    progression.Reset();
    EXPECT_EQ(progression.LastEnteredFloorIndex(), -1);
    EXPECT_EQ(progression.MoveStateToNextRoom(), "a0");
    // Compares pointers, not contents: Reset gives out the rooms held by the generator, so a
    // change made to a room is still there in the next run.
    EXPECT_EQ(progression.ActiveRoom(), fixed->floors[0].RoomOptions[0]) << "a fixed path gives the very same rooms";
}

TEST_F(RoguelikeProgressionStatusTest, TheEndingKeepsTheTagsOfTheLastRoomAndARoomWithoutSceneLeadsThere) {
    fixed->floors = {PathFloor({MakeRoom("a0", {"x", "y"})})};
    // Empties the optional scene. The first move enters this room and falls back to the ending
    // scene, the second finds the path finished; both give the same name, and the tags of a0
    // remain.
    fixed->floors[0].RoomOptions[0]->scene.reset();
    progression.Reset();
    EXPECT_EQ(progression.MoveStateToNextRoom(), "ending");
    EXPECT_EQ(progression.MoveStateToNextRoom(), "ending");
    EXPECT_EQ(progression.Tags(), (std::vector<std::string>{"x", "y"}));
    // Set before Reset on purpose: the choice survives it, and index 5 on a floor with one option
    // throws.
    progression.PathOptionSelection = 5;
    progression.Reset();
    EXPECT_THROW(progression.MoveStateToNextRoom(), std::out_of_range) << "a choice past the options";
}

TEST_F(RoguelikeProgressionStatusTest, TheOptionsAreLoggedByTheirFirstModifierAndShowTheFirstIcon) {
    Sprite first;
    Sprite second;
    const auto room = MakeRoom("a0");
    // The first modifier has no icon, so the preview skips it and takes the second. The log, by
    // contrast, uses the first modifier's name whatever its icon.
    room->roomModifiers = {std::make_shared<IconMod>(nullptr), std::make_shared<IconMod>(&second)};
    EXPECT_EQ(room->PreviewSprite(), &second);
    room->previewSpriteOverride = &first;
    EXPECT_EQ(room->PreviewSprite(), &first);
    EXPECT_EQ(MakeRoom("b0")->PreviewSprite(), nullptr);

    fixed->floors = {PathFloor({room, MakeRoom("a1")})};
    progression.Reset();
    progression.GetRoomOptions();
    EXPECT_EQ(Logged("Getting Options for floor 0"), 1);
    // The names are joined by line breaks, so a1, which has no modifiers, leaves an empty line at
    // the end. In the second path that empty line comes first.
    EXPECT_EQ(Logged("Room Options are:\nwithout icon\n"), 1);

    fixed->floors = {PathFloor({MakeRoom("c0"), room})};
    progression.Reset();
    progression.GetRoomOptions();
    EXPECT_EQ(Logged("Room Options are:\n\nwithout icon"), 1) << "an option without modifiers still has its line";
}

TEST_F(RoguelikeProgressionStatusTest, ARoguelikePortalHasNoSceneOfItsOwnToName) {
    const Ref<RoguelikeSceneProvider> provider = Make<RoguelikeSceneProvider>();
    EXPECT_THROW(provider->GetSceneName(), InvalidOperationError) << "the room comes from the transition behaviour";
}

} // namespace
} // namespace Velmora::Game

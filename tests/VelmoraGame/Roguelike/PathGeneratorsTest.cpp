/*
 * Generates roguelike paths from small made-up content and checks the floors, rooms, scenes and
 * modifiers that come out. The fixture writes an options pool and several floor packs over it;
 * Floors strings packs into a sequence, and Generate wraps that sequence in a new generator asset
 * and asks it for a path. Scene choice and shuffling are random, so tests that depend on them
 * repeat the generation and check what must hold for any outcome. One test builds its path
 * generators in code and needs no asset.
 */
#include "RoguelikeSessionTest.h"

#include "Engine/Content/Content.h"
#include "VelmoraGame/Roguelike/PathGenerators.h"
#include "VelmoraGame/Roguelike/RoguelikeProgressionStatus.h"
#include "VelmoraGame/Roguelike/RoomModifiers.h"
#include "VelmoraGame/Roguelike/TableEncounterPreset.h"

#include <map>
#include <set>

namespace Velmora::Game {
namespace {

using RoomType = RoomPreset::RoomType;

// A condition with a fixed answer, so a test can decide whether an entry holds without arranging
// any game state.
struct Holds : Object, Common::IConditionCheck {
    explicit Holds(bool value) : value(value) {}
    bool value;
    bool Perform() const override { return value; }
};

/// Rooms of every kind, floor packs over them, and a generator whose floors the test lists.
struct PathGeneratorsTest : RoguelikeSessionTest {
    PathGeneratorsTest() {
        StartRoguelikeSession();
        AddFile("path-test/preset.json", R"({"type": "TableEncounterPresetAsset", "waves": []})");
        AddFile("path-test/presets.json", R"({"type": "EncounterPresetPool", "items": ["path-test/preset"]})");
        AddFile("path-test/enemies.json", R"({"type": "RoguelikeEnemyTable"})");
        AddFile("path-test/icon-mod.json", R"({"type": "ChestBuilderRoomModAsset"})");
        // This builder gives a BossPreludeRoomMod, which serves purely as a marker. Tests look for
        // its type to see where dynamic and extra mods end up in a room's list.
        AddFile("path-test/fixed.json",
                R"({"type": "FixedInlineRoomModBuilderAsset", "roomMod": {"type": "BossPreludeRoomMod"}})");
        // The options differ in the points the tests compare: combat has a dynamic mod, reward has
        // a fixed mod, a tag and no fight, challenge has its own encounter type, and boss asks for
        // an encounter type that Generate does not supply.
        AddFile("path-test/options.json", R"({"type": "FloorOptionsPoolSet", "rewards": {
            "combat": {"preset": {"roomType": "Combat"}, "roomModsDynamic": ["path-test/fixed"]},
            "challenge": {"preset": {"roomType": "Challenge", "encounterType": "Challenge"}},
            "reward": {"preset": {"roomType": "Reward", "tags": ["gift"]}, "roomModsFixed": ["path-test/icon-mod"]},
            "boss": {"preset": {"roomType": "Boss", "encounterType": "Boss"}}}})");
        Pack("boss", R"([{"options": [{"id": "boss", "weight": 1}]}])");
        // One slot with amount 2, in contrast to the mixed pack, whose three slots give one room
        // each.
        Pack("two-combat", R"([{"amount": 2, "options": [{"id": "combat", "weight": 1}]}])");
        Pack("combat", R"([{"options": [{"id": "combat", "weight": 1}]}])");
        Pack("mixed", R"([{"options": [{"id": "combat", "weight": 1}]}, {"options": [{"id": "reward", "weight": 1}]},
                          {"options": [{"id": "challenge", "weight": 1}]}])");
        // Written out instead of going through Pack, because Pack has no place for extraMods.
        AddFile("path-test/extra.json", R"({"type": "FloorOptionsAsset", "pool": "path-test/options",
            "slots": [{"options": [{"id": "reward", "weight": 1}]}], "extraMods": ["path-test/fixed"]})");
    }
    // The name becomes the file path, so the pack called combat is later found as
    // path-test/combat. The slots are pasted in as they are and must be a valid JSON list.
    void Pack(const std::string& name, const std::string& slots) {
        AddFile("path-test/" + name + ".json",
                R"({"type": "FloorOptionsAsset", "pool": "path-test/options", "slots": )" + slots + "}");
    }
    /// The generator over `floors` (a JSON list of floor sequences).
    std::vector<PathFloor> Generate(const std::string& floors) {
        // The counter gives each call its own asset path, starting with path-test/path-1, so a
        // later call does not meet the asset of an earlier one. The pool has three default scenes,
        // while reward and challenge rooms draw from pools of their own.
        const PathGeneratorAsset* asset = AddAsset<PathGeneratorAsset>("path-test/path-" + std::to_string(++made_), R"(
            {"type": "PathGeneratorAsset", "generator": {"type": "RandomizedRoomPath",
                "regularCombatMusic": "combat-theme",
                "defaultScenePool": ["hall-a", "hall-b", "hall-c"],
                "scenePools": {"reward": {"scenes": ["shrine"]}, "challenge": {"scenes": ["arena-a", "arena-b"]}},
                "EncounterPresets": {"Regular": "path-test/presets", "Challenge": "path-test/presets"},
                "enemies": "path-test/enemies", "allFloors": )" + floors + "}}");
        return asset->GetPath(progression);
    }
    // Makes a single sequence with one preset per pack, in the given order. For combat and mixed
    // the list holds path-test/combat and then path-test/mixed; the comma goes in front of every
    // entry but the first.
    static std::string Floors(const std::vector<std::string>& packs) {
        std::string presets;
        for (const std::string& pack : packs)
            presets += (presets.empty() ? "" : ", ") + (R"({"table": "path-test/)" + pack + R"("})");
        return R"([{"presets": [)" + presets + "]}]";
    }
    template <class T>
    static int Count(const Room& room) {
        // Counts by dynamic_cast, so types derived from T are included. The cast gives null for
        // other modifiers, and the comparison then adds 0.
        int count = 0;
        for (const auto& modifier : room.roomModifiers)
            count += dynamic_cast<T*>(modifier.get()) != nullptr;
        return count;
    }

    RoguelikeProgressionStatus progression{{}};
    int made_ = 0;
};

TEST_F(PathGeneratorsTest, ScenesOfAPoolRepeatOnlyAfterEveryOneWasUsed) {
    // The choice is random, so one good run could be luck; thirty runs make a repeat within a pass
    // likely to show.
    for (int run = 0; run < 30; ++run) {
        const std::vector<PathFloor> path = Generate(Floors({"combat", "combat", "combat", "combat", "combat"}));
        ASSERT_EQ(path.size(), 5u);
        std::vector<std::string> scenes;
        for (const PathFloor& floor : path)
            scenes.push_back(*floor.RoomOptions.at(0)->scene);
        // Three floors use up the three scenes in some order, which is why they are compared as a
        // set. The fourth may equal the third, since a new pass begins between them, and that pair
        // is not checked.
        EXPECT_EQ(std::set<std::string>(scenes.begin(), scenes.begin() + 3),
                  (std::set<std::string>{"hall-a", "hall-b", "hall-c"}));
        EXPECT_NE(scenes[3], scenes[4]) << "floors four and five start a new pass";
    }
}

TEST_F(PathGeneratorsTest, RoomsOfOneFloorShareTheSceneOfTheirPoolButEachFightsItsOwnEncounter) {
    const std::vector<PathFloor> path = Generate(Floors({"two-combat", "mixed"}));
    ASSERT_EQ(path.size(), 2u);
    const std::vector<std::shared_ptr<Room>>& pair = path[0].RoomOptions;
    ASSERT_EQ(pair.size(), 2u) << "one slot of amount 2 gives two rooms of its option";
    EXPECT_EQ(pair[0]->scene, pair[1]->scene);
    for (const auto& room : pair) {
        // The order is fixed: the option's dynamic mod, then the encounter, then the music. The
        // indexes below depend on it.
        ASSERT_EQ(room->roomModifiers.size(), 3u);
        EXPECT_NE(dynamic_cast<BossPreludeRoomMod*>(room->roomModifiers[0].get()), nullptr) << "dynamic mods first";
        EXPECT_NE(dynamic_cast<EncounterSetupRoomMod*>(room->roomModifiers[1].get()), nullptr);
        const auto* music = dynamic_cast<EncounterMusicSetupRoomMod*>(room->roomModifiers[2].get());
        ASSERT_NE(music, nullptr);
        EXPECT_EQ(music->regularCombatEvent, "combat-theme");
    }
    // The pointers are compared, not the contents: the two rooms share a scene but must not share
    // one encounter object.
    EXPECT_NE(pair[0]->roomModifiers[1], pair[1]->roomModifiers[1]);

    const std::vector<std::shared_ptr<Room>>& mixed = path[1].RoomOptions;
    ASSERT_EQ(mixed.size(), 3u);
    EXPECT_EQ(mixed[1]->preset.roomType, RoomType::Reward);
    EXPECT_EQ(mixed[1]->scene, "shrine");
    EXPECT_EQ(Count<EncounterSetupRoomMod>(*mixed[1]), 0) << "a reward room has no fight";
    EXPECT_EQ(Count<ChestBuilderRoomModAsset>(*mixed[1]), 1);
    EXPECT_EQ(mixed[1]->preset.tags, std::vector<std::string>{"gift"});
    // The challenge pool has two scenes and either may be drawn. A scene from the default pool
    // would mean that the room's own pool was passed over.
    EXPECT_TRUE(mixed[2]->scene == "arena-a" || mixed[2]->scene == "arena-b");
    EXPECT_EQ(Count<EncounterSetupRoomMod>(*mixed[2]), 1);
    // The log lists the rooms of one floor by type, so the floor with two combat rooms gives this
    // text once.
    EXPECT_EQ(Logged("Generate Rooms result:\n Combat\nCombat"), 1);
}

TEST_F(PathGeneratorsTest, FloorsAddTheirExtraModsToEveryRoom) {
    const std::vector<PathFloor> path = Generate(Floors({"extra"}));
    ASSERT_EQ(path.at(0).RoomOptions.size(), 1u);
    const Room& room = *path[0].RoomOptions[0];
    EXPECT_EQ(Count<ChestBuilderRoomModAsset>(room), 1);
    EXPECT_EQ(Count<BossPreludeRoomMod>(room), 1);
    // The reward option brings its own fixed mod, and the floor's extra mod must come behind it at
    // the end of the list.
    EXPECT_NE(dynamic_cast<BossPreludeRoomMod*>(room.roomModifiers.back().get()), nullptr) << "after the fixed ones";
}

TEST_F(PathGeneratorsTest, ASequenceWhoseCheckFailsAddsNoFloorAndRandomizedOnesShuffle) {
    const std::vector<PathFloor> path = Generate(R"([
        {"presets": [{"table": "path-test/combat"}]},
        {"presets": [{"table": "path-test/mixed"}], "checks": [{"type": "ChallengeLevelRangeCondition", "min": 3}]},
        {"presets": [{"table": "path-test/extra"}], "checks": [null]},
        {"presets": [{"table": "path-test/two-combat"}], "checks": null}])");
    // The first and last sequences remain. The last floor having two rooms proves that it is the
    // two-combat one and not mixed, which would have three, or extra, which would have one.
    ASSERT_EQ(path.size(), 2u) << "a failing and an empty check slot skip; no checks at all holds";
    EXPECT_EQ(path[1].RoomOptions.size(), 2u);

    // The size of the first floor tells which pack came first: 1 for combat and 3 for mixed. If
    // both orders are equally likely, forty runs miss one of them about once in 2 to the power of
    // 39.
    std::set<std::size_t> firstSizes;
    for (int run = 0; run < 40; ++run)
        firstSizes.insert(
            Generate(
                R"([{"randomized": true, "presets": [{"table": "path-test/combat"}, {"table": "path-test/mixed"}]}])")
                .at(0)
                .RoomOptions.size());
    EXPECT_EQ(firstSizes, (std::set<std::size_t>{1, 3}));
    EXPECT_TRUE(Generate("[]").empty());
}

TEST_F(PathGeneratorsTest, SequencesJoinTheEntriesWhoseConditionsHold) {
    // Builds a path of one floor with one room, whose scene name identifies the entry in the
    // result.
    auto fixed = [](std::string scene) {
        auto generator = std::make_shared<FixedPath>();
        auto room = std::make_shared<Room>();
        room->scene = std::move(scene);
        generator->floors = {PathFloor({room})};
        return generator;
    };
    PathSequencePath sequence;
    // An empty list of checks holds, so a stays, while an entry with no list at all is left out,
    // so b goes. This differs from the floor sequences above, where null checks hold. Of the other
    // two, c fails its check and d passes.
    sequence.entries = {{fixed("a"), ConditionChecks{}},
                        {fixed("b"), std::nullopt},
                        {fixed("c"), ConditionChecks{std::make_shared<Holds>(false)}},
                        {fixed("d"), ConditionChecks{std::make_shared<Holds>(true)}}};
    std::vector<std::string> scenes;
    for (const PathFloor& floor : sequence.GetPath(progression))
        scenes.push_back(*floor.RoomOptions[0]->scene);
    EXPECT_EQ(scenes, (std::vector<std::string>{"a", "d"}));
}

TEST_F(PathGeneratorsTest, AMissingPoolFailsTheGenerationAndTheAssetNamesItself) {
    // The number 1 relies on this being the first Generate call of the test, as the fixture and
    // its counter are new for each test.
    ExpectError("Error occured while generating path from asset path-test/path-1");
    ExpectError("The key is missing");
    // Generate supplies presets for Regular and Challenge, so the lookup for Boss fails. The error
    // is logged with the asset's path and still reaches the caller as an exception.
    EXPECT_THROW(Generate(Floors({"boss"})), MissingKeyError) << "no encounter presets for boss rooms";
}

} // namespace
} // namespace Velmora::Game

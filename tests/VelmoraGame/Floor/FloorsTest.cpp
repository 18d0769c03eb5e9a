/*
 * Lays four trigger areas along the x axis and moves a kinematic walker among them to check floor
 * tracking, timed triggers, particle toggles, lookups by position and footstep sounds. The
 * fixture's constructor spawns the areas, so a test only adds its walker and calls MoveTo, which
 * also runs a frame so that the move is noticed before the checks. Position 100 lies outside every
 * area and stands for the walker's default floor, Sand. Tests that loop destroy their walker and
 * step once more before spawning the next.
 */
#include "Engine/Audio/Audio.h"
#include "Engine/Audio/AudioEventEmitter.h"
#include "Engine/Rendering/ParticleSystem.h"
#include "Support/GameTest.h"
#include "VelmoraGame/Floor/FloorArea.h"
#include "VelmoraGame/Floor/FloorBasedSoundPlayer.h"
#include "VelmoraGame/Floor/FloorPlacedObject.h"
#include "VelmoraGame/Floor/FloorTrigger.h"
#include "VelmoraGame/Floor/FloorUtils.h"

#include <cmath>

namespace Velmora::Game {
namespace {

class FloorsTest : public GameTest {
public:
    /// Grass from x -5 to 5, stone from 3 to 7, wood from 10 to 12 and deep water from 20 to 22.
    FloorsTest() {
        // Position is the centre and the size is the full width, so Stone at 5 with width 4 spans
        // 3 to 7 and shares 3 to 5 with Grass. The tests need that overlap. The name is also used
        // as the floor type, so it has to be a valid one.
        for (const auto& [name, x, width] :
             {std::tuple{"Grass", 0, 10}, {"Stone", 5, 4}, {"Wood", 11, 2}, std::tuple{"WaterDeep", 21, 2}})
            Spawn(fmt::format(R"({{"name": "{0}", "position": [{1}, 0], "components": {{
                "FloorArea": {{"type": "{0}", "depth": 0.5}},
                "BoxCollider2D": {{"isTrigger": true, "size": [{2}, 10]}}}}}})",
                              name, x, width));
    }

    /// Far away until moved.
    Ref<FloorPlacedObject> Walker(const std::string& extra = "", const std::string& children = "[]") {
        // The extra text is pasted right after the last component, so it must begin with a comma;
        // children must be a whole JSON array.
        return Spawn<FloorPlacedObject>(fmt::format(R"({{"name": "Walker", "position": [100, 0], "components": {{
            "FloorPlacedObject": {{"defaultType": "Sand"}}, "Rigidbody2D": {{"bodyType": "Kinematic"}},
            "BoxCollider2D": {{"size": [0.5, 0.5]}}{}}}, "children": {}}})",
                                                    extra, children));
    }
    void MoveTo(const Ref<FloorPlacedObject>& walker, float x) {
        walker->GetObject().SetPosition(Vec2(x, 0));
        Step();
    }
};

TEST_F(FloorsTest, TheNewestAreaWinsAndLeavingItFallsBack) {
    // At 4 the walker is in both Grass and Stone, and Stone was entered last. Going back to 0
    // leaves Stone, and Grass, never left, returns. Going on to 6 leaves Grass while Stone rules,
    // which changes nothing, so the second path has two changes. From 6 to 100 no area is left and
    // the default Sand applies.
    const struct {
        std::vector<float> path;
        FloorType type;
        std::vector<std::string> changes;
    } cases[] = {
        {{0, 4, 0}, FloorType::Grass, {"Sand>Grass", "Grass>Stone", "Stone>Grass"}},
        {{0, 4, 6}, FloorType::Stone, {"Sand>Grass", "Grass>Stone"}},
        {{0, 4, 6, 100}, FloorType::Sand, {"Sand>Grass", "Grass>Stone", "Stone>Sand"}},
    };
    for (const auto& [path, type, changes] : cases) {
        const Ref<FloorPlacedObject> walker = Walker();
        // The walker starts up before the subscription, so the list holds only changes caused by
        // the path.
        Step();
        std::vector<std::string> heard;
        walker->CurrentTypeChanged.Subscribe(&owner, [&](FloorType from, FloorType to) {
            heard.push_back(fmt::format("{}>{}", EnumName(from), EnumName(to)));
        });
        for (const float x : path)
            MoveTo(walker, x);
        EXPECT_EQ(walker->CurrentType(), type);
        EXPECT_EQ(heard, changes);
        // The handler refers to this round's list, so the walker goes while that list still
        // exists.
        walker->GetObject().Destroy();
        Step();
    }
}

TEST_F(FloorsTest, AFloorTriggerFiresOnlyAfterTheRequiredTime) {
    // The trigger needs 0.05 seconds on Wood: 0.03 is too short, 0.06 is enough, and a full second
    // still fires once, not repeatedly.
    for (const auto& [seconds, fires] : {std::pair{0.03, 0}, {0.06, 1}, {1.0, 1}}) {
        const Ref<FloorPlacedObject> walker = Walker(
            "",
            R"([{"name": "OnWood", "components": {"FloorTrigger": {"requiredType": "Wood", "requiredTime": 0.05}}}])");
        int fired = 0;
        walker->GetObject().Find("OnWood")->GetComponent<FloorTrigger>()->trigger.Subscribe(&owner, [&] { ++fired; });
        Step();
        MoveTo(walker, 11);
        Advance(seconds);
        MoveTo(walker, 100);
        // A countdown that kept running after the walker left the wood would show up in this wait.
        Advance(0.2);
        EXPECT_EQ(fired, fires) << seconds;
        walker->GetObject().Destroy();
        Step();
    }
}

TEST_F(FloorsTest, AFloorToggleOnAtWakeGoesOffWhenItsWalkerLeaves) {
    // The particles don't play by themselves, so emission at the start can only come from the
    // toggle, which finds the default Sand.
    const Ref<FloorPlacedObject> walker = Walker("", R"([{"name": "Dust", "components": {
        "ParticleSystem": {"playOnAwake": false}, "ToggleParticleByFloor": {"requiredType": "Sand"}}}])");
    const Ref<ParticleSystem> dust = walker->GetObject().Find("Dust")->GetComponent<ParticleSystem>();
    Step();
    EXPECT_TRUE(dust->IsEmitting());
    MoveTo(walker, 0);
    Step();
    EXPECT_FALSE(dust->IsEmitting());
    // Switching back on is not immediate: nothing is emitted right after the move, but it is 0.1
    // seconds later.
    MoveTo(walker, 100);
    EXPECT_FALSE(dust->IsEmitting());
    Advance(0.1);
    EXPECT_TRUE(dust->IsEmitting());
}

TEST_F(FloorsTest, AStaticObjectTakesTheAreaUnderItAtStart) {
    // The rock has neither a body nor a collider, so its floor has to come from a lookup at its
    // position and not from entering a trigger.
    const Ref<FloorPlacedObject> rock = Spawn<FloorPlacedObject>(R"({"name": "Rock", "position": [11, 0],
        "components": {"FloorPlacedObject": {"mode": "StaticCheck"}}})");
    Step();
    EXPECT_EQ(rock->CurrentType(), FloorType::Wood);
    EXPECT_EQ(rock->Depth(), 0.5f);
}

TEST_F(FloorsTest, WaterQueriesTellWaterAndDepth) {
    Step();
    EXPECT_EQ(FloorUtils::FindFloor(Vec3(11, 0, 0))->Type(), FloorType::Wood);
    EXPECT_FALSE(FloorUtils::FindFloor(Vec3(50, 0, 0)));
    EXPECT_EQ(FloorUtils::TryFindWater(Vec3(21, 0, 0)), std::pair(true, true));
    EXPECT_EQ(FloorUtils::TryFindWater(Vec3(11, 0, 0)), std::pair(false, false));
    // The areas are 10 high around y 0 and end at y 5, so a rectangle at y 20 misses the water
    // although its x matches.
    EXPECT_EQ(FloorUtils::TryFindWater(Rect::FromSize(Vec2(21, 20), Vec2(1, 1)), false), std::pair(false, false));
}

double Loudness() {
    double sum = 0;
    for (const float sample : Audio::LastMixed())
        sum += static_cast<double>(sample) * sample;
    // Without the check an empty mix would give 0 / 0, and comparisons with the resulting NaN
    // fail; as 0 it passes for silence.
    return Audio::LastMixed().empty() ? 0.0 : std::sqrt(sum / static_cast<double>(Audio::LastMixed().size()));
}

TEST_F(FloorsTest, FootstepsSoundByFloorAndFollowTheSoundEffectsVolume) {
    const Ref<FloorPlacedObject> walker =
        Walker(R"(, "FootstepSoundPlayer": {"floorPlacedObject": ".", "grassFootstep": "Grass:AudioEventEmitter",
                   "rockFootstep": "Rock:AudioEventEmitter"})",
               R"([{"name": "Grass", "components": {"AudioEventEmitter": {"event": "event:/Footsteps/Grass"}}},
                   {"name": "Rock", "components": {"AudioEventEmitter": {"event": "event:/Footsteps/Stone"}}}])");
    const auto footsteps = walker->GetObject().GetComponent<FootstepSoundPlayer>();
    const auto grass = walker->GetObject().Find("Grass")->GetComponent<AudioEventEmitter>();
    const auto rock = walker->GetObject().Find("Rock")->GetComponent<AudioEventEmitter>();
    Audio::SetListenerPosition(Vec3(100, 0, 0));
    Step();

    // Sand has no emitter set here, and the grass one is heard for it. At 4 Grass and Stone
    // overlap and the newer Stone decides.
    const struct {
        float x;
        Ref<AudioEventEmitter> heard;
    } cases[] = {{100, grass}, {0, grass}, {4, rock}};
    for (const auto& [x, heard] : cases) {
        MoveTo(walker, x);
        // The listener goes along with the walker, so distance doesn't enter into the result.
        Audio::SetListenerPosition(Vec3(x, 0, 0));
        footsteps->PlayFootstepSound();
        EXPECT_TRUE(heard->IsPlaying()) << x;
        EXPECT_FALSE((heard == grass ? rock : grass)->IsPlaying()) << x;
        // Has to outlast the step just played, since the next case may expect that same emitter to
        // be quiet.
        Advance(0.3);
    }

    footsteps->PlayFootstepSound();
    // Loudness is taken two frames after the step both here and with the bus silenced, so the two
    // figures can be compared.
    Step(2);
    const double full = Loudness();
    EXPECT_GT(full, 0.001);
    Advance(0.3);
    Audio::Bus bus;
    ASSERT_EQ(Audio::GetBus("bus:/SFX", bus), Audio::Result::Ok);
    bus.SetVolume(0);
    footsteps->PlayFootstepSound();
    Step(2);
    EXPECT_LT(Loudness(), full * 0.01);
}

} // namespace
} // namespace Velmora::Game

/*
 * Checks plants that react to dashes and enemy attacks, the wind values published to shaders, the
 * waterline on things standing in deep water, and the toggle for submerged looks. Objects are
 * spawned from JSON and driven by Step and Advance; the results are read back from events,
 * animator triggers, shader globals or active flags. The plant tests share the fixture's plant and
 * heard, so Plant has to run before TriggerSet, which reads the plant stored last.
 */
#include "VelmoraGame/World/Foliage/Foliage.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Animation/AnimatorController.h"
#include "Engine/Rendering/ShaderValues.h"
#include "Support/GameTest.h"
#include "VelmoraGame/Combat/Hitboxes/CombatProbes.h"
#include "VelmoraGame/Combat/Hitboxes/CounterableHitbox.h"
#include "VelmoraGame/World/Foliage/WaterSubmergeBorder.h"
#include "VelmoraGame/World/Foliage/Wind.h"

namespace Velmora::Game {
namespace {

class FoliageTest : public GameTest {
public:
    FoliageTest() {
        // The controller has one state and no transitions, so no state change uses up a trigger
        // and TriggerSet can still see it several steps later.
        AddAsset<AnimatorController>("anims/test-plant", R"({"type": "AnimatorController",
            "parameters": [{"name": "collision", "type": "Trigger"}, {"name": "hit", "type": "Trigger"},
                           {"name": "collect", "type": "Trigger"}, {"name": "slashed", "type": "Trigger"},
                           {"name": "slashHit", "type": "Trigger"}],
            "layers": [{"name": "Base", "states": [{"name": "still"}]}]})");
    }

    /// A plant at the origin that counts its events.
    Ref<Foliage> Plant(const std::string& fields = "") {
        // Each call replaces the stored plant but leaves heard as it is, so a test that makes
        // several plants has to clear the list itself. The text in fields goes after the animator
        // entry and must be empty or start with a comma.
        plant = Spawn<Foliage>(fmt::format(R"({{"name": "Plant", "components": {{
            "Foliage": {{"animator": ".:Animator"{}}}, "Animator": {{"controller": "anims/test-plant"}},
            "BoxCollider2D": {{"isTrigger": true, "size": [1, 1]}}}}}})",
                                           fields));
        // The init-capture gives each handler its own copy of the name, so it doesn't depend on
        // the loop variable. All handlers append to one list, which therefore also records the
        // order of events across kinds.
        for (const auto& [event, name] : {std::pair{&plant->hitEvent, "hit"},
                                          {&plant->lootedEvent, "looted"},
                                          {&plant->slashHitEvent, "slashHit"},
                                          {&plant->slashedEvent, "slashed"}})
            event->Subscribe(owner, [this, name = std::string(name)] { heard.push_back(name); });
        return plant;
    }
    /// A player stand-in far away, with a solid body.
    Ref<ProbeCounterer> Dasher() {
        // At x = 50 the body is far from the plant's 1 by 1 box at the origin, so contact begins
        // only when a test moves it there.
        return Spawn<ProbeCounterer>(R"({"name": "Dasher", "position": [50, 0], "components": {"ProbeCounterer": {},
            "Rigidbody2D": {"bodyType": "Kinematic"}, "CircleCollider2D": {"radius": 0.3}}})");
    }
    /// An enemy attack volume that lands on the plant, then goes away.
    void Strike(int actions = CounterableHitbox::Hit) {
        // The attacker stands at the origin, so the Blade's box covers the plant's box exactly.
        // The actions value decides which kind of hit the volume offers.
        const Ref<SceneObject> attacker = Spawn(fmt::format(R"({{"name": "Attacker", "position": [0, 0],
            "components": {{"ProbeCounterable": {{}}}}, "children": [{{"name": "Blade", "components": {{
            "CounterableHitbox": {{"actions": {}}}, "BoxCollider2D": {{"isTrigger": true, "size": [1, 1]}}}}}}]}})",
                                                            actions));
        // Two steps give the overlap time to be noticed. The step after Destroy lets the attacker
        // go, so that the next Strike arrives as a new contact and counts again.
        Step(2);
        attacker->Destroy();
        Step();
    }
    // Reads the trigger as a bool: true from when it is set until it is reset.
    bool TriggerSet(const std::string& name) const { return plant->GetComponent<Animator>()->GetBool(name); }

    Ref<Foliage> plant;
    std::vector<std::string> heard;
};

TEST_F(FoliageTest, EachDashHitsOnceAndOnlyTheFirstGivesTheLoot) {
    Plant(R"(, "shoveBackOnHit": true)");
    const Ref<ProbeCounterer> dasher = Dasher();
    Step();
    dasher->GetObject().SetPosition(Vec2(0, 0));
    Step(2);
    EXPECT_TRUE(heard.empty()) << "walking through only rustles";
    EXPECT_TRUE(TriggerSet("collision"));

    // The dasher stays inside the plant all the while, so only the counter flag separates one dash
    // from the next. Holding it for three steps must count as a single hit, and the plant gives
    // its loot on the first dash alone: hit, looted, then just hit.
    for (int dash = 0; dash < 2; ++dash) {
        dasher->counter = true;
        Step(3);
        dasher->counter = false;
        Step(2);
    }
    EXPECT_EQ(heard, (std::vector<std::string>{"hit", "looted", "hit"}));
    EXPECT_EQ(dasher->events, (std::vector<std::string>{"shoved", "shoved"}));
    EXPECT_TRUE(TriggerSet("hit"));
    EXPECT_TRUE(TriggerSet("collect"));
    EXPECT_FALSE(TriggerSet("collision")) << "a hit takes back the rustle";

    // Leaving forgets the dasher: a dash far away hits nothing.
    dasher->GetObject().SetPosition(Vec2(50, 0));
    Step(2);
    dasher->counter = true;
    Step(2);
    EXPECT_EQ(heard.size(), 3u);
}

TEST_F(FoliageTest, EnemyHitsCutASlashablePlantDownAtItsSlashHP) {
    const struct {
        bool slashable;
        int actions;
        std::vector<std::string> heard;
    } cases[] = {
        {true, CounterableHitbox::Hit, {"slashHit", "slashHit", "slashed"}},
        {true, CounterableHitbox::TakeCounter, {}},
        {false, CounterableHitbox::Hit, {}},
    };
    for (const auto& [slashable, actions, expected] : cases) {
        // The fixture outlives each case, so events heard from the previous plant would otherwise
        // be compared with this case's list.
        heard.clear();
        Plant(fmt::format(R"(, "canBeSlahed": {}, "slashHP": 3)", slashable));
        Step();
        // One strike more than the 3 slashHP: the first two give slashHit, the third gives
        // slashed, and the fourth must add nothing because the plant is already cut.
        for (int strike = 0; strike < 4; ++strike)
            Strike(actions);
        EXPECT_EQ(heard, expected) << slashable << " " << actions;
        // In this table a list that isn't empty ends in slashed, so it also tells whether the
        // plant should be cut.
        EXPECT_EQ(plant->IsSlashed(), !expected.empty());
        EXPECT_EQ(TriggerSet("slashed"), !expected.empty());
        EXPECT_FALSE(TriggerSet("slashHit"));
        // Plants all spawn at the origin, so the old one has to be gone before the next case
        // strikes there.
        plant->GetObject().Destroy();
        Step();
    }
}

TEST_F(FoliageTest, ACutPlantIgnoresDashesAndBumps) {
    // No slashHP is given, so the test relies on the default being used up by a single Strike.
    Plant(R"(, "canBeSlahed": true)");
    const Ref<ProbeCounterer> dasher = Dasher();
    Step();
    Strike();
    ASSERT_TRUE(plant->IsSlashed());
    plant->GetComponent<Animator>()->ResetTrigger("slashed");
    // The flag is up before the dasher arrives, so this one move tests the bump and the dash
    // together.
    dasher->counter = true;
    dasher->GetObject().SetPosition(Vec2(0, 0));
    Step(3);
    EXPECT_EQ(heard, std::vector<std::string>{"slashed"});
    EXPECT_FALSE(TriggerSet("collision"));
    EXPECT_FALSE(TriggerSet("hit"));
}

TEST(WindPresetTest, LerpMixesEveryFieldAndClampsT) {
    const WindPreset a;
    // Designated initialisers must follow the order in which the members are declared, so
    // reordering WindPreset's fields stops this from compiling.
    const WindPreset b{.scroll = {5, 0},
                       .frequency = {3, 3},
                       .strength = {0, 2},
                       .windStrengthScalar = 3,
                       .noiseFrequency = {0, 0},
                       .noiseStrength = 1.5f,
                       .totalStrength = 0};
    // A t of 2 must give b and a t of -1 must give a, which shows clamping instead of
    // extrapolation.
    for (const auto& [t, expected] : {std::pair{2.0f, b}, {-1.0f, a}, {1.0f, b}}) {
        const WindPreset mixed = WindPreset::Lerp(a, b, t);
        EXPECT_EQ(mixed.scroll, expected.scroll) << t;
        EXPECT_EQ(mixed.noiseStrength, expected.noiseStrength) << t;
        EXPECT_EQ(mixed.totalStrength, expected.totalStrength) << t;
    }
    // The midpoints depend on WindPreset's defaults as well as on b. With a default scroll of (15,
    // 20), for example, halfway to (5, 0) is (10, 10), and a default noiseStrength of 0.5 halfway
    // to 1.5 is 1. Changing a default means changing these numbers.
    const WindPreset half = WindPreset::Lerp(a, b, 0.5f);
    EXPECT_EQ(half.scroll, Vec2(10, 10));
    EXPECT_EQ(half.frequency, Vec2(2, 2));
    EXPECT_EQ(half.strength, Vec2(0.5f, 1.5f));
    EXPECT_EQ(half.windStrengthScalar, 2);
    EXPECT_EQ(half.noiseFrequency, Vec2(10, 10));
    EXPECT_EQ(half.noiseStrength, 1);
    EXPECT_EQ(half.totalStrength, 0.5f);
}

using WindSwitcherTest = GameTest;

TEST_F(WindSwitcherTest, ATriggerBlendsThePublishedWindToItsPreset) {
    // The calm preset sets totalStrength alone, so the other values checked after the first step
    // are the defaults.
    AddAsset<WindPresetAsset>("wind/calm", R"({"type": "WindPresetAsset", "preset": {"totalStrength": 0.2}})");
    AddAsset<WindPresetAsset>("wind/gust", R"({"type": "WindPresetAsset",
        "preset": {"scroll": [25, 40], "totalStrength": 1.2, "noiseStrength": 0.1}})");
    const Ref<WindSwitcher> switcher = Spawn<WindSwitcher>(R"({"name": "Wind", "components": {
        "WindSwitcher": {"startingItem": "wind/calm", "transitionTime": 1},
        "WindPresetTrigger": {"preset": "wind/gust", "windSwitcher": ".:WindSwitcher"}}})");
    Step();
    // Held by reference, so the checks after the blend read the current values and not a snapshot.
    const ShaderValues& globals = ShaderGlobals::Values();
    EXPECT_FLOAT_EQ(globals.GetFloat(WindVarIds::TotalStrength), 0.2f);
    EXPECT_EQ(globals.GetVector(WindVarIds::Scroll), Vec4(15, 20, 0, 0));
    EXPECT_EQ(globals.GetVector(WindVarIds::Frequency), Vec4(1, 1, 0, 0));
    EXPECT_EQ(globals.GetVector(WindVarIds::Strength), Vec4(1, 1, 0, 0));
    EXPECT_EQ(globals.GetVector(WindVarIds::NoiseFrequency), Vec4(20, 20, 0, 0));
    EXPECT_FLOAT_EQ(globals.GetFloat(WindVarIds::StrengthScalar), 1);

    switcher->GetComponent<WindPresetTrigger>()->Fire();
    Advance(0.5);
    // Half of the one-second transition has passed: 0.2 + (1.2 - 0.2) * 0.5 = 0.7, and the
    // scroll's y is halfway from 20 to 40. The tolerances leave room for whole steps.
    EXPECT_NEAR(globals.GetFloat(WindVarIds::TotalStrength), 0.7f, 0.05f);
    EXPECT_NEAR(globals.GetVector(WindVarIds::Scroll).y, 30, 1);
    Advance(0.7);
    EXPECT_FLOAT_EQ(globals.GetFloat(WindVarIds::TotalStrength), 1.2f);
    EXPECT_FLOAT_EQ(globals.GetFloat(WindVarIds::NoiseStrength), 0.1f);
    EXPECT_EQ(globals.GetVector(WindVarIds::Scroll), Vec4(25, 40, 0, 0));
}

class WaterSubmergeBorderTest : public GameTest {
public:
    /// Grass about x = 0, deep water of depth 0.5 about x = 10.
    WaterSubmergeBorderTest() {
        // Both areas are 4 wide, so grass covers x from -2 to 2 and water from 8 to 12. Anything
        // at x = 30 stands on neither.
        for (const auto& [type, x] : {std::pair{"Grass", 0}, {"WaterDeep", 10}})
            Spawn(fmt::format(R"({{"name": "{0}", "position": [{1}, 0], "components": {{
                "FloorArea": {{"type": "{0}", "depth": 0.5}},
                "BoxCollider2D": {{"isTrigger": true, "size": [4, 4]}}}}}})",
                              type, x));
    }
};

TEST_F(WaterSubmergeBorderTest, TheWaterlineShowsInDeepWaterRaisedByItsDepth) {
    const Ref<WaterSubmergeBorder> border = Spawn<WaterSubmergeBorder>(R"({"name": "Wader", "position": [30, 0],
        "components": {"FloorPlacedObject": {}, "Rigidbody2D": {"bodyType": "Kinematic"},
            "BoxCollider2D": {"size": [0.5, 0.5]},
            "WaterSubmergeBorder": {"floorPlacedObject": ".", "borderObject": "Line", "pivotPosRef": "Feet",
                                    "localOffset": [0.25, 0, 0], "dynamicPosition": true}},
        "children": [{"name": "Feet", "position": [0, -0.5]}, {"name": "Line"}]})");
    const Ref<SceneObject> line = border->GetObject().Find("Line");
    Step();
    EXPECT_FALSE(line->ActiveSelf()) << "on no floor at all";

    // One object walks the whole path, so each stop also tests the change from the one before:
    // water, grass, water again, then no floor.
    const struct {
        float x;
        bool shown;
    } path[] = {{10, true}, {0, false}, {10.5f, true}, {30, false}};
    for (const auto& [x, shown] : path) {
        border->GetObject().SetPosition(Vec2(x, 0));
        Step(2);
        EXPECT_EQ(line->ActiveSelf(), shown) << x;
        if (shown) {
            // The wader moves along x only, so y stays the same at both water stops. Quarters and
            // halves are exact in binary, which makes exact comparison possible.
            EXPECT_EQ(line->Position2D(), Vec2(x + 0.25f, 0.5f)) << "one unit above the feet, plus the offset";
        }
    }
}

TEST_F(WaterSubmergeBorderTest, WithoutAFloorObjectTheBorderWarnsAndStaysOff) {
    // The object stands in the deep water, so the missing floorPlacedObject is what keeps the
    // border off. Its line must stay active, just as it was spawned.
    const Ref<WaterSubmergeBorder> border = Spawn<WaterSubmergeBorder>(R"({"name": "Broken", "position": [10, 0],
        "components": {"WaterSubmergeBorder": {"borderObject": "Line", "pivotPosRef": "."}},
        "children": [{"name": "Line"}]})");
    Step(2);
    EXPECT_EQ(Logged("Submerged Border Issue. Broken Object reference"), 1);
    EXPECT_FALSE(border->IsEnabled());
    EXPECT_TRUE(border->GetObject().Find("Line")->ActiveSelf());
}

using SubmergeToggleTest = GameTest;

TEST_F(SubmergeToggleTest, SwitchesItsObjectAndTheActiveSubmergedLooksBelowIt) {
    const Ref<SubmergeToggle> toggle = Spawn<SubmergeToggle>(R"({"name": "Reeds", "components": {"SubmergeToggle": {}},
        "children": [{"name": "Wet", "components": {"SubmergeToggle": {}}},
                     {"name": "Hidden", "active": false, "components": {"SubmergeToggle": {}}},
                     {"name": "Plain"}]})");
    SceneObject& reeds = toggle->GetObject();
    // Three toggles exist, but the one on Hidden is left out; the two counted are the root's own
    // and the one on Wet.
    EXPECT_EQ(toggle->Submerges().size(), 2u);

    toggle->SetState(false);
    EXPECT_FALSE(reeds.ActiveSelf());
    EXPECT_FALSE(reeds.Find("Wet")->ActiveSelf());
    // ActiveSelf reports an object's own flag, so Plain still reads true below a parent that is
    // switched off. Its flag stays put because it has no SubmergeToggle.
    EXPECT_TRUE(reeds.Find("Plain")->ActiveSelf());

    toggle->SetState(true);
    EXPECT_TRUE(reeds.ActiveSelf());
    EXPECT_TRUE(reeds.Find("Wet")->ActiveSelf());
    EXPECT_FALSE(reeds.Find("Hidden")->ActiveSelf()) << "it was not active when the toggle gathered its group";
}

} // namespace
} // namespace Velmora::Game

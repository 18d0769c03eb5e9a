/*
 * Runs animals on small behaviour graphs and checks which state they are in, where they go and
 * when they vanish. The fixture loads a scene with a distant player; a test then builds a graph
 * from JSON, spawns animals on it and advances the game's time. The animals mostly stand around y
 * = 20, out of the player's reach until a test moves the player next to them. Expected times
 * follow from the interval in the graph, the length of the one clip and the distance and speed of
 * a flight.
 */
#include "Common/SceneStructure/MonoScene.h"
#include "Engine/Animation/AnimationClip.h"
#include "Engine/Animation/AnimatorController.h"
#include "Engine/Core/Random.h"
#include "Engine/Rendering/SpriteRenderer.h"
#include "Support/GameTest.h"
#include "VelmoraGame/PlayerLogic/PlayerCharacter.h"
#include "VelmoraGame/World/Wildlife/WildlifeAIGraph.h"

#include <typeinfo>

namespace Velmora::Game {
namespace {

using Animal = WildlifeAnimal;

class WildlifeTest : public GameTest {
public:
    /// A gameplay scene with the player far off to the right.
    WildlifeTest() {
        // The length of 0.25 s is what the loop timings below are worked out from.
        AddAsset<AnimationClip>("anims/test-peck", R"({"type": "AnimationClip", "length": 0.25, "tracks": []})");
        AddAsset<AnimatorController>("anims/test-bird", R"({"type": "AnimatorController",
            "layers": [{"name": "Base", "states": [{"name": "idle"}, {"name": "walk"},
                                                   {"name": "peck", "clip": "anims/test-peck"}]}]})");
        LoadScene(R"([{"name": "Root", "components": {"IngameScene": {}, "SceneStarter": {}}},
                      {"name": "Player", "template": "templates/player", "position": [40, 0]}])");
        // The scene gets one step before the player is looked up in it.
        Step();
        player = Common::GetSceneComponent<PlayerCharacter>();
    }

    /// A graph whose brain has `brain` fields and the given action nodes.
    const WildlifeAIGraph* Graph(const std::string& brain, const std::string& actions) {
        // Each graph gets a path of its own, since one test may build several and they must not
        // share an asset.
        const std::string path = fmt::format("graphs/test-animal-{}", ++graphs);
        // Both arguments are placed after a comma, so each has to hold at least one field or node
        // for the JSON to stay valid.
        return AddAsset<WildlifeAIGraph>(path, fmt::format(R"({{"type": "WildlifeAIGraph", "nodes": {{
            "brain": {{"type": "WildlifeAIBrainNode", "idleAnimation": "idle", {}}}, {}}}}})",
                                                           brain, actions));
    }
    // This hides the base class's Spawn, which is why the call inside names GameTest. The
    // trigger's radius and the checker's offRange are both 1.5, so a player within that distance
    // counts as near.
    Ref<Animal> Spawn(const WildlifeAIGraph* graph, Vec2 at = {0, 0}) {
        return GameTest::Spawn<Animal>(fmt::format(R"({{"name": "Animal", "position": [{}, {}], "components": {{
            "WildlifeAnimal": {{"graph": "{}"}}, "PlayerChecker": {{"offRange": 1.5}},
            "CircleCollider2D": {{"isTrigger": true, "radius": 1.5}}}},
            "children": [{{"name": "Sprite", "components": {{"SpriteRenderer": {{}},
                                                             "Animator": {{"controller": "anims/test-bird"}}}}}}]}})",
                                                   at.x, at.y, graph->ContentPath()));
    }
    // The cast goes by the state's real type, so it also matches classes derived from TState, and
    // it gives false when there is no current state.
    template <class TState>
    static bool In(const Ref<Animal>& animal) {
        return dynamic_cast<TState*>(animal->CurrentState().get()) != nullptr;
    }
    void MovePlayer(Vec2 at) {
        player->GetObject().SetPosition(at);
        Step(2);
    }

    Ref<PlayerCharacter> player;
    int graphs = 0;
};

// A timed action without a time does not end by itself, so an animal in it leaves only when
// something interrupts it.
constexpr auto Forever = R"("endless": {"type": "AnimateActionNode", "id": "peck", "mode": "Time"})";

TEST_F(WildlifeTest, TheFirstIdleActionStartsWithinTheBrainsInterval) {
    const WildlifeAIGraph* graph =
        Graph(R"("idleActionIntervalMin": 1, "idleActionIntervalMax": 4, "idleActions": ["endless.action"])", Forever);
    std::vector<Ref<Animal>> animals;
    for (int i = 0; i < 6; ++i)
        animals.push_back(Spawn(graph, Vec2(static_cast<float>(i) * 5, 20)));
    // -1 marks an animal still in its first idle. One that never leaves it keeps the -1 and fails
    // the lower bound below.
    std::vector<double> left(animals.size(), -1);
    // The loop runs a little past the upper bound of 4.05 s, so a late start is recorded as late
    // and not missed.
    for (double t = 0; t < 4.2; t += FrameSeconds) {
        Step();
        for (std::size_t i = 0; i < animals.size(); ++i)
            if (left[i] < 0 && !In<Animal::IdleState>(animals[i]))
                left[i] = t;
    }
    for (const double t : left) {
        EXPECT_GE(t, 1.0);
        EXPECT_LE(t, 4.05);
    }
    // Six equal times would mean that the animals share one interval and do not draw their own.
    EXPECT_NE(*std::min_element(left.begin(), left.end()), *std::max_element(left.begin(), left.end()));
    EXPECT_TRUE(In<Animal::NodeActionState>(animals[0])) << "a timed action with no end goes on";
}

TEST_F(WildlifeTest, ActionsRunTheirLoopsThenTheirFollowUpsThenIdleAgain) {
    // Equal bounds fix the idle time at 0.5 s, so each change of state has a known moment.
    const WildlifeAIGraph* graph = Graph(R"("idleActionIntervalMin": 0.5, "idleActionIntervalMax": 0.5,
                                            "idleActions": ["peck.action"])",
                                         R"("peck": {"type": "AnimateActionNode", "id": "peck", "loops": 2,
                                                     "lookDirection": "Left", "followup": "rest.action"},
                                            "rest": {"type": "WildlifeGenericCommandNode", "command": "wait.parent"},
                                            "wait": {"type": "WaitNode", "time": 0.3})");
    const Ref<Animal> animal = Spawn(graph, Vec2(0, 20));
    std::vector<std::pair<std::string, double>> seen;
    for (double t = 0; t < 2; t += FrameSeconds) {
        Step();
        // The name of the state's real type is stored only when it differs from the last one, so a
        // run of frames in one state gives one entry with its first time.
        const std::string name = typeid(*animal->CurrentState()).name();
        if (seen.empty() || seen.back().first != name)
            seen.emplace_back(name, t);
    }
    // Within 2 s come idle at 0, peck at 0.5, the waiting command at 1.0, idle at 1.3 and the next
    // peck at about 1.8, which would end only after the loop.
    ASSERT_EQ(seen.size(), 5u);
    EXPECT_TRUE(animal->GetSpriteRenderer()->flipX);
    EXPECT_NEAR(seen[1].second, 0.5, 0.05) << "peck";
    EXPECT_NEAR(seen[2].second, 1.0, 0.05) << "two loops of a 0.25 s clip";
    EXPECT_NEAR(seen[3].second, 1.3, 0.05) << "the command's wait";
    EXPECT_EQ(seen[3].first, seen[0].first) << "idle again";
}

TEST_F(WildlifeTest, ARoamCloseToStartSwingsAcrossTheStartPoint) {
    const WildlifeAIGraph* graph = Graph(R"("idleActionIntervalMin": 0.5, "idleActionIntervalMax": 0.5,
        "defaultMovement": {"speed": 50}, "idleActions": ["roam.action"])",
                                         R"("roam": {"type": "RoamMovementNode", "mode": "CloseToStart"})");
    for (int i = 0; i < 5; ++i) {
        const Vec2 start(static_cast<float>(i) * 10, 20);
        const Ref<Animal> animal = Spawn(graph, start);
        // The animal has to start at its spawn point before it is moved, so that the start it
        // remembers is not the shifted place.
        Step();
        animal->GetObject().SetPosition(start + Vec2(3, 0));
        // The idle ends at 0.5 s, and the longest way, from 3 right of the start to 4 left of it,
        // takes 7 / 50 = 0.14 s. At 0.75 s the roam is over and the next, due half a second after
        // it, has not begun.
        Advance(0.75);
        ASSERT_TRUE(In<Animal::IdleState>(animal)) << "after one roam";
        const Vec2 reached = animal->Position2D();
        // The goal lies in a circle of radius 2 around the point 2 left of the start, opposite the
        // side it came from; the extra 0.01 is for rounding.
        EXPECT_LE(glm::distance(reached, start + Vec2(-2, 0)), 2.01f) << i;
        EXPECT_TRUE(animal->GetSpriteRenderer()->flipX) << "it headed left";
    }
}

TEST_F(WildlifeTest, AFoundPlayerScaresTheAnimalAwayFromIt) {
    // The speed is the length of the flight vector, the root of 2 * 2 + 0.5 * 0.5, so the whole
    // flight takes one second.
    const WildlifeAIGraph* graph = Graph(R"("idleActionIntervalMin": 0.1, "idleActionIntervalMax": 0.1,
        "idleActions": ["endless.action"], "runawaySetup": {"enabled": true, "distance": 2, "yOffset": 0.5,
                                                           "speed": 2.0615528})",
                                         Forever);
    // The flight goes 2 units away from the player along the axis it came from and 0.5 along the
    // other. The sprite is mirrored whenever the flight's x is negative, also when the flight is
    // mainly vertical.
    const struct {
        Vec2 player;
        Vec2 flight;
        bool mirrored;
    } cases[] = {
        {{1, 0}, {-2, 0.5f}, true},
        {{-1, 0}, {2, 0.5f}, false},
        {{0, -1}, {-0.5f, 2}, true},
        {{0, 1}, {0.5f, -2}, false},
    };
    for (const auto& [offset, flight, mirrored] : cases) {
        const Vec2 start(0, 20);
        const Ref<Animal> animal = Spawn(graph, start);
        Advance(0.3);
        // The animal must be busy with the endless action first, which shows that fright
        // interrupts an action and not just idling.
        ASSERT_TRUE(In<Animal::NodeActionState>(animal));
        MovePlayer(start + offset);
        EXPECT_TRUE(In<Animal::RunAwayState>(animal));
        EXPECT_EQ(animal->GetSpriteRenderer()->flipX, mirrored) << offset.x << "," << offset.y;
        Advance(0.5);
        // Half a second is half the flight; the tolerance covers the steps already taken inside
        // MovePlayer.
        EXPECT_LE(glm::distance(animal->Position2D(), start + flight * 0.5f), 0.1f) << offset.x << "," << offset.y;
        // The player leaves in mid-flight, which must not stop it, and the spot is free for the
        // next case.
        MovePlayer({40, 0});
        Advance(0.6);
        EXPECT_FALSE(animal) << "gone after its flight";
    }
}

TEST_F(WildlifeTest, AnAnimalThatCannotRunAwayIgnoresThePlayer) {
    const Ref<Animal> animal = Spawn(Graph(R"("idleActions": ["endless.action"])", Forever), Vec2(0, 20));
    Step();
    // Half a unit is well inside the trigger, but this graph has no runawaySetup, so the animal
    // must stay.
    MovePlayer({0.5f, 20});
    Advance(1);
    EXPECT_TRUE(animal);
    EXPECT_FALSE(In<Animal::RunAwayState>(animal));
}

TEST_F(WildlifeTest, AShortFlightWarnsAndStillFadesOutByItsEnd) {
    // The flight lasts 3 / speed: 1 s, 0.3 s and 0.2 s. The fade takes 0.5 s or the whole flight
    // if that is shorter, and being shorter brings the warning.
    const struct {
        float speed;
        bool warned;
        std::string fade;
        bool veryFast;
    } cases[] = {
        {3, false, "Fade Time: 0.5", false},
        {10, true, "Fade Time: 0.3", false},
        {15, true, "Fade Time: 0.2", true},
    };
    for (const auto& [speed, warned, fade, veryFast] : cases) {
        const std::string warning = "Issue in Wildlife Disappear behaviour. It might fade in an odd way";
        // The log keeps the lines of earlier cases, so the counts are taken before the flight and
        // compared as differences.
        const int warnings = Logged(warning);
        const int fades = Logged(fade);
        const int fastFades = Logged("Very fast fade");
        const Ref<Animal> animal = Spawn(Graph(fmt::format(R"("idleActions": ["endless.action"],
            "runawaySetup": {{"enabled": true, "distance": 3, "speed": {}}})",
                                                           speed),
                                               Forever),
                                         Vec2(0, 20));
        Step();
        // The player is moved with a single step here, not through MovePlayer, to keep the moment
        // the flight begins closer to the clock used below.
        player->GetObject().SetPosition(Vec2(1, 20));
        Step();
        const double flight = 3.0 / speed;
        // This stops halfway through the fade, which ends with the flight: 1 - 0.25 = 0.75 s for
        // the slowest case and 0.3 - 0.15 = 0.15 s for the next.
        Advance(flight - std::min(flight, 0.5) / 2);
        // Eased out: a quarter of the alpha is left halfway through the fade.
        EXPECT_NEAR(animal->GetSpriteRenderer()->color.a, 0.25f, 0.12f) << speed << ": halfway through its fade";
        EXPECT_EQ(Logged(warning) - warnings, warned ? 1 : 0) << speed;
        EXPECT_EQ(Logged(fade) - fades, 1) << speed;
        EXPECT_EQ(Logged("Very fast fade") - fastFades, veryFast ? 1 : 0) << speed;
        MovePlayer({40, 0});
        Advance(0.6);
        EXPECT_FALSE(animal);
    }
}

TEST_F(WildlifeTest, AnimalsLeaveTheEnginesChanceAlone) {
    // An interval with a width and two actions to pick from make the animals draw random numbers.
    const WildlifeAIGraph* graph = Graph(R"("idleActionIntervalMin": 0.1, "idleActionIntervalMax": 0.3,
        "defaultMovement": {"speed": 20}, "idleActions": ["roam.action", "peck.action"])",
                                         R"("roam": {"type": "RoamMovementNode"},
                                            "peck": {"type": "AnimateActionNode", "id": "peck"})");
    // This copies the generator with its state, before any animal exists.
    const RandomSource before = Random::Source();
    for (int i = 0; i < 4; ++i)
        Spawn(graph, Vec2(static_cast<float>(i) * 5, 20));
    Advance(3);
    RandomSource untouched = before;
    // The next numbers agree only if nothing has drawn from the engine's source in those three
    // seconds.
    EXPECT_EQ(Random::Source().NextBits(), untouched.NextBits());
}

// FadeTiming is called without an animal or a scene. In each row the start and the fade add up to
// the flight; the fade is at most 0.5 s, and a flight of that length or less fades from its
// beginning.
TEST(WildlifeFadeTest, TheFadeEndsWithTheFlight) {
    for (const auto& [flight, start, fade] :
         {std::tuple{1.0f, 0.5f, 0.5f}, {0.5f, 0.0f, 0.5f}, {0.3f, 0.0f, 0.3f}, {0.0f, 0.0f, 0.0f}}) {
        const auto [fadeStart, fadeTime] = WildlifeAnimal::RunAwayState::FadeTiming(flight);
        EXPECT_FLOAT_EQ(fadeStart, start) << flight;
        EXPECT_FLOAT_EQ(fadeTime, fade) << flight;
    }
}

TEST_F(WildlifeTest, OutOfRangeAuthoredValuesAreErrors) {
    const WildlifeAIGraph* graph = Graph(R"("idleActionIntervalMin": 0.1, "idleActionIntervalMax": 0.1,
                                            "idleActions": ["look.action"])",
                                         R"("look": {"type": "AnimateActionNode", "mode": "Time"})");
    auto* look = dynamic_cast<AnimateActionNode*>(graph->FindNode("look"));
    // The value is written into the finished node, so it bypasses the reading of the JSON and
    // reaches the animal as it is.
    look->lookDirection = static_cast<LookDirection>(7);
    Spawn(graph, Vec2(0, 20));
    // The error has to be announced before the time passes in which the action starts, about 0.1 s
    // in.
    ExpectError("direction");
    Advance(0.3);
}

} // namespace
} // namespace Velmora::Game

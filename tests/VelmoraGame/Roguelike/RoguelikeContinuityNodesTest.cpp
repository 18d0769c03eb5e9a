/*
 * Tests how the roguelike state reaches scene content through continuity graphs and scene
 * behaviours. The tier check can't be read directly, so the fixture builds a small scene in which
 * a passing check hides a sprite, and the tests read that sprite. The other test fires the
 * behaviours that hand an encounter to a blackboard and a room to a modifier.
 */
#include "RoguelikeSessionTest.h"

#include "Common/Blackboards/BlackboardComponent.h"
#include "Engine/Rendering/SpriteRenderer.h"
#include "VelmoraGame/Encounters/Encounter.h"
#include "VelmoraGame/IngameScene.h"
#include "VelmoraGame/Roguelike/RoomModifiers.h"

#include <fmt/format.h>

namespace Velmora::Game {
namespace {

struct RoguelikeContinuityNodesTest : RoguelikeSessionTest {
    RoguelikeContinuityNodesTest() { StartRoguelikeSession(); }

    /// A hub whose one corruption layer the graph hides when its check holds.
    bool LayerHiddenBy(const std::string& mode, const std::string& comparison, int value) {
        // The doubled braces are literal JSON braces for fmt; the three single pairs take mode,
        // comparison and value in that order. From the start node the graph enters the check. If
        // it holds, its continue action runs the calm node, whose corruption value 0 switches the
        // Layer sprite off; if it fails, the sprite stays enabled.
        LoadScene(fmt::format(R"([
            {{"name": "Switcher", "components": {{"RoguelikeCorruptionSwitcher": {{"entries": [
                {{"sprites": ["../Layer"], "musicLayers": 0}}, {{"sprites": [], "musicLayers": 1}}]}}}}}},
            {{"name": "Layer", "components": {{"SpriteRenderer": {{}}}}}},
            {{"name": "Continuity", "components": {{"VelmoraQuestContext": {{}}, "DialogueContinuityDirector": {{
                "mode": "StartOnly", "graph": {{"nodes": {{
                    "start": {{"type": "DialogueContinuityStartNode", "position": [0, 0], "firstNode": "check"}},
                    "check": {{"type": "RoguelikeChallengeCheckNode", "position": [200, 0], "mode": "{}",
                               "comparison": "{}", "value": {}, "continueActions": ["calm"], "nextNode": "never"}},
                    "never": {{"type": "DialogueContinuityStepNode", "position": [400, 0], "dialogueNodeId": "never_seen"}},
                    "calm": {{"type": "CorruptionContinuityNode", "position": [200, 100], "corruptionValue": 0}}
                }}}}}}}}}}])",
                              mode, comparison, value));
        // The graph runs during these steps, so the sprite is read after them.
        Step(2);
        return !Scenes::Find("Layer")->GetComponent<SpriteRenderer>()->IsEnabled();
    }
};

TEST_F(RoguelikeContinuityNodesTest, ATierCheckComparesTheChosenLevelOnTheLeft) {
    // The active tier and the record differ, so a check that read the wrong one of the two would
    // show up in the Equal case: 1 against 2.
    Challenges().LoadSaveData({.activeTier = 1, .maxDefeatedTier = 2});
    const struct {
        const char* mode;
        const char* comparison;
        int value;
        bool holds;
    } cases[] = {
        {"MaxDefeatedChallenge", "GreaterThenOrEq", 0, true}, {"MaxDefeatedChallenge", "GreaterThenOrEq", 3, false},
        {"MaxDefeatedChallenge", "LessThen", 3, true},        {"ActiveChallenge", "Equal", 1, true},
        {"ActiveChallenge", "GreaterThen", 1, false},         {"ActiveChallenge", "LessThenOrEq", 0, false},
    };
    // The stored value is the right operand. For the record 2, GreaterThenOrEq 3 asks 2 >= 3 and
    // fails; with the operands swapped it would pass. Each call loads its own scene.
    for (const auto& test : cases)
        EXPECT_EQ(LayerHiddenBy(test.mode, test.comparison, test.value), test.holds)
            << test.mode << " " << test.comparison << " " << test.value;
}

TEST_F(RoguelikeContinuityNodesTest, ACheckBeforeAnyVictoryFailsAtZero) {
    // No save is loaded here, so the record is still at its starting value, and -2 >= 0 is false.
    // The Equal check then proves that the node reads -2 and does not merely fail.
    EXPECT_FALSE(LayerHiddenBy("MaxDefeatedChallenge", "GreaterThenOrEq", 0)) << "nothing won is -2";
    EXPECT_TRUE(LayerHiddenBy("MaxDefeatedChallenge", "Equal", -2));
}

/// Records the scene it set up.
struct RecordingModifier : Object, IRoomModifier {
    // Stays null until SetupRoom is called, so a behaviour that never reached the modifier fails
    // the comparison. The pointer does not own the scene.
    IngameScene* scene = nullptr;
    void SetupRoom(IngameScene& room) override { scene = &room; }
};

TEST_F(RoguelikeContinuityNodesTest, SceneBehavioursReachTheRoomAndItsEncounter) {
    LoadScene(R"([{"name": "Root", "components": {"IngameScene": {}, "SceneStarter": {}}},
        {"name": "Fight", "components": {"Encounter": {"awaitOverride": true, "skipEndingAnimation": true, "waves": []}, "GuidObject": {"objID": "f"}}},
        {"name": "Giver", "components": {"BlackboardComponent": {
            "behavours": [{"type": "RoguelikeBlackboardSetupBehaviour", "encounter": "../Fight"}]}}}])");
    const Ref<Common::BlackboardComponent> board = Scenes::Find("Giver")->GetComponent<Common::BlackboardComponent>();
    // The key is filled as part of loading, with no Step in between. The path ../Fight is resolved
    // from Giver and yields the scene object, not its Encounter component.
    EXPECT_EQ(board->Get<Ref<SceneObject>>(RoguelikeBlackboardSetupBehaviour::EncounterKey), Scenes::Find("Fight"));

    // The test keeps its own shared pointer so that it can read the recorded scene after the
    // behaviour has fired.
    auto modifier = std::make_shared<RecordingModifier>();
    AddRoomModifierBehaviour behaviour(modifier);
    const Ref<IngameScene> scene = Scenes::FindFirst<IngameScene>();
    behaviour.Fire(*scene);
    EXPECT_EQ(modifier->scene, scene.Get());
    // Built without a modifier, the behaviour throws when fired instead of quietly doing nothing.
    AddRoomModifierBehaviour empty;
    EXPECT_THROW(empty.Fire(*scene), MissingObjectError);
}

} // namespace
} // namespace Velmora::Game

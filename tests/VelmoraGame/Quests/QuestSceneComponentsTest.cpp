/*
 * Places quest-driven components in a scene and checks that they follow the quest's progress. The
 * component finds its quest through an asset path in its JSON and the session through the
 * VelmoraQuestContext on the same object, so the quest is made before the object is spawned.
 * Changes of a running quest are checked with no frame in between, while the state at the start is
 * read after a Step where the component needs one.
 */
#include "Common/Quests/QuestSceneComponents.h"
#include "Engine/Core/SceneObject.h"
#include "VelmoraGame/Quests/QuestSessionFixture.h"

namespace Velmora {

using namespace Common;

using QuestSceneComponentsTest = QuestSessionTest;

TEST_F(QuestSceneComponentsTest, AStepRangeShowsItsObjectsFromTheStartStepUntilTheEndStepCompletes) {
    const QuestAsset* quest = MakeQuest("range", 4);
    const Ref<SceneObject> holder = Spawn(R"({"name": "Holder", "components": {
        "VelmoraQuestContext": {},
        "ToggleObjectsByQuest": {"mode": "QuestStepRange", "start": "quests/range#s1", "end": "quests/range#s2",
                                 "toggleTarget": "Children"}},
        "children": [{"name": "Sign"}, {"name": "Lamp"}]})");
    Step();
    // The two children must agree before one of them stands for both, so a toggle that reached
    // just the first child would fail here.
    const auto shown = [&] {
        const std::vector<Ref<SceneObject>> children = holder->Children();
        EXPECT_EQ(children[0]->ActiveSelf(), children[1]->ActiveSelf());
        return children[0]->ActiveSelf();
    };
    EXPECT_FALSE(shown());
    Quests().OnQuestTriggered(*quest);
    EXPECT_FALSE(shown());
    // The values are read after finishing s0, s1, s2 and s3 in turn. Finishing s0 starts s1 and
    // shows the objects, they stay for s2, and finishing s2 hides them; the end step itself
    // belongs to the range.
    const bool expected[] = {true, true, false, false};
    for (const bool on : expected) {
        FinishCurrentStep(*quest);
        EXPECT_EQ(shown(), on) << Quests().GetQuestStepIndex(*quest);
    }
    EXPECT_TRUE(Quests().IsQuestComplete(*quest));
}

TEST_F(QuestSceneComponentsTest, AToggleOfAQuestCompletedBeforeTheSceneStartsInItsOnState) {
    const QuestAsset* quest = MakeQuest("done", 1);
    Quests().OnQuestTriggered(*quest);
    // The quest is over before a gate exists, so the gate cannot learn of it from an event and has
    // to ask for the state when it starts.
    FinishCurrentStep(*quest);
    for (const bool invert : {false, true}) {
        const Ref<SceneObject> gate = Spawn(fmt::format(R"({{"name": "Gate", "components": {{
            "VelmoraQuestContext": {{}},
            "ToggleObjectsByQuest": {{"mode": "QuestComplete", "targetQuest": "quests/done", "invert": {}}}}}}})",
                                                        invert));
        Step();
        EXPECT_EQ(gate->ActiveSelf(), !invert);
        // Triggering a completed quest again must not turn the gate over, with or without invert.
        Quests().OnQuestTriggered(*quest);
        Step();
        EXPECT_EQ(gate->ActiveSelf(), !invert);
    }
}

TEST_F(QuestSceneComponentsTest, APositionFollowsTheQuestAndComesBack) {
    const QuestAsset* quest = MakeQuest("move", 1);
    // The target is given relative to the cart, so ../Spot is its sibling at (5, 2). The cart
    // begins at (1, 1), which the component must remember in order to return there.
    const Ref<SceneObject> root = Spawn(R"({"name": "Root", "children": [
        {"name": "Spot", "position": [5, 2]},
        {"name": "Cart", "position": [1, 1], "components": {
            "VelmoraQuestContext": {},
            "AlterPositionByQuest": {"mode": "QuestActive", "targetQuest": "quests/move",
                                     "targetPositionRef": "../Spot", "triggerOnAwake": true}}}]})");
    const Ref<SceneObject> cart = root->Children()[1];
    EXPECT_EQ(Vec2(cart->Position()), Vec2(1, 1));
    Quests().OnQuestTriggered(*quest);
    EXPECT_EQ(Vec2(cart->Position()), Vec2(5, 2));
    FinishCurrentStep(*quest);
    EXPECT_EQ(Vec2(cart->Position()), Vec2(1, 1));
}

TEST_F(QuestSceneComponentsTest, AQuestTriggerStartsItsQuest) {
    const QuestAsset* quest = MakeQuest("start", 1);
    Spawn(R"({"name": "Sign", "components": {"QuestTrigger": {"quest": "quests/start", "fireOnStart": true}}})");
    // Spawning alone does not start the quest; fireOnStart takes effect in the first frame.
    EXPECT_FALSE(Quests().IsQuestActive(*quest));
    Step();
    EXPECT_TRUE(Quests().IsQuestActive(*quest));
}

TEST_F(QuestSceneComponentsTest, AToggleWithoutAQuestContextReportsIt) {
    MakeQuest("lost", 1);
    // The error is announced before the spawn, so it is expected whether it is logged on creation
    // or in the first frame.
    ExpectError("ToggleObjectsByQuest needs a QuestContextBase on its object");
    Spawn(R"({"name": "Lost", "components": {"ToggleObjectsByQuest": {"targetQuest": "quests/lost"}}})");
    Step();
}

} // namespace Velmora

/*
 * Checks the debug label components and two small debug helpers, a trigger and a blinking
 * gradient. Most tests spawn a component from JSON, change the value it watches and read back the
 * text, colour or activity of its Text. The enemy labels need a whole room with a player and an
 * enemy, and the trigger test sets the latest scene transition before it spawns. Labels for
 * positions and integers are read after a Step, while the text size label is read straight after
 * its variable changes.
 */
#include "Support/GameTest.h"

#include "Common/Blackboards/BlackboardVariables.h"
#include "Common/SceneStructure/MonoSceneManager.h"
#include "Engine/Core/Scenes.h"
#include "Engine/Rendering/ParticleSystem.h"
#include "Engine/Text/Text.h"
#include "VelmoraGame/Debug/DebugLabels.h"
#include "VelmoraGame/EnemyLogic/Enemy.h"
#include "VelmoraGame/EnemyLogic/EnemyConfig.h"
#include "VelmoraGame/EnemyLogic/EnemyImpl.h"
#include "VelmoraGame/EnemyLogic/EnemyKindScene.h"

#include <fmt/format.h>

namespace Velmora::Game {

namespace {

using DebugLabelsTest = GameTest;

TEST_F(DebugLabelsTest, PositionLabelsShowCoordinatesAndMarkDepthsOffTheGrid) {
    // Depths are written with two decimals and without a leading zero, so 0.25 reads .25 and -0.3
    // reads -.30. The white cases are all multiples of 0.05, while 0.27 and -0.02 fall between
    // such steps and turn red.
    const struct {
        float z;
        const char* text;
        bool white;
    } cases[] = {{0.25f, ".25", true}, {0.27f, ".27", false}, {-0.3f, "-.30", true},
                 {1.5f, "1.50", true}, {0.0f, ".00", true},   {-0.02f, "-.02", false}};
    for (const auto& c : cases) {
        EXPECT_EQ(PositionLabel::FormatCoordinate(c.z), c.text) << c.z;
        EXPECT_EQ(PositionLabel::DepthColor(c.z), c.white ? Color::White() : Color(1, 0, 0, 1)) << c.z;
    }

    // The depth of 0.27 is off the grid on purpose: in xyPosition mode it must not affect the
    // green label, and in zPosition mode it must turn the same label red.
    const Ref<PositionLabel> label = Spawn<PositionLabel>(R"({"name": "Marker", "position": [1.25, -2, 0.27],
        "components": {"Text": {"color": "#00FF00"}, "PositionLabel": {"text": ":Text", "mode": "xyPosition"}}})");
    Step(2);
    EXPECT_EQ(label->text->GetText(), "1.25, -2.00");
    EXPECT_EQ(label->text->color, Color(0, 1, 0, 1)) << "the label keeps its colour";
    // The mode is changed on the live label and takes effect at the next Step, without a respawn.
    label->mode = PositionLabel::Mode::zPosition;
    Step();
    EXPECT_EQ(label->text->GetText(), ".27");
    EXPECT_EQ(label->text->color, Color(1, 0, 0, 1));
}

TEST_F(DebugLabelsTest, AnIntegerLabelFollowsItsVariable) {
    const auto* coins =
        AddAsset<Common::IntegerVariable>("test/coins", R"({"type": "IntegerVariable", "_id": "c", "scope": "Game"})");
    const Ref<IntegerVariableLabel> label = Spawn<IntegerVariableLabel>(
        R"({"components": {"Text": {}, "IntegerVariableLabel": {"text": ":Text", "targetOverride": "test/coins"}}})");
    Step();
    // Nothing has set the variable yet, so the label shows its starting value of 0.
    EXPECT_EQ(label->text->GetText(), "0");
    coins->SetValue(-12);
    Step();
    EXPECT_EQ(label->text->GetText(), "-12");
}

TEST_F(DebugLabelsTest, TheTextSizeLabelShowsTheAdjustedSizeOnlyWhileThereIsAnAdjustment) {
    const auto* bump =
        AddAsset<Common::FloatVariable>("test/bump", R"({"type": "FloatVariable", "_id": "b", "scope": "Game"})");
    const Ref<TextSizeBumpText> label = Spawn<TextSizeBumpText>(R"({"components": {"TextSizeBumpText": {
        "text": "Label:Text", "bumpVar": "test/bump"}}, "children": [{"name": "Label", "components": {"Text": {}}}]})");
    Step();
    const Text& text = *label->text;
    // With no adjustment set, the whole label object is inactive, not merely empty.
    EXPECT_FALSE(text.GetObject().ActiveSelf());
    // The shown size is the adjusted one: +2 gives 13 and -1 gives 10, both from a base of 11. An
    // adjustment as small as 0.05 counts as none and hides the label.
    const struct {
        float value;
        const char* shown;
        bool active;
    } cases[] = {{2, "Text Size 13 (+2)", true}, {-1, "Text Size 10 (-1)", true}, {0.05f, "", false}};
    for (const auto& c : cases) {
        // No Step follows, so the label has to react to the change of the variable itself. Going
        // from 2 to -1 to 0.05 also checks that a visible label is hidden again.
        bump->SetValue(c.value);
        EXPECT_EQ(text.GetObject().ActiveSelf(), c.active) << c.value;
        // A hidden label's text is not checked, as it has no meaning while the object is inactive.
        if (c.active) {
            EXPECT_EQ(text.GetText(), c.shown);
        }
    }
}

TEST_F(DebugLabelsTest, AnEnemyWithoutAStanceShowsDashesAndItsKiCriticalInGrey) {
    EnemyKindScene::AddPlayerTuning(*this);
    AddAsset<EnemyConfig>("test/config", R"({"type": "EnemyConfig"})");
    std::string labels;
    // Builds one label object per kind of information and names it after that kind, so the checks
    // can find it by name. The argument fills both the name and the info field, and doubled braces
    // come out as single ones in the JSON.
    for (const char* info : {"ActionStyle", "MovementStyle", "KiCritical"})
        labels += fmt::format(R"(, {{"name": "{0}", "components": {{"Text": {{}}, "EnemyDebugLabel": {{"text": ":Text",
            "info": "{0}", "targetOverride": "../Foe"}}}}}})",
                              info);
    LoadScene("[" + EnemyKindScene::RoomWithPlayer({0, 0}) + R"(, {"name": "Foe", "position": [4, 0],
        "template": "templates/enemies/swordsman", "components": {"Enemy": {"Configs": "test/config"}}})" +
              labels + "]");
    EnemyKindScene::StartSession();
    const Ref<Enemy> enemy = Scenes::Find("Foe")->GetComponent<Enemy>();
    Step(2);
    // Makes sure the enemy really has no stance, since the dashes below are the fallback for that
    // case.
    ASSERT_FALSE(enemy->Impl().CurrentStance()) << "a configuration without a stance";
    EXPECT_EQ(Scenes::Find("ActionStyle")->GetComponent<Text>()->GetText(), "-");
    EXPECT_EQ(Scenes::Find("MovementStyle")->GetComponent<Text>()->GetText(), "-");
    const Ref<Text> ki = Scenes::Find("KiCritical")->GetComponent<Text>();
    // The critical label does not fall back to a dash: it reads Off, in grey.
    EXPECT_EQ(ki->GetText(), "Off");
    EXPECT_EQ(ki->color, Color(0.5f, 0.5f, 0.5f, 1));
}

TEST_F(DebugLabelsTest, TheEngineTriggerFiresForAScenePlayedDirectlyOrSkippedToAndNotAfterAPortal) {
    EnemyKindScene::StartSession();
    using Common::SceneTransitionMode;
    // A new trigger is spawned for each mode, after the mode is set, so that it starts under that
    // transition.
    for (const auto& [mode, fires] : {std::pair{SceneTransitionMode::None, true},
                                      {SceneTransitionMode::Skip, true},
                                      {SceneTransitionMode::Portal, false},
                                      {SceneTransitionMode::Respawn, false}}) {
        Common::MonoSceneManager::Instance()->LatestSceneTransition = mode;
        const Ref<TestFromEngineTrigger> trigger = Spawn<TestFromEngineTrigger>(R"({"components": {
            "TestFromEngineTrigger": {}}})");
        int raised = 0;
        // Subscribed before the first Step, because the trigger raises its event during that frame
        // and a later subscriber would miss it.
        trigger->Triggers.Subscribe(owner, [&] { ++raised; });
        Step();
        EXPECT_EQ(raised, fires ? 1 : 0) << static_cast<int>(mode);
    }
}

TEST_F(DebugLabelsTest, TheBlinkGradientIsRebuiltWhenItsFieldsChange) {
    const Ref<GradientDebugTest> blink = Spawn<GradientDebugTest>(R"({"components": {"ParticleSystem": {},
        "GradientDebugTest": {"c1": "#FFFFFF", "c2": "#FF0000", "t": 0.5, "blink": true}}})");
    // Rebuild is called directly, so the gradient is checked without waiting for a frame.
    blink->Rebuild();
    const Gradient& gradient = blink->GetComponent<ParticleSystem>()->colorOverLifetime;
    // A stepped gradient does not blend its colours, which is why the checks can expect pure white
    // and pure red.
    EXPECT_TRUE(gradient.stepped);
    // With t at 0.5, the sample at 0.25 lies before the blink, 0.53 just inside it and 0.9 well
    // after it.
    EXPECT_EQ(gradient.Evaluate(0.25f), Color::White());
    EXPECT_EQ(gradient.Evaluate(0.53f), Color(1, 0, 0, 1)) << "red for the blink after t";
    EXPECT_EQ(gradient.Evaluate(0.9f), Color::White());
}

} // namespace
} // namespace Velmora::Game

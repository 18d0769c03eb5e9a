/*
 * Builds small scenes and calculator configs in place, drives them by frames, and checks what a
 * roguelike room shows around its reward and its exits. One test follows a keeper from hidden, to
 * shown, to its closing dialogue, to gone. Another feeds room types and tags straight into the
 * pedestal calculator without loading a scene. The last moves the progression state forward and
 * reloads a portal scene, so the portals are read from whatever room options remain at that
 * moment. A session has to be started before the scene tests, as the flow and the portals work on
 * the running mode's state.
 */
#include "VelmoraGame/Roguelike/RoguelikeRoomFlow.h"
#include "Common/Dialogue/DialogueManager.h"
#include "Common/ObjectInspection/GenericInteractionInspectable.h"
#include "Engine/Core/Scenes.h"
#include "Engine/Dialogue/DialogueRunner.h"
#include "Engine/Rendering/Sprite.h"
#include "Engine/Rendering/SpriteRenderer.h"
#include "VelmoraGame/Roguelike/RoguelikeProgressionStatus.h"
#include "VelmoraGame/Roguelike/RoguelikeSessionTest.h"

#include <fmt/format.h>

namespace Velmora::Game {

using RoguelikeRoomFlowTest = RoguelikeSessionTest;

/// A room's keeper, who leaves once its reward is taken, and the flow that shows it.
TEST_F(RoguelikeRoomFlowTest, TheRewardGiverStaysForItsClosingLineAndLeavesAfterIt) {
    StartRoguelikeSession();
    // The flow finds the keeper through a path to its Talk child, and Talk points back at its
    // parent with "..", so the names and nesting here must stay in step. The lone preset starts at
    // level -1, the value that a run without a trial has as its tier, so it applies in this fresh
    // session.
    LoadScene(R"([
        {"name": "Root", "components": {"GenericScene": {}, "SceneStarter": {}}},
        {"name": "UI Input", "components": {"UiInputModule": {
            "navigate": "input/VelmoraInput#UI/Navigate", "submit": "input/VelmoraInput#UI/Submit"}}},
        {"name": "Keeper", "components": {"DialogueCharacter": {"id": "Keeper"}}, "children": [
            {"name": "Talk", "components": {
                "CircleCollider2D": {"radius": 1, "isTrigger": true},
                "GenericInteractionInspectable": {"baseSceneObjectOverride": "..", "disableOnCompleted": true,
                    "alwaysCompleteOnInspect": true, "trigger": {"type": "InstantEngineEventCallbackTrigger"}}}}]},
        {"name": "Flow", "components": {"RoguelikeRoomFlow": {"rewardSetup": {"presets": {"entries": [
            {"startChallengeLevel": -1, "preset": {"cutsceneRewardCollected": "Rogue_Keeper_Done",
                "npcInspectable": "../Keeper/Talk:GenericInteractionInspectable"}}]}}}}}])");
    Step(2);
    // Looked up after the flow has hidden the keeper, so this relies on Find returning inactive
    // objects too.
    const Ref<SceneObject> keeper = Scenes::Find("Keeper");
    EXPECT_FALSE(keeper->ActiveSelf()) << "no giver shows before the reward";
    Scenes::FindFirst<RoguelikeRoomFlow>()->ShowReward();
    Step();
    ASSERT_TRUE(keeper->ActiveSelf());

    keeper->GetComponentInChildren<Common::GenericInteractionInspectable>()->Inspect({});
    Advance(1);
    ASSERT_TRUE(Common::DialogueManager::Instance()->IsDialogueRunning()) << "its closing line plays";
    EXPECT_TRUE(keeper->ActiveSelf()) << "the keeper stays while its closing line is shown";
    // Stopping the runner stands in for the player reading the line to its end. The two frames
    // after it let the end of the dialogue reach the flow, which then hides the keeper.
    const Ref<Common::DialogueManager> dialogue = Common::DialogueManager::Instance();
    dialogue->Runner()->Stop();
    Step(2);
    EXPECT_FALSE(dialogue->IsDialogueRunning());
    EXPECT_FALSE(keeper->ActiveSelf()) << "and leaves once it is read";
}

TEST_F(RoguelikeRoomFlowTest, APedestalShowsItsFirstKnownTagElseWhetherItsRoomHasAFight) {
    Sprite fight, reward, boss, shop;
    // The sprites are handed over by address, so they must outlive the calculator. Each preset's
    // sound carries a distinct word, which lets one string comparison tell which preset was
    // picked.
    RoguelikePedestalPresetCalculator::Configs configs{.presetDefault = {&fight, "fight"},
                                                       .presetNoFight = {&reward, "reward"}};
    configs.presetsByTag["boss"] = {&boss, "boss"};
    configs.presetsByTag["shop"] = {&shop, "shop"};
    const RoguelikePedestalPresetCalculator calculator(configs);
    using Type = RoomPreset::RoomType;
    // Tags are tried in the room's own order, and unknown ones are skipped: {"gold", "boss"}
    // passes over "gold" and shows "boss", while {"shop", "boss"} stops at "shop". With no known
    // tag the type decides, so a Boss room tagged "gold" falls back to "fight" and a Reward room
    // to "reward".
    const struct {
        Type type;
        std::vector<std::string> tags;
        const char* shown;
    } cases[] = {
        {Type::Combat, {}, "fight"},
        {Type::Boss, {"gold"}, "fight"},
        {Type::Reward, {}, "reward"},
        {Type::Reward, {"shop"}, "shop"},
        {Type::Boss, {"gold", "boss"}, "boss"},
        {Type::Combat, {"shop", "boss"}, "shop"},
    };
    for (const auto& test : cases)
        EXPECT_EQ(calculator.Calculate(test.type, test.tags).usageSfx, test.shown)
            << static_cast<int>(test.type) << " " << test.tags.size();
}

TEST_F(RoguelikeRoomFlowTest, PortalsStandForTheNextFloorsOptionsAndTheLastFloorHasOneToTheEnding) {
    RoguelikeProgressionStatus& progression = StartRoguelikeSession().ProgressionStatus();
    progression.Reset();
    // The argument is pasted directly behind the positions array, so it is either empty or begins
    // with its own comma. Braces are doubled because fmt reads single ones as placeholders.
    const auto portals = [this](const char* single) {
        LoadScene(fmt::format(R"([{{"name": "Root", "components": {{"GenericScene": {{}}, "SceneStarter": {{}}}}}},
            {{"name": "Portals", "components": {{"RoguelikePortalSelector": {{
            "portalTemplate": "roguelike/rooms/portal", "positions": ["P0", "P1", "P2", "P3"]{}}}}},
            "children": [{{"name": "P0", "position": [0, 0]}}, {{"name": "P1", "position": [4, 0]}},
                         {{"name": "P2", "position": [8, 0]}}, {{"name": "P3", "position": [12, 0]}},
                         {{"name": "Middle", "position": [6, 2]}}]}}])",
                              single));
        Step();
        return Scenes::FindFirst<RoguelikePortalSelector>()->PortalInstances();
    };
    const std::size_t options = progression.GetRoomOptions().size();
    ASSERT_GE(options, 1u);
    const std::vector<Ref<RoguelikePortal>> first = portals("");
    ASSERT_EQ(first.size(), options);
    // Portals fill the places in option order, and the places stand 4 apart, so option 2 is
    // expected at x = 8. With four places laid out, the check holds for up to four options.
    for (std::size_t i = 0; i < options; ++i) {
        EXPECT_EQ(first[i]->Index(), static_cast<int>(i));
        EXPECT_EQ(first[i]->GetObject().Position(), Vec3(4.0f * static_cast<float>(i), 0, 0));
    }

    // Uses up the floors until no options are left, which is the state in which the selector
    // builds the ending portal.
    while (!progression.GetRoomOptions().empty())
        progression.MoveStateToNextRoom();
    const std::vector<Ref<RoguelikePortal>> ending = portals(R"(, "singlePortalPosition": "Middle")");
    ASSERT_EQ(ending.size(), 1u);
    // Index -1 marks a portal that stands for no room option. Its pedestal then uses the preset
    // for rooms without a fight.
    EXPECT_EQ(ending[0]->Index(), -1);
    EXPECT_EQ(ending[0]->GetObject().Position(), Vec3(0, 0, 0)) << "the ending portal stands at the first place";
    EXPECT_EQ(ending[0]->rewardSprite->sprite, ending[0]->endingIcon);
    EXPECT_EQ(ending[0]->Preset().sprite, ending[0]->pedestalBuilderConfigs.presetNoFight.sprite);
}

} // namespace Velmora::Game

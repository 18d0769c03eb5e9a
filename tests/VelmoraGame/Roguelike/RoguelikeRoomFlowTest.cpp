#include "VelmoraGame/Roguelike/RoguelikeRoomFlow.h"
#include "Common/Dialogue/DialogueManager.h"
#include "Common/ObjectInspection/GenericInteractionInspectable.h"
#include "Engine/Core/Scenes.h"
#include "Engine/Dialogue/DialogueRunner.h"
#include "VelmoraGame/Roguelike/RoguelikeSessionTest.h"

namespace Velmora::Game {

using RoguelikeRoomFlowTest = RoguelikeSessionTest;

/// A room's keeper, who leaves once its reward is taken, and the flow that shows it.
TEST_F(RoguelikeRoomFlowTest, TheRewardGiverStaysForItsClosingLineAndLeavesAfterIt) {
    StartRoguelikeSession();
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
    const Ref<SceneObject> keeper = Scenes::Find("Keeper");
    EXPECT_FALSE(keeper->ActiveSelf()) << "no giver shows before the reward";
    Scenes::FindFirst<RoguelikeRoomFlow>()->ShowReward();
    Step();
    ASSERT_TRUE(keeper->ActiveSelf());

    keeper->GetComponentInChildren<Common::GenericInteractionInspectable>()->Inspect({});
    Advance(1);
    ASSERT_TRUE(Common::DialogueManager::Instance()->IsDialogueRunning()) << "its closing line plays";
    EXPECT_TRUE(keeper->ActiveSelf()) << "the keeper stays while its closing line is shown";
    const Ref<Common::DialogueManager> dialogue = Common::DialogueManager::Instance();
    dialogue->Runner()->Stop();
    Step(2);
    EXPECT_FALSE(dialogue->IsDialogueRunning());
    EXPECT_FALSE(keeper->ActiveSelf()) << "and leaves once it is read";
}

} // namespace Velmora::Game

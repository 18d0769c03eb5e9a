/*
 * Runs quest steps through their behaviours in a live session and checks what the player, the
 * popups, the map pins and the pause menu show for them. A typical test builds a quest from JSON
 * nodes with MakeQuest, starts it with OnQuestTriggered, causes an in-game event such as a pickup
 * or a fired trigger, and reads the step index or the scene. FinishCurrentStep ends a step by hand
 * where the behaviour under test does not advance the quest itself. Step matters to the order:
 * pins and item grants are checked straight after the call that causes them, while popups are
 * looked up after a frame has run.
 */
#include "Common/IdTriggers/IdTriggerContext.h"
#include "Common/ItemSystem/Inventory.h"
#include "Common/TimeManipulation/PauseController.h"
#include "Common/UI/GenericConfirmationPopup.h"
#include "Engine/Core/Scenes.h"
#include "Engine/Localization/LocalizedLabel.h"
#include "VelmoraGame/Input/VelmoraInputManager.h"
#include "VelmoraGame/NodeGraphs/Content/QuestContentNodes.h"
#include "VelmoraGame/PlayerItems/KeyItem.h"
#include "VelmoraGame/PlayerLogic/PlayerCharacter.h"
#include "VelmoraGame/Quests/QuestSessionFixture.h"
#include "VelmoraGame/UI/GenericInstructionPopup.h"
#include "VelmoraGame/UI/InstructionPopup.h"
#include "VelmoraGame/UI/PauserScene.h"
#include "VelmoraGame/UI/VelmoraPauseFocusTargetProvider.h"
#include "VelmoraGame/UI/VelmoraScenePauser.h"
#include "VelmoraGame/VelmoraUtils.h"

namespace Velmora {

using namespace Common;
using namespace Game;

class GameQuestBehavioursTest : public QuestSessionTest {
protected:
    // Both items are registered before a test builds its quest, because the quest JSON refers to
    // them by path, such as items/bell. The raw pointers are borrowed from the content and are not
    // freed here.
    GameQuestBehavioursTest() {
        bell = AddAsset<KeyItem>("items/bell", R"({"type": "KeyItem", "_id": "bell"})");
        lamp = AddAsset<KeyItem>("items/lamp", R"({"type": "KeyItem", "_id": "lamp"})");
    }

    /// A gameplay scene with a player.
    Ref<PlayerCharacter> LoadPlayerScene() {
        // Loading replaces the current scene, so a second call within a test yields a new player
        // and leaves a Ref from the first call stale.
        LoadScene(R"([{"name": "Root", "components": {"IngameScene": {}, "SceneStarter": {}}},
                      {"name": "Player", "template": "templates/player"}])");
        // One frame passes before the player is looked up, so callers receive a player from a
        // scene that has already run.
        Step();
        return GetSceneComponent<PlayerCharacter>();
    }

    const KeyItem* bell;
    const KeyItem* lamp;
};

TEST_F(GameQuestBehavioursTest, ACollectedItemFinishesTheStepOnceTheCountIsReached) {
    // The first step carries the behaviour and the second is empty. The empty one gives the quest
    // somewhere to go, so an advance can be read as index 1.
    const QuestAsset* quest = MakeQuest(
        "bells",
        {{{{"c", R"({"type": "OnItemCollectedAdvanceBehaviour", "item": "items/bell", "requiredCount": 3})"}}}, {}});
    Quests().OnQuestTriggered(*quest);
    // Five lamps exceed the required count of 3 but are the wrong item. With 2 bells the step
    // still stands at index 0, and the third bell moves it to 1, so the count adds up over
    // separate pickups.
    VelmoraUtils::Pickup(*lamp, 5);
    VelmoraUtils::Pickup(*bell, 2);
    EXPECT_EQ(Quests().GetQuestStepIndex(*quest), 0);
    VelmoraUtils::Pickup(*bell, 1);
    EXPECT_EQ(Quests().GetQuestStepIndex(*quest), 1);
}

TEST_F(GameQuestBehavioursTest, AnItemHeldAlreadyFinishesTheStepAFrameLaterWhenAskedTo) {
    // The bell is picked up before either quest starts, so no pickup happens while a step is
    // listening. Whatever advances the second quest must come from the check of items already
    // held.
    VelmoraUtils::Pickup(*bell, 1);
    for (const bool fireIfAlreadyHas : {false, true}) {
        // The flag is part of the name, giving held-false and held-true, so the two rounds use
        // separate quests and the progress of the first cannot leak into the second.
        const std::string name = fmt::format("held-{}", fireIfAlreadyHas);
        const QuestAsset* quest =
            MakeQuest(name, {{{{"c", fmt::format(R"({{"type": "OnItemCollectedAdvanceBehaviour", "item": "items/bell",
                                           "fireIfAlreadyHas": {}}})",
                                                 fireIfAlreadyHas)}}},
                             {}});
        Quests().OnQuestTriggered(*quest);
        // Even with the flag set the index is still 0 right after the trigger. The advance waits
        // for the next frame, so code that starts such a quest sees its first step active for a
        // moment.
        EXPECT_EQ(Quests().GetQuestStepIndex(*quest), 0);
        Step();
        EXPECT_EQ(Quests().GetQuestStepIndex(*quest), fireIfAlreadyHas ? 1 : 0);
    }
}

TEST_F(GameQuestBehavioursTest, UniqueItemsAreGivenOnlyToAPlayerWithoutThem) {
    VelmoraUtils::Pickup(*bell, 1);
    const QuestAsset* quest = MakeQuest(
        "gift", {{{{"g", R"({"type": "GiveUniqueItemsBehaviour", "items": ["items/bell", "items/lamp"]})"}}}});
    Quests().OnQuestTriggered(*quest);
    // A count of -1 marks an item that the player has never held, as distinct from a held count of
    // zero. It also shows that the gift is not handed out when the step begins.
    EXPECT_EQ(VelmoraUtils::GetCount(*lamp), -1);
    FinishCurrentStep(*quest);
    // The bell stays at 1 instead of rising to 2, because the player had one already, while the
    // lamp goes from -1 to 1.
    EXPECT_EQ(VelmoraUtils::GetCount(*bell), 1);
    EXPECT_EQ(VelmoraUtils::GetCount(*lamp), 1);
}

TEST_F(GameQuestBehavioursTest, APlayerTriggerFollowsThePlayerIntoTheNextScene) {
    const QuestAsset* quest = MakeQuest(
        "ring", {{{{"t", R"({"type": "OnPlayerIdTriggerNextStepBehaviour", "triggerId": "rang-bell"})"}}}, {}});
    LoadPlayerScene();
    Quests().OnQuestTriggered(*quest);
    // The quest began listening on the first scene's player. The trigger is fired on the player of
    // the second load, so the index can reach 1 only if the behaviour attached itself to the new
    // one.
    const Ref<PlayerCharacter> player = LoadPlayerScene();
    player->Body()->idTrigger->FireTrigger("rang-bell");
    EXPECT_EQ(Quests().GetQuestStepIndex(*quest), 1);

    // Once the step is over, the player's bus no longer knows it.
    Step();
    player->Body()->idTrigger->FireTrigger("rang-bell");
    // The count of 1 covers both firings: the first found a listener and logged nothing, and the
    // second found none. Were the behaviour still registered, the count would be 0.
    EXPECT_EQ(Logged("No Triggers for Id rang-bell"), 1);
}

TEST_F(GameQuestBehavioursTest, ATutorialMessageShowsWhileItsStepLastsAndFollowsTheControlScheme) {
    // The entries are named after the keys that the message pattern produces. With the Keyboard
    // scheme, dash_{0} takes the replacement keys and becomes dash_keys, which reads Press Shift;
    // with Gamepad it becomes dash_pad.
    AddFile("localization/en/GameStrings.json", R"({"type": "StringTable", "entries": {
        "dash_keys": "Press Shift", "dash_pad": "Press B", "tip": "Look around"}})");
    const Ref<VelmoraInputManager> input = VelmoraInputManager::Instance();
    // The scheme is set before the quest starts, so the first text does not depend on which device
    // was active by default.
    input->ChangeControlScheme("Keyboard");
    const QuestAsset* quest =
        MakeQuest("tips", {{{{"m", R"({"type": "ShowInputTutorialMessageBehaviour", "message": "dash_{0}",
                             "replacements": {"Keyboard": ["keys"], "Gamepad": ["pad"]}})"}}},
                           {{{"t", R"({"type": "ShowTutorialMessageBehaviour", "localizationId": "tip"})"}}},
                           {}});
    Quests().OnQuestTriggered(*quest);
    Step();
    Ref<GenericInstructionPopup> popup = Scenes::FindFirst<GenericInstructionPopup>();
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->text->Shown(), "Press Shift");
    input->ChangeControlScheme("Gamepad");
    // No frame is stepped between the scheme change and this check, so the open popup has to
    // rewrite its label as part of the change.
    EXPECT_EQ(popup->text->Shown(), "Press B");
    FinishCurrentStep(*quest);
    Step();
    // The old Ref turns false once its popup is destroyed. The lookup after it must therefore find
    // a different popup, the one opened by the second step, and not the first with new text.
    EXPECT_FALSE(popup);
    popup = Scenes::FindFirst<GenericInstructionPopup>();
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->text->Shown(), "Look around");
    FinishCurrentStep(*quest);
    Step();
    EXPECT_FALSE(Scenes::FindFirst<GenericInstructionPopup>());
}

TEST_F(GameQuestBehavioursTest, ClosingAnInstructionPageFinishesItsStep) {
    const QuestAsset* quest = MakeQuest("page", {{{{"p", R"({"type": "OpenInstructionPopup"})"}}}, {}});
    Quests().OnQuestTriggered(*quest);
    Step();
    const Ref<InstructionPopup> popup = Scenes::FindFirst<InstructionPopup>();
    ASSERT_TRUE(popup);
    // Closing the page is the sole thing that can finish this step here, as FinishCurrentStep is
    // not called. The advance is read after one more frame.
    popup->Close();
    Step();
    EXPECT_EQ(Quests().GetQuestStepIndex(*quest), 1);
}

TEST_F(GameQuestBehavioursTest, QuestPinsFollowTheirSteps) {
    const QuestAsset* quest = MakeQuest(
        "pins", {{{{"p", R"({"type": "SceneQuestPinNode", "sceneID": "ford", "endAction": "Deactivate"})"}}}, {}});
    Quests().OnQuestTriggered(*quest);
    const auto pins = session->MapProgress().ActiveQuestPinIds();
    ASSERT_EQ(pins.size(), 1u);
    // Pins are keyed by the quest's guid, which MakeQuest forms from the name, and not by the
    // asset path.
    EXPECT_EQ(pins[0].first, "guid-pins");
    EXPECT_EQ(pins[0].second.placement, "ford");
    FinishCurrentStep(*quest);
    EXPECT_TRUE(session->MapProgress().ActiveQuestPinIds().empty());
}

TEST_F(GameQuestBehavioursTest, AManualPinStandsUntilAnotherQuestCancelsItsPins) {
    const QuestAsset* errand = MakeQuest("errand", {{{{"p", R"({"type": "ManualQuestPinNode", "id": "well"})"}}}, {}});
    Quests().OnQuestTriggered(*errand);
    ASSERT_EQ(session->MapProgress().ActiveQuestPinIds().size(), 1u);
    EXPECT_EQ(session->MapProgress().ActiveQuestPinIds()[0].second.placement, "well");
    FinishCurrentStep(*errand);
    // The node names no endAction, so finishing the step leaves the pin in place, unlike the
    // Deactivate pin in the test above.
    EXPECT_EQ(session->MapProgress().ActiveQuestPinIds().size(), 1u) << "no end action";
    const QuestAsset* ending =
        MakeQuest("ending", {{{{"c", R"({"type": "CancelQuestPinsNode", "targetQuest": "quests/errand"})"}}}, {}});
    // The cancelling node sits in the first step of the second quest and acts when that step
    // begins. No frame and no finished step is needed before the pins are gone.
    Quests().OnQuestTriggered(*ending);
    EXPECT_TRUE(session->MapProgress().ActiveQuestPinIds().empty());
}

TEST_F(GameQuestBehavioursTest, ATutorialMessageOfAnyTableShowsWhileItsStepLasts) {
    AddFile("localization/en/Tips.json", R"({"type": "StringTable", "entries": {"ford": "Wade across"}})");
    // This behaviour names the string table along with the key, so the text can come from Tips,
    // whereas the other message behaviours in these tests give a key alone.
    const QuestAsset* quest = MakeQuest("wade", {{{{"t", R"({"type": "ShowTutorialMessageLocalizedRefBehaviour",
        "message": {"table": "Tips", "key": "ford"}})"}}},
                                                 {}});
    Quests().OnQuestTriggered(*quest);
    Step();
    const Ref<GenericInstructionPopup> popup = Scenes::FindFirst<GenericInstructionPopup>();
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->text->Shown(), "Wade across");
    FinishCurrentStep(*quest);
    Step();
    EXPECT_FALSE(Scenes::FindFirst<GenericInstructionPopup>());
}

TEST_F(GameQuestBehavioursTest, ContentNodesAskTheSessionAboutQuestsAndItems) {
    const QuestAsset* quest = MakeQuest("ask", 2);
    // The nodes are filled in by hand and belong to no graph. The same objects are asked again
    // after each change, which shows that GetValue reads the session anew and keeps no earlier
    // answer.
    PlayerHasItemNode hasBell;
    hasBell.item = bell;
    QuestStepCheckNode firstActive;
    firstActive.questStep = quest->GetNode("s0");
    firstActive.mode = QuestStepCheckNode::Check::Active;
    QuestStepCheckNode firstComplete;
    // No mode is set here, so this node relies on the default check, which the later lines show to
    // be completion of the step.
    firstComplete.questStep = quest->GetNode("s0");
    QuestCompleteCheckNode complete;
    complete.questAsset = quest;

    EXPECT_FALSE(hasBell.GetValue());
    EXPECT_FALSE(firstActive.GetValue());
    VelmoraUtils::Pickup(*bell, 1);
    Quests().OnQuestTriggered(*quest);
    EXPECT_TRUE(hasBell.GetValue());
    EXPECT_TRUE(firstActive.GetValue());
    EXPECT_FALSE(firstComplete.GetValue());
    FinishCurrentStep(*quest);
    EXPECT_FALSE(firstActive.GetValue());
    EXPECT_TRUE(firstComplete.GetValue());
    // One of two steps is done at this point, so the step counts as complete and the quest does
    // not.
    EXPECT_FALSE(complete.GetValue());
    FinishCurrentStep(*quest);
    EXPECT_TRUE(complete.GetValue());
}

TEST_F(GameQuestBehavioursTest, APausePopupStepOpensThePauseMenuAtItsBeginOrItsEnd) {
    LoadScene(PauserScene());
    // Time moves on by the pauser's own delay before a quest asks for a pause, so the rounds below
    // do not fall inside it.
    Advance(VelmoraScenePauser::safetyDelay);
    // The pause menu's map looks for this bare scene among the map's spots, and has none for it.
    AllowError("spot test-");
    AllowError("The key \"test-");
    // Both conditions are needed: game time must be stopped and the popup must exist, so a pause
    // from another source does not count.
    const auto paused = [] { return PauseController::Instance()->IsPaused() && Scenes::FindFirst<PausePopup>(); };
    for (const char* mode : {"StepBegin", "StepComplete"}) {
        SCOPED_TRACE(mode);
        const QuestAsset* quest =
            MakeQuest(fmt::format("pause-{}", mode),
                      {{{{"p", fmt::format(R"({{"type": "OpenPausePopupBehaviour", "mode": "{}"}})", mode)}}}, {}});
        Quests().OnQuestTriggered(*quest);
        Step();
        const bool atBegin = std::string_view(mode) == "StepBegin";
        EXPECT_EQ(paused(), atBegin);
        if (atBegin) {
            // The menu is closed while the step is still active. The check after the step ends can
            // then tell a menu that wrongly opened again from one that was never closed.
            Scenes::FindFirst<VelmoraScenePauser>()->UnpauseMain();
            Step(2);
            ASSERT_FALSE(paused());
        }
        FinishCurrentStep(*quest);
        Step();
        EXPECT_EQ(paused(), !atBegin);
        if (!atBegin)
            Scenes::FindFirst<VelmoraScenePauser>()->UnpauseMain();
        // These frames let the pause end in the StepComplete round, so the next use of the scene
        // would not start out paused.
        Step(2);
    }
}

TEST_F(GameQuestBehavioursTest, ThePauseMenuFocusGoesToTheButtonOfTheRunningTutorialStep) {
    // The assist step is the second of three: the empty one before it lets the quest run without
    // its tutorial step, and the one after it lets that step end. The rogue quest has steps s0 and
    // s1, with s1 as its tutorial step.
    const QuestAsset* assist =
        MakeQuest("assist", {{}, {.id = std::string(VelmoraPauseFocusTargetProvider::AssistStepId)}, {}});
    const QuestAsset* rogue = MakeQuest("rogue", 2);
    const Ref<VelmoraPauseFocusTargetProvider> provider = Spawn<VelmoraPauseFocusTargetProvider>(
        R"({"name": "Pause", "components": {"VelmoraPauseFocusTargetProvider": {"assistQuest": "quests/assist",
            "assistButton": "Assist", "rogueStepNode": "quests/rogue#s1", "rogueTutorialButton": "Rogue"}},
            "children": [{"name": "Assist"}, {"name": "Rogue"}]})");
    // The JSON names the buttons, and the provider holds them as references to its children. They
    // are checked first, since two empty references would make the later comparisons pass for
    // nothing.
    const Ref<SceneObject> assistButton = provider->assistButton, rogueButton = provider->rogueTutorialButton;
    ASSERT_TRUE(assistButton && rogueButton);

    EXPECT_FALSE(provider->GetFocusSelection()) << "no tutorial runs";
    Quests().OnQuestTriggered(*assist);
    Quests().OnQuestTriggered(*rogue);
    EXPECT_FALSE(provider->GetFocusSelection()) << "both wait before their steps";
    FinishCurrentStep(*rogue);
    EXPECT_EQ(provider->GetFocusSelection(), rogueButton);
    FinishCurrentStep(*assist);
    // The rogue step is still active here, so both tutorials compete and assist wins. Once the
    // assist step ends, focus falls back to the rogue button without any change in the rogue
    // quest.
    EXPECT_EQ(provider->GetFocusSelection(), assistButton) << "the assist step comes first";
    FinishCurrentStep(*assist);
    EXPECT_EQ(provider->GetFocusSelection(), rogueButton);
}

} // namespace Velmora

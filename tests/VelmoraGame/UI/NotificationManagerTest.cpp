/*
 * Runs the notification queue in a stepped scene: text boxes that show one at a time and wait for
 * a submit press, and floating texts that end by themselves. Tests queue notifications with
 * callbacks, then move them along with simulated time and a simulated enter key. A press counts
 * only once the text has typed out, so the tests let time pass before a press that should dismiss
 * a box.
 */
#include "Support/GameTest.h"

#include "Common/Dialogue/SimpleTextBox.h"
#include "Common/TimeManipulation/TimeManipulationController.h"
#include "Common/UI/UIFollowers.h"
#include "Engine/Input/Input.h"
#include "Engine/Input/InputActionAsset.h"
#include "Engine/Text/Text.h"
#include "Engine/Text/Typewriter.h"
#include "VelmoraGame/UI/Notifications/NotificationManager.h"

namespace Velmora {

using namespace Game;
using Common::TimeManipulationController;

class NotificationManagerTest : public GameTest {
protected:
    NotificationManagerTest() {
        Content::Load<InputActionAsset>("input/VelmoraInput")->GetMap("UI").Enable();
        LoadScene();
    }

    // Down and up get a step apiece, so a complete press is seen and the next call starts from a
    // released key instead of prolonging one hold.
    void PressSubmit() {
        Input::Key("enter", true);
        Step();
        Input::Key("enter", false);
        Step();
    }

    /// The text of the newest box, or "" when there is none.
    static std::string Shown() {
        const auto boxes = Scenes::FindAll<NotificationBox>();
        return boxes.empty() ? "" : boxes.back()->textbox->Target().GetText();
    }
};

TEST_F(NotificationManagerTest, NotificationsShowOneAtATimeInOrderEachDismissedByItsOwnPress) {
    const Ref<NotificationManager> notifications = NotificationManager::Instance();
    std::vector<std::string> done;
    // The callbacks copy the text because the loop variable is gone by the time they run; the list
    // itself outlives them and is taken by reference.
    for (const std::string text : {"first", "second", "third"})
        notifications->AddTextNotification(text, {owner, [&done, text] { done.push_back(text); }});
    // The box on screen is not counted as waiting: three added, one shown, two left.
    EXPECT_EQ(notifications->WaitingCount(), 2u);

    PressSubmit();
    EXPECT_TRUE(done.empty()) << "a press before the text has typed out is ignored";
    for (const std::string text : {"first", "second", "third"}) {
        EXPECT_EQ(Shown(), text);
        Advance(1.0);
        PressSubmit();
        EXPECT_EQ(done.back(), text);
    }
    EXPECT_FALSE(notifications->IsShowing());
}

TEST_F(NotificationManagerTest, TheNextNotificationIsUpAndFrozenBeforeTheFinishedOnesCallbackRuns) {
    const Ref<NotificationManager> notifications = NotificationManager::Instance();
    notifications->Config()->freezeTime = true;
    std::vector<std::string> heard;
    // Subscribed before anything is added, so the log also catches the freeze caused by the first
    // notification.
    TimeManipulationController::Instance()->FreezeStateChanged.Subscribe(
        owner, [&](bool frozen) { heard.push_back(frozen ? "freeze" : "unfreeze"); });
    notifications->AddTextNotification(
        "first", {owner, [&] { heard.push_back(notifications->IsShowing() ? "done, next up" : "done, none up"); }});
    notifications->AddTextNotification("second");
    Advance(1.0);
    PressSubmit();
    // Adding "first" freezes time; the press unfreezes it, "second" comes up and freezes it again,
    // and only then does the callback of "first" run and find a notification showing.
    EXPECT_EQ(heard, (std::vector<std::string>{"freeze", "unfreeze", "freeze", "done, next up"}));
    Advance(1.0);
    PressSubmit();
    EXPECT_FALSE(TimeManipulationController::Instance()->IsFrozen());
    // The checks above are EXPECTs, which let the test run on to this reset; a failed ASSERT would
    // return before it.
    notifications->Config()->freezeTime = false;
}

TEST_F(NotificationManagerTest, ASceneChangeDropsWhatIsWaitingWithItsCallbacks) {
    int called = 0;
    NotificationManager::Instance()->AddTextNotification("first", {owner, [&] { ++called; }});
    NotificationManager::Instance()->AddTextNotification("second", {owner, [&] { ++called; }});
    LoadScene();
    EXPECT_FALSE(NotificationManager::Instance()->IsShowing());
    EXPECT_EQ(NotificationManager::Instance()->WaitingCount(), 0u);
    // This wait and press would finish a notification that had survived the load, so a count of
    // zero means the callbacks were dropped, not just delayed.
    Advance(1.0);
    PressSubmit();
    EXPECT_EQ(called, 0);
}

TEST_F(NotificationManagerTest, AFloatingTextFollowsItsTargetAndCallsBackOnceItHasHiddenItself) {
    const Ref<SceneObject> chest = Spawn(R"({"name": "Chest", "position": [3, 2]})");
    bool done = false;
    NotificationManager::Instance()->AddFloatingText("+1", chest, {owner, [&] { done = true; }});
    const Ref<Common::SimpleTextBox> bubble = Scenes::FindFirst<Common::SimpleTextBox>();
    ASSERT_TRUE(bubble);
    EXPECT_EQ(bubble->Follow()->target, chest);
    EXPECT_EQ(bubble->textMesh->GetText(), "+1") << "shown whole at once";
    // Its two seconds, then the bubble's scale-out of 0.2 s.
    Advance(2.1);
    // At 2.1 s the two seconds are over but the scale-out lasts until 2.2 s, so the bubble still
    // exists. The next advance reaches 2.3 s, past both.
    EXPECT_FALSE(done);
    EXPECT_TRUE(bubble);
    Advance(0.2);
    EXPECT_TRUE(done);
    EXPECT_FALSE(bubble);
}

} // namespace Velmora

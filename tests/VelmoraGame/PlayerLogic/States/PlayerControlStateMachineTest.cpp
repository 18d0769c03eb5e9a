/*
 * Takes the player through having control, showing an item, external disable and death, and checks
 * which item requests are answered and when. Requests go to the controller, and each callback adds
 * its name to one shared list, so that list shows both the order and any repeats. The helpers fire
 * the show's keyframe by hand, press Enter for its notice and let the hold time pass.
 */
#include "VelmoraGame/PlayerLogic/States/PlayerControlStateMachine.h"
#include "Engine/Input/Input.h"
#include "Engine/Input/InputActionAsset.h"
#include "Engine/Text/Text.h"
#include "Engine/Text/Typewriter.h"
#include "VelmoraGame/PlayerLogic/States/PlayerStatesTest.h"
#include "VelmoraGame/UI/Notifications/NotificationManager.h"

namespace Velmora::Game {
namespace {

class PlayerControlStateMachineTest : public PlayerStatesTest {
protected:
    void SetUp() override {
        PlayerStatesTest::SetUp();
        // Enter dismisses a notice only while the UI map is enabled.
        Content::Load<InputActionAsset>("input/VelmoraInput")->GetMap("UI").Enable();
    }
    std::shared_ptr<PlayerControlStateBase> Control() { return Controller().ControlState(); }
    /// Asks for a show whose callback notes its name.
    void RequestShow(const std::string& name, const std::string& extraMessage = "") {
        Controller().ShowReceiveItemAnimation(nullptr, name, {player, [this, name] { answered.push_back(name); }}, "",
                                              extraMessage);
    }
    /// The text of the notification on screen, or "" when there is none.
    static std::string Shown() {
        const auto boxes = Scenes::FindAll<NotificationBox>();
        return boxes.empty() ? "" : boxes.back()->textbox->Target().GetText();
    }
    void DismissNotification() {
        Advance(1.0);
        // The key goes down and up in separate frames, so that the next call makes a new press.
        Input::Key("enter", true);
        Step();
        Input::Key("enter", false);
        Step();
    }
    void FinishShow() {
        // The order matters: the keyframe brings up the notice, its dismissal starts the hold, and
        // the end of the hold answers the request. The extra 0.05 s carries it past that end.
        player->Body()->idTrigger->FireTrigger(ShowingItemState::KeyframeTrigger);
        DismissNotification();
        Advance(ShowingItemState::HoldSeconds + 0.05);
    }

    std::vector<std::string> answered;
};

TEST_F(PlayerControlStateMachineTest, ItemShowsQueueInArrivalOrderAndEachAnswersOnce) {
    RequestShow("jade key");
    RequestShow("lantern");
    RequestShow("tea");
    EXPECT_FALSE(Controller().HasControl());
    EXPECT_TRUE(std::dynamic_pointer_cast<PuppetState>(Controller().ActionState()));

    // Each call finishes only the show in front, so those behind it stay unanswered until their
    // turn.
    FinishShow();
    EXPECT_EQ(answered, std::vector<std::string>{"jade key"});
    FinishShow();
    FinishShow();
    EXPECT_EQ(answered, (std::vector<std::string>{"jade key", "lantern", "tea"}));
    EXPECT_TRUE(std::dynamic_pointer_cast<PlayerHasControlState>(Control()));
    EXPECT_TRUE(Controller().HasControl());
    EXPECT_TRUE(std::dynamic_pointer_cast<FreeMoveState>(Controller().ActionState()));
}

TEST_F(PlayerControlStateMachineTest, TheKeyframeNamesTheItemThenTheExtraLineAndOnlyTheLastDismissalConcludes) {
    RequestShow("the jade key", "It opens the shrine.");
    player->Body()->idTrigger->FireTrigger(ShowingItemState::KeyframeTrigger);
    Step();
    EXPECT_EQ(Shown(), "You found the jade key.");
    DismissNotification();
    EXPECT_EQ(Shown(), "It opens the shrine.");
    // The hold time passes here with the second line still up, so the hold can start only at the
    // last dismissal.
    Advance(ShowingItemState::HoldSeconds + 0.05);
    EXPECT_TRUE(answered.empty()) << "the show holds until its last line is dismissed";
    DismissNotification();
    Advance(ShowingItemState::HoldSeconds + 0.05);
    EXPECT_EQ(answered, std::vector<std::string>{"the jade key"});
    EXPECT_TRUE(Controller().HasControl());
}

TEST_F(PlayerControlStateMachineTest, ANotificationLeftByAShowCutShortConcludesNothing) {
    RequestShow("the jade key");
    player->Body()->idTrigger->FireTrigger(ShowingItemState::KeyframeTrigger);
    // The expectation has to be in place before the death logs the error.
    ExpectError("Item Collect Animation was canceled");
    Control()->OnDead();
    EXPECT_EQ(answered, std::vector<std::string>{"the jade key"});
    // The notice outlives its show; dismissing it must neither answer a second time nor lead out
    // of death.
    DismissNotification();
    Advance(1);
    EXPECT_EQ(answered.size(), 1u);
    EXPECT_TRUE(std::dynamic_pointer_cast<DeadState>(Control()));
}

TEST_F(PlayerControlStateMachineTest, DyingDuringAShowAnswersItAndEveryQueuedOneAndLaterRequestsAtOnce) {
    RequestShow("jade key");
    RequestShow("lantern");
    ExpectError("Item Collect Animation was canceled");
    Control()->OnDead();
    EXPECT_EQ(answered, (std::vector<std::string>{"jade key", "lantern"}));
    EXPECT_TRUE(std::dynamic_pointer_cast<DeadState>(Control()));

    // Once the player is dead there is no show to wait for, so the request is answered within the
    // call itself.
    RequestShow("tea");
    EXPECT_EQ(answered.back(), "tea");
    Advance(1);
    EXPECT_EQ(answered.size(), 3u);
    EXPECT_TRUE(std::dynamic_pointer_cast<DeadState>(Control()));
}

TEST_F(PlayerControlStateMachineTest, DyingAfterTheShowConcludedStillAnswersOnce) {
    RequestShow("jade key");
    RequestShow("lantern");
    player->Body()->idTrigger->FireTrigger(ShowingItemState::KeyframeTrigger);
    DismissNotification();
    // The notice has been read, so this show counts as concluded and is not cancelled: its own
    // answer comes when the hold runs out, after that of the queued lantern, which death gives at
    // once.
    Control()->OnDead();
    EXPECT_EQ(answered, std::vector<std::string>{"lantern"});
    Advance(1);
    EXPECT_EQ(answered, (std::vector<std::string>{"lantern", "jade key"}));
    EXPECT_TRUE(std::dynamic_pointer_cast<DeadState>(Control()));
}

TEST_F(PlayerControlStateMachineTest, DeathStopsTheBodyForGoodAndTellsListeners) {
    int died = 0;
    int shown = 0;
    Controller().Died.Subscribe(player, [&] { ++died; });
    Controller().DeathShown.Subscribe(player, [&] { ++shown; });
    Control()->OnDeathAnimationOver();
    EXPECT_EQ(shown, 0) << "only the dead state hears the end of the death animation";

    Rb().SetVelocity(Vec2(3, 0));
    Control()->OnDead();
    EXPECT_EQ(died, 1);
    EXPECT_FALSE(Controller().HasControl());
    // A static body is not moved by velocity or forces, so the speed set above no longer carries
    // it.
    EXPECT_EQ(Rb().BodyType(), RigidbodyType2D::Static);
    EXPECT_THROW(Control()->OnDead(), InvalidOperationError);
    Control()->OnInspectTrigger();
    // Neither an inspect nor the end of an external disable may lead out of death.
    Control()->OnExternalDisableChanged(false);
    EXPECT_TRUE(std::dynamic_pointer_cast<DeadState>(Control()));
    Control()->OnDeathAnimationOver();
    EXPECT_EQ(shown, 1);
}

TEST_F(PlayerControlStateMachineTest, ExternalDisableTakesControlUntilTheLastConditionGoes) {
    Controller().AddExternalDisableControlCondition();
    Controller().AddExternalDisableControlCondition();
    EXPECT_TRUE(std::dynamic_pointer_cast<ExternalDisableState>(Control()));
    // Conditions are counted, so two adds need two removals.
    Controller().RemoveExternalDisableControlCondition();
    EXPECT_FALSE(Controller().HasControl());
    Controller().RemoveExternalDisableControlCondition();
    EXPECT_TRUE(Controller().HasControl());
    EXPECT_TRUE(std::dynamic_pointer_cast<FreeMoveState>(Controller().ActionState()));
}

} // namespace
} // namespace Velmora::Game

#include "VelmoraGame/PlayerLogic/States/PlayerControlStateMachine.h"
#include "VelmoraGame/PlayerLogic/States/PlayerStatesTest.h"

namespace Velmora::Game {
namespace {

class PlayerControlStateMachineTest : public PlayerStatesTest {
protected:
    std::shared_ptr<PlayerControlStateBase> Control() { return Controller().ControlState(); }
    /// Asks for a show whose callback notes its name.
    void RequestShow(const std::string& name) {
        Controller().ShowReceiveItemAnimation(nullptr, name, {player, [this, name] { answered.push_back(name); }}, "",
                                              "");
    }
    void FinishShow() {
        player->Body()->idTrigger->FireTrigger(ShowingItemState::KeyframeTrigger);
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

    FinishShow();
    EXPECT_EQ(answered, std::vector<std::string>{"jade key"});
    FinishShow();
    FinishShow();
    EXPECT_EQ(answered, (std::vector<std::string>{"jade key", "lantern", "tea"}));
    EXPECT_TRUE(std::dynamic_pointer_cast<PlayerHasControlState>(Control()));
    EXPECT_TRUE(Controller().HasControl());
    EXPECT_TRUE(std::dynamic_pointer_cast<FreeMoveState>(Controller().ActionState()));
}

TEST_F(PlayerControlStateMachineTest, DyingDuringAShowAnswersItAndEveryQueuedOneAndLaterRequestsAtOnce) {
    RequestShow("jade key");
    RequestShow("lantern");
    ExpectError("Item Collect Animation was canceled");
    Control()->OnDead();
    EXPECT_EQ(answered, (std::vector<std::string>{"jade key", "lantern"}));
    EXPECT_TRUE(std::dynamic_pointer_cast<DeadState>(Control()));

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
    EXPECT_EQ(Rb().BodyType(), RigidbodyType2D::Static);
    EXPECT_THROW(Control()->OnDead(), InvalidOperationError);
    Control()->OnInspectTrigger();
    Control()->OnExternalDisableChanged(false);
    EXPECT_TRUE(std::dynamic_pointer_cast<DeadState>(Control()));
    Control()->OnDeathAnimationOver();
    EXPECT_EQ(shown, 1);
}

TEST_F(PlayerControlStateMachineTest, ExternalDisableTakesControlUntilTheLastConditionGoes) {
    Controller().AddExternalDisableControlCondition();
    Controller().AddExternalDisableControlCondition();
    EXPECT_TRUE(std::dynamic_pointer_cast<ExternalDisableState>(Control()));
    Controller().RemoveExternalDisableControlCondition();
    EXPECT_FALSE(Controller().HasControl());
    Controller().RemoveExternalDisableControlCondition();
    EXPECT_TRUE(Controller().HasControl());
    EXPECT_TRUE(std::dynamic_pointer_cast<FreeMoveState>(Controller().ActionState()));
}

} // namespace
} // namespace Velmora::Game

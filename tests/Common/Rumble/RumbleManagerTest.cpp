/*
 * Checks which rumble drives the gamepad's motors and when they stop. BeginRumble adds to a list
 * of active rumbles, the one that ends last sets both motor speeds, and finished ones leave the
 * list as frames pass. Pausing, the player's option and a missing gamepad each keep the motors
 * still in their own way. Tests that expect motion call Pad first, because a rumble begun without
 * a gamepad is dropped.
 */
#include "Common/Rumble/RumbleManager.h"

#include "Common/Blackboards/BlackboardVariables.h"
#include "Common/TimeManipulation/PauseController.h"
#include "Engine/Input/Input.h"
#include "Engine/Input/InputDevice.h"
#include "Support/GameTest.h"

namespace Velmora::Common {
namespace {

class RumbleManagerTest : public GameTest {
public:
    RumbleManagerTest() {
        AddFile("rumble/a.json", R"({"type": "RumblePattern", "lowFrequency": 0.2, "highFrequency": 0.4,
            "duration": 1})");
        // The low motor of b follows a line from 0 to 1 over its 3 s, so its speed shows how far
        // the rumble has run, while the high motor stays at 0.5.
        AddFile("rumble/b.json", R"({"type": "RumblePattern", "lowFrequency": 1, "highFrequency": 0.5,
            "duration": 3, "curveLow": [[0, 0], [1, 1]]})");
        a = Content::Load<RumblePattern>("rumble/a");
        b = Content::Load<RumblePattern>("rumble/b");
    }
    /// A virtual pad, used last.
    InputDevice& Pad() {
        // The pad is added on the first call only. The button press marks it as the one in use,
        // and the Step lets the input take effect before the pointer is kept.
        if (!pad) {
            const int id = Input::DeviceAdded({.kind = DeviceKind::Gamepad, .name = "Gamepad"});
            Input::PadButton(id, "buttonSouth", true);
            Step();
            pad = Input::FindDevice(id);
        }
        return *pad;
    }

    const RumblePattern* a = nullptr;
    const RumblePattern* b = nullptr;
    InputDevice* pad = nullptr;
};

TEST_F(RumbleManagerTest, TheRumbleThatEndsLastDrivesTheMotors) {
    InputDevice& gamepad = Pad();
    const Ref<RumbleManager> rumble = RumbleManager::Instance();
    rumble->BeginRumble(a);
    // The motors are set within BeginRumble, without waiting for a frame.
    EXPECT_EQ(gamepad.MotorSpeeds(), Vec2(0.2f, 0.4f));
    Advance(0.2);
    rumble->BeginRumble(b);
    // Pattern a ends at 1 s and b at 3.2 s, so b takes over at once. Its low curve starts at 0,
    // although a would still give 0.2.
    EXPECT_EQ(gamepad.MotorSpeeds(), Vec2(0, 0.5f));
    Advance(1.5);
    EXPECT_EQ(rumble->ActiveRumbles().size(), 1u);
    // After 1.5 of 3 s the curve is at 0.5; the tolerance allows for whole frames.
    EXPECT_NEAR(gamepad.MotorSpeeds().x, 0.5f, 0.02f);
    EXPECT_EQ(gamepad.MotorSpeeds().y, 0.5f);
    // That makes 3.5 s since b began, more than its 3 s, so the list is empty and the motors are
    // set back to zero.
    Advance(2.0);
    EXPECT_TRUE(rumble->ActiveRumbles().empty());
    EXPECT_EQ(gamepad.MotorSpeeds(), Vec2(0, 0));
}

TEST_F(RumbleManagerTest, PauseSilencesTheMotorsWhileTheRumbleRunsOn) {
    InputDevice& gamepad = Pad();
    const Ref<RumbleManager> rumble = RumbleManager::Instance();
    rumble->BeginRumble(b);
    // The second argument replaces the pattern's own duration of 1 s, so a runs out during the
    // pause.
    rumble->BeginRumble(a, 0.5f);
    PauseController::Instance()->AddPause();
    EXPECT_EQ(gamepad.MotorSpeeds(), Vec2(0, 0));
    Advance(1.5);
    EXPECT_EQ(gamepad.MotorSpeeds(), Vec2(0, 0));
    PauseController::Instance()->RemovePause();
    Step();
    // Time went on for both rumbles during the pause: a has ended, and b resumes at half of its
    // curve instead of at its start.
    EXPECT_EQ(rumble->ActiveRumbles().size(), 1u);
    EXPECT_NEAR(gamepad.MotorSpeeds().x, 0.5f, 0.05f);
}

TEST_F(RumbleManagerTest, AZeroDurationRumblesForOneFrame) {
    InputDevice& gamepad = Pad();
    RumbleManager::Instance()->BeginRumble(a, 0.0f);
    // A duration of zero still sets the motors at once; the next frame ends the rumble.
    EXPECT_EQ(gamepad.MotorSpeeds(), Vec2(0.2f, 0.4f));
    Step();
    EXPECT_EQ(gamepad.MotorSpeeds(), Vec2(0, 0));
}

TEST_F(RumbleManagerTest, TheOptionOffStopsAndForgetsEveryRumble) {
    InputDevice& gamepad = Pad();
    const Ref<RumbleManager> rumble = RumbleManager::Instance();
    // Without a pattern a default one is used. Its strength is not fixed here, so the check asks
    // only for more than zero.
    rumble->BeginRumble();
    EXPECT_GT(gamepad.MotorSpeeds().x, 0);
    const auto* option = Content::Load<BoolVariable>("blackboard/rumble-enabled");
    // The change acts at once, without a Step: the motors stop and the list is cleared. While the
    // option stays off, new rumbles are not queued either.
    option->SetValue(false);
    EXPECT_EQ(gamepad.MotorSpeeds(), Vec2(0, 0));
    EXPECT_TRUE(rumble->ActiveRumbles().empty());
    rumble->BeginRumble(b);
    EXPECT_TRUE(rumble->ActiveRumbles().empty());
}

TEST_F(RumbleManagerTest, WithoutAGamepadNothingIsQueued) {
    const Ref<RumbleManager> rumble = RumbleManager::Instance();
    // Pad is not called in this test, so there is no gamepad. The request is dropped with one log
    // line instead of waiting for a gamepad to appear.
    rumble->BeginRumble(1.0f);
    EXPECT_TRUE(rumble->ActiveRumbles().empty());
    EXPECT_EQ(Logged("Rumble was not activated because no gamepad was found"), 1);
}

TEST_F(RumbleManagerTest, ATriggerRumblesTheVirtualPadWithTheDefaultPattern) {
    // The pad must exist before the Step that starts the trigger, because the trigger fires at its
    // start.
    InputDevice& gamepad = Pad();
    Spawn(R"({"name": "Quake", "components": {"RumbleTrigger": {"fireOnStart": true}}})");
    Step();
    EXPECT_GT(gamepad.MotorSpeeds().x, 0);
    EXPECT_GT(gamepad.MotorSpeeds().y, 0);
}

} // namespace
} // namespace Velmora::Common

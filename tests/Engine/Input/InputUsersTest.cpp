/*
 * Tests the layer above single actions: users that own devices and control schemes, the player
 * component that switches between them, on-screen controls, pointers and the last used device.
 * Changes to users are collected as short lines through one shared event, and Notices returns and
 * empties them just as Heard does for actions. The order of setup matters, because a player picks
 * its first scheme from the devices that are present and used when it spawns.
 */
#include "Engine/Core/Errors.h"
#include "Engine/Input/InputSystem.h"
#include "Engine/Input/InputTest.h"
#include "Engine/Input/OnScreenControls.h"
#include "Engine/Input/PlayerInput.h"

#include <gmock/gmock.h>

namespace Velmora {
namespace {

using testing::ElementsAre;

/// A player with the game's actions, whose user's notices are written down.
class InputUsersTest : public InputTest {
public:
    InputUsersTest() {
        InputUser::Changed().Subscribe(owner, [this](InputUser&, InputUserChange change, InputDevice* device) {
            // Some changes concern no device, such as Added, and arrive with a null pointer. Those
            // lines consist of the change's name alone.
            notices.push_back(EnumName(change) + (device ? " " + device->Name() : ""));
        });
    }

    // The engine goes after this fixture's members, and its players still tell of their users' ends.
    ~InputUsersTest() override { InputUser::Changed().UnsubscribeAll(owner); }

    // The extra fields follow the actions entry directly, so they must start with a comma, as in ,
    // "defaultMap": "Ingame".
    Ref<PlayerInput> SpawnPlayer(const std::string& fields = "") {
        return Spawn<PlayerInput>(
            R"({"name": "Player", "components": {"PlayerInput": {"actions": "input/VelmoraInput")" + fields + "}}}");
    }
    std::vector<std::string> Notices() { return std::exchange(notices, {}); }

    std::vector<std::string> notices;
};

// The least an on-screen control needs: a path to feed. The path is public so that a test can set
// it before the control becomes active.
class TestStick : public OnScreenControl {
public:
    std::string ControlPath() const override { return path; }
    void SetControlPath(std::string value) override { path = std::move(value); }

    std::string path = "<Gamepad>/leftStick";
};

TEST_F(InputUsersTest, PlayerPairsTheLastUsedDeviceAndSwitchesOnAPress) {
    // This makes the keyboard the last used device. The pad added next is newer but has not been
    // used, so the player must start with the keyboard.
    Tap("z");
    const int pad = AddPad();
    const Ref<PlayerInput> player = SpawnPlayer(R"(, "defaultMap": "Ingame")");
    EXPECT_EQ(player->CurrentControlScheme(), "Keyboard");
    EXPECT_THAT(Notices(), ElementsAre("Added", "DevicePaired Keyboard", "ControlSchemeChanged Keyboard",
                                       "ControlsChanged Keyboard"));

    // The press that switches is delivered under the new scheme.
    Record(Game().GetAction("Attack"));
    // The pad is not paired at this moment, yet its press is enough to switch. The old device is
    // unpaired before the new one is paired, and the scheme's notice follows once the pad is in
    // place.
    Button(pad, "buttonWest", true);
    EXPECT_EQ(player->CurrentControlScheme(), "Gamepad");
    EXPECT_THAT(Notices(), ElementsAre("DeviceUnpaired Keyboard", "DevicePaired TestPad",
                                       "ControlSchemeChanged TestPad", "ControlsChanged TestPad"));
    EXPECT_THAT(Heard(), ElementsAre("started Ingame/Attack buttonWest", "performed Ingame/Attack buttonWest"));
}

TEST_F(InputUsersTest, SchemeMasksTheOtherSchemesBindings) {
    Tap("x");
    const int pad = AddPad();
    // With switching turned off, the pad's press cannot change the scheme. The button stays bound
    // to Attack in the asset but is masked as long as the Keyboard scheme is in force.
    SpawnPlayer(R"(, "defaultScheme": "Keyboard", "autoSwitch": false, "defaultMap": "Ingame")");
    InputAction& attack = Game().GetAction("Attack");
    Button(pad, "buttonWest", true);
    EXPECT_FALSE(attack.IsPressed());
    Key("z", true);
    EXPECT_TRUE(attack.IsPressed());
}

TEST_F(InputUsersTest, UnknownSchemeThrowsAndMissingDevicesRefuse) {
    const Ref<PlayerInput> player = SpawnPlayer();
    // A scheme the asset does not have is a mistake and throws. One that exists but lacks its
    // device, as no pad is connected here, returns false and leaves the current scheme as it was.
    EXPECT_THROW(player->SwitchCurrentControlScheme("Touch"), MissingKeyError);
    EXPECT_FALSE(player->SwitchCurrentControlScheme("Gamepad"));
    EXPECT_EQ(player->CurrentControlScheme(), "");
}

TEST_F(InputUsersTest, LosingAPadCancelsItsPressAndAReplugRegainsIt) {
    const int pad = AddPad();
    const Ref<PlayerInput> player = SpawnPlayer(R"(, "defaultMap": "Ingame")");
    int lost = 0, regained = 0;
    player->deviceLost.Subscribe(owner, [&] { ++lost; });
    player->deviceRegained.Subscribe(owner, [&] { ++regained; });
    Record(Game().GetAction("SimpleDash"));
    Button(pad, "buttonSouth", true);
    // Drops the notices of spawning and the lines of the press, so that the checks below see only
    // what the removal causes.
    Notices();
    Heard();

    Input::DeviceRemoved(pad);
    Step();
    // No release event was sent. The removal itself has to end the press, or the action would stay
    // pressed by a device that is gone.
    EXPECT_THAT(Heard(), ElementsAre("canceled Ingame/SimpleDash buttonSouth"));
    EXPECT_THAT(Notices(), ElementsAre("DeviceLost TestPad"));
    // The user remembers the lost pad although the engine can no longer find it by its id. This
    // memory lets a replugged pad return to the same user.
    EXPECT_EQ(player->User()->LostDevices().size(), 1u);
    EXPECT_EQ(Input::FindDevice(pad), nullptr);

    const int again = AddPad();
    EXPECT_THAT(Notices(), ElementsAre("DeviceRegained TestPad", "ControlsChanged TestPad"));
    // The returning pad has a new id, so code that kept the old one must ask the user for its
    // devices again.
    EXPECT_EQ(player->User()->PairedDevices().front()->Id(), again);
    EXPECT_EQ(lost, 1);
    EXPECT_EQ(regained, 1);
    Button(again, "buttonSouth", true);
    EXPECT_THAT(Heard(),
                ElementsAre("started Ingame/SimpleDash buttonSouth", "performed Ingame/SimpleDash buttonSouth"));
}

TEST_F(InputUsersTest, TouchControlsFeedAGamepadMarkedOnScreen) {
    Tap("z");
    SpawnPlayer(R"(, "defaultMap": "Ingame")");
    Notices();
    const Ref<TestStick> stick = Make<TestStick>();
    // The value goes to a virtual gamepad, which counts as a use of that device and switches the
    // player over from the keyboard, just as a real pad would.
    stick->SendValueToControl(Vec2(0, 1));
    Step();
    InputUser& user = *InputUser::All().front();
    EXPECT_EQ(user.ActiveControlScheme()->name, "Gamepad");
    ASSERT_EQ(user.ControlSchemeMatch().size(), 1u);
    EXPECT_TRUE(user.ControlSchemeMatch().front()->HasUsage(OnScreenUsage));
    EXPECT_EQ(Game().GetAction("Move").ReadVector(), Vec2(0, 1));

    // Closing the controls lets go of the stick, and the device stays.
    stick->SetEnabled(false);
    Step();
    EXPECT_EQ(Game().GetAction("Move").ReadVector(), Vec2());
    // The list covers the closing of the stick too. It ends with the switch to the pad, so closing
    // brought no lost or unpaired device.
    EXPECT_THAT(Notices(), ElementsAre("DeviceUnpaired Keyboard", "DevicePaired OnScreenGamepad",
                                       "ControlSchemeChanged OnScreenGamepad", "ControlsChanged OnScreenGamepad"));
}

TEST_F(InputUsersTest, OnScreenStickAndButtonFollowTheFinger) {
    InputActionAsset& game = Game();
    game.GetMap("Ingame").Enable();
    const Ref<OnScreenStick> stick = Make<OnScreenStick>();
    const Ref<OnScreenButton> dash = Make<OnScreenButton>();
    const struct {
        Vec2 finger;
        Vec2 move;
    } drags[] = {{{110, 100}, {0.2f, 0}}, {{100, 0}, {0, -1}}, {{400, 400}, {std::sqrt(0.5f), std::sqrt(0.5f)}}};
    stick->OnPointerDown({.pointerId = 1, .position = {100, 100}});
    dash->OnPointerDown({.pointerId = 2, .position = {500, 50}});
    for (const auto& [finger, move] : drags) {
        stick->OnDrag({.pointerId = 1, .position = finger});
        Step();
        // The stick's value passes the game's dead zone on its way to Move.
        EXPECT_NEAR(glm::length(game.GetAction("Move").ReadVector()), glm::length(move) < 0.3f ? 0.0625f : 1, 1e-5f);
        EXPECT_NEAR(stick->Tilt().x, move.x, 1e-5f);
        EXPECT_NEAR(stick->Tilt().y, move.y, 1e-5f);
    }
    // The second finger has held the button through all the drags of the first, so the two
    // controls must not take each other's pointer.
    EXPECT_TRUE(game.GetAction("SimpleDash").IsPressed());
    stick->OnPointerUp({.pointerId = 1});
    dash->OnPointerUp({.pointerId = 2});
    Step();
    EXPECT_EQ(game.GetAction("Move").ReadVector(), Vec2());
    EXPECT_FALSE(game.GetAction("SimpleDash").IsPressed());
}

TEST_F(InputUsersTest, OnScreenControlNeedsAControlOfItsLayout) {
    ExpectError("has no control <Gamepad>/leftWing");
    const Ref<SceneObject> object = SceneObject::Create("Stick");
    // The object is inactive while the component is added, so the wrong path is in place before
    // the control is switched on and looks for its target. The mistake is logged and does not
    // throw out of SetActive.
    object->SetActive(false);
    object->AddComponent<TestStick>()->path = "<Gamepad>/leftWing";
    object->SetActive(true);
}

TEST_F(InputUsersTest, EachFingerIsItsOwnPointerWithItsOwnCapture) {
    Object first, second;
    const auto touch = [](std::int64_t finger, PointerPhase phase, Vec2 position) {
        Input::Pointer({.device = DeviceKind::Touchscreen, .finger = finger, .phase = phase, .position = position});
    };
    touch(100, PointerPhase::Down, {10, 10});
    touch(200, PointerPhase::Down, {600, 10});
    Step();
    ASSERT_EQ(Pointers::ThisFrame().size(), 2u);
    // Pointer numbers are small slots starting at 1 for touches, independent of the ids 100 and
    // 200 that the host uses for the fingers.
    EXPECT_EQ(Pointers::ThisFrame()[0].pointer, 1);
    EXPECT_EQ(Pointers::ThisFrame()[1].pointer, 2);
    Pointers::Capture(1, first);
    Pointers::Capture(2, second);

    touch(100, PointerPhase::Up, {12, 10});
    touch(200, PointerPhase::Move, {590, 20});
    Step();
    // The released finger keeps its captor for the frame that delivers its release.
    EXPECT_EQ(Pointers::Captor(1), &first);
    EXPECT_EQ(Pointers::Find(2)->position, Vec2(590, 20));
    // The press position stays where the finger went down, so the distance dragged can be worked
    // out from the two: 10 units left and 10 up in y.
    EXPECT_EQ(Pointers::Find(2)->pressPosition, Vec2(600, 10));

    touch(300, PointerPhase::Down, {50, 50});
    Step();
    EXPECT_EQ(Pointers::Captor(1), nullptr);
    // The new finger 300 takes over the freed number 1. Its captor must be empty by then, or the
    // new touch would go to the object that held the old one.
    EXPECT_EQ(Pointers::ThisFrame()[0].pointer, 1);
    EXPECT_EQ(Pointers::Captor(2), &second);
    EXPECT_EQ(Pointers::All().size(), 2u);
}

TEST_F(InputUsersTest, MouseIsPointerZero) {
    Input::Pointer({.device = DeviceKind::Mouse, .phase = PointerPhase::Down, .position = {320, 180}});
    Step();
    ASSERT_NE(Pointers::Find(0), nullptr);
    EXPECT_TRUE(Pointers::Find(0)->pressed);
    // The same event feeds both views, the pointer list and the mouse as a device with controls,
    // so actions bound to the mouse button see the click too.
    EXPECT_EQ(Input::Current(DeviceKind::Mouse)->FindControl("leftButton")->ReadFloat(), 1);
}

TEST_F(InputUsersTest, LastUsedDeviceFollowsPressesAndIsToldOfAChange) {
    std::vector<std::string> changes;
    InputSystem::Get().lastUsedChanged.Subscribe(owner, [&](InputDevice& device) {
        // Told inside the input update, before the frame's pointers reach anyone.
        changes.push_back(EnumName(device.Kind()) + (Pointers::ThisFrame().empty() ? "" : " with pointer"));
    });
    EXPECT_EQ(Input::LastUsed(), nullptr);
    EXPECT_FALSE(Input::HasTouchscreen());

    Input::Pointer({.device = DeviceKind::Touchscreen, .finger = 7, .phase = PointerPhase::Down, .position = {9, 9}});
    Step();
    EXPECT_TRUE(Input::HasTouchscreen());
    EXPECT_EQ(Input::LastUsed()->Kind(), DeviceKind::Touchscreen);

    // A move, a release and a stick short of its press point are no use of a device.
    const int pad = AddPad();
    // These events come from three devices and must all leave the touchscreen as the last used
    // one, so that a drifting stick or a nudged mouse does not switch the scheme.
    Input::PadAxis(pad, "leftStick/x", 0.2f);
    Input::Pointer({.device = DeviceKind::Touchscreen, .finger = 7, .phase = PointerPhase::Up, .position = {9, 9}});
    Input::Pointer({.device = DeviceKind::Mouse, .phase = PointerPhase::Move, .position = {30, 30}});
    Step();
    EXPECT_EQ(Input::LastUsed()->Kind(), DeviceKind::Touchscreen);

    // Two taps on the same device give a single Keyboard entry below, since only a change of
    // device is told.
    Tap("z");
    Tap("x");
    Button(pad, "buttonSouth", true);
    Input::DeviceRemoved(pad);
    Step();
    // When the last used device is removed, no earlier one takes its place, and the listener is
    // not called for the loss.
    EXPECT_EQ(Input::LastUsed(), nullptr);
    EXPECT_THAT(changes, ElementsAre("Touchscreen with pointer", "Keyboard", "Gamepad"));
}

TEST_F(InputUsersTest, RumbleReachesTheHostUntilPausedOrReset) {
    std::vector<Vec2> sent;
    InputSystem::rumbleOutput = [&](const InputDevice&, Vec2 speeds) { sent.push_back(speeds); };
    InputDevice& pad = *Input::FindDevice(AddPad());
    // The second speed is cut from 2 to 1 before it is sent. Pausing sends zero but keeps the
    // speeds, so resuming sends (0.25, 1) again without a new call to set them.
    pad.SetMotorSpeeds(0.25f, 2);
    pad.PauseHaptics();
    pad.ResumeHaptics();
    pad.ResetHaptics();
    // The function is shared by the whole program and refers to the local list, so it must be
    // taken out before the list goes out of scope.
    InputSystem::rumbleOutput = nullptr;
    EXPECT_THAT(sent, ElementsAre(Vec2(0.25f, 1), Vec2(), Vec2(0.25f, 1), Vec2()));
}

TEST_F(InputUsersTest, TheLastUsedPadIsCurrent) {
    const int first = AddPad(GamepadFamily::ShapeFaces, "PadA");
    const int second = AddPad(GamepadFamily::LetterFaces, "PadB");
    // As long as neither pad has been used, the one added last is current. A press on the first
    // then makes that one current.
    EXPECT_EQ(Input::Current(DeviceKind::Gamepad)->Id(), second);
    Button(first, "start", true);
    EXPECT_EQ(Input::Current(DeviceKind::Gamepad)->Family(), GamepadFamily::ShapeFaces);
}

// The mistake is thrown from the call that reports the event and not from a later step, so the
// host sees which call was wrong. A control of the wrong kind counts as a mistake too: leftStick
// exists but is no button.
TEST_F(InputUsersTest, BadDeviceEventsThrowAtOnce) {
    EXPECT_THROW(Input::Key("spacebar", true), ArgumentError);
    EXPECT_THROW(Input::PadButton(99, "buttonSouth", true), ArgumentError);
    const int pad = AddPad();
    EXPECT_THROW(Input::PadButton(pad, "leftStick", true), ArgumentError);
    EXPECT_THROW(Input::PadAxis(pad, "leftStick/z", 1), ArgumentError);
    EXPECT_THROW(Input::Pointer({.device = DeviceKind::Keyboard}), ArgumentError);
}

} // namespace
} // namespace Velmora

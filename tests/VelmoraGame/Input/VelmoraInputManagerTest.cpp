/*
 * Runs the input manager against simulated key, pad, touch and device removal events, and checks
 * the control scheme it reports, the change events it sends and the flag it raises for a lost
 * device. The fixture first brings the manager to the keyboard scheme with its maps enabled, and
 * each test goes on from there. A lost device shows only after a step, so the order of event, step
 * and check matters.
 */
#include "VelmoraGame/Input/VelmoraInputManager.h"
#include "Engine/Core/Errors.h"
#include "Engine/Core/Time.h"
#include "Engine/Input/InputTest.h"
#include "Engine/Input/InputUser.h"
#include "Engine/Input/OnScreenControls.h"
#include "VelmoraGame/Input/InputDisconnectReset.h"

#include <gmock/gmock.h>

namespace Velmora {
namespace {

using namespace Game;

/// The manager on the game's configuration, started, with its maps enabled.
class VelmoraInputManagerTest : public InputTest {
public:
    VelmoraInputManagerTest() {
        // A key press before the manager is asked for makes the keyboard the last device used,
        // which the tests rely on as their starting scheme.
        Tap("z");
        manager = VelmoraInputManager::Instance();
        manager->ControlSchemeChanged.Subscribe(owner, [this] { ++changes; });
        Step(2);
    }

    ControlSchemeId Scheme() const { return manager->ActiveControlScheme(); }
    int Disconnected() const { return manager->Config()->disconnectTriggerVar->Value(); }

    Ref<VelmoraInputManager> manager;
    int changes = 0;
};

TEST_F(VelmoraInputManagerTest, EnablesTheMapsAFrameAfterItStarts) {
    const InputActionAsset& editor = *manager->InputActionAsset();
    std::vector<bool> enabled;
    for (const auto& map : editor.Maps())
        enabled.push_back(map->IsEnabled());
    EXPECT_THAT(enabled, testing::ElementsAre(true, true, true, false, true));
    EXPECT_TRUE(manager->Input().StoryPictures().enabled());
    // The wrapper from Input() holds a separate asset object, so the maps are checked on both: the
    // loop above reads one, StoryPictures the other.
    EXPECT_NE(&manager->Input().asset(), &editor);
}

TEST_F(VelmoraInputManagerTest, FollowsTheUsersDevicesAndTellsTouchFromAPad) {
    EXPECT_EQ(Scheme(), ControlSchemeId::Keyboard);

    const int pad = AddPad();
    Button(pad, "buttonSouth", true);
    EXPECT_EQ(Scheme(), ControlSchemeId::Gamepad);

    // The pad is still connected when the touch button sends its value, so the scheme has to come
    // from the source of the last input, not from which devices exist.
    const Ref<OnScreenButton> touch = Make<OnScreenButton>();
    touch->SendValueToControl(1.0f);
    Step();
    EXPECT_EQ(Scheme(), ControlSchemeId::OnScreenGamepad);
    EXPECT_EQ(Logged("Changing to On-Screen"), 1);

    Tap("z");
    EXPECT_EQ(Scheme(), ControlSchemeId::Keyboard);
    // This test switches back to the keyboard once, so the count also covers the start in the
    // fixture.
    EXPECT_GE(Logged("Changing to Keyboard"), 2);
}

TEST_F(VelmoraInputManagerTest, AFingerOnTheMenusShowsTouchPromptsUntilAKeyIsPressed) {
    Input::Pointer({.device = DeviceKind::Touchscreen, .finger = 1, .phase = PointerPhase::Down, .position = {60, 60}});
    Step();
    EXPECT_EQ(Scheme(), ControlSchemeId::OnScreenGamepad);
    Input::Pointer({.device = DeviceKind::Touchscreen, .finger = 1, .phase = PointerPhase::Up, .position = {60, 60}});
    Step();

    Tap("z");
    EXPECT_EQ(Scheme(), ControlSchemeId::Keyboard);
}

TEST_F(VelmoraInputManagerTest, TellsOfEveryChangeAndRefusesUnknownSchemes) {
    // Drops the changes counted while the fixture started.
    changes = 0;
    manager->ChangeControlScheme("Keyboard");
    manager->ChangeControlScheme("Keyboard");
    EXPECT_EQ(changes, 2);

    // The unknown name throws before anything changes: no event is sent and the scheme stays.
    EXPECT_THROW(manager->ChangeControlScheme("Wheel"), MissingKeyError);
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(Scheme(), ControlSchemeId::Keyboard);
}

TEST_F(VelmoraInputManagerTest, LostDeviceRaisesTheFlagForFiveSecondsOfRealTime) {
    const int pad = AddPad();
    Button(pad, "buttonSouth", true);
    Input::DeviceRemoved(pad);
    EXPECT_EQ(Disconnected(), 0);
    Step();
    EXPECT_EQ(Disconnected(), 1);

    // A second loss restarts the countdown without a second raise; stopped time does not hold it.
    Time::SetScale(0);
    Advance(3);
    const int again = AddPad();
    Button(again, "buttonSouth", true);
    Input::DeviceRemoved(again);
    // The second loss comes 3 seconds after the first. At 6 seconds the first countdown would be
    // over, yet the flag is still up; at 8.5 seconds, 5.5 after the second loss, it is down.
    Advance(3);
    EXPECT_EQ(Disconnected(), 1);
    Advance(2.5);
    EXPECT_EQ(Disconnected(), 0);
    Time::SetScale(1);
}

TEST_F(VelmoraInputManagerTest, ResetDropsTheFlagAtTheNextFrame) {
    const int pad = AddPad();
    Button(pad, "buttonSouth", true);
    Input::DeviceRemoved(pad);
    Step(2);
    ASSERT_EQ(Disconnected(), 1);
    // This is well inside the five seconds, so the drop below can only come from Fire.
    Spawn(R"({"components": {"InputDisconnectReset": {}}})")->GetComponent<InputDisconnectReset>()->Fire();
    Step();
    EXPECT_EQ(Disconnected(), 0);
}

// The blackboard forgets the scheme with the session; a title that comes back must still show the player's prompts.
TEST_F(VelmoraInputManagerTest, RefreshAfterASessionResetTakesTheSchemeFromTheDevices) {
    Basics::MonoSingletonBase::ResetsSession();
    EXPECT_EQ(Scheme(), ControlSchemeId::OnScreenGamepad);
    manager->RefreshControlScheme();
    EXPECT_EQ(Scheme(), ControlSchemeId::Keyboard);
}

} // namespace
} // namespace Velmora

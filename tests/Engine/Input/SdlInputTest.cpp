#include "Engine/Input/InputSystem.h"
#include "Engine/Input/InputTest.h"

#include <SDL.h>
#include <gmock/gmock.h>

namespace Velmora {
namespace {

using testing::ElementsAre;
using SdlInputTest = InputTest;

SDL_Event KeyEvent(SDL_Scancode code, bool down, bool repeat = false) {
    SDL_Event event{};
    event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    event.key.keysym.scancode = code;
    event.key.repeat = repeat ? 1 : 0;
    return event;
}

TEST_F(SdlInputTest, KeysArriveByTheirControlNamesAndRepeatsAreIgnored) {
    InputActionAsset& game = Game();
    game.Enable();
    Record(game.GetAction("UI/Submit"));
    Record(game.GetAction("Move"));
    Input::HandleEvent(KeyEvent(SDL_SCANCODE_RETURN, true));
    Input::HandleEvent(KeyEvent(SDL_SCANCODE_RETURN, true, true));
    Input::HandleEvent(KeyEvent(SDL_SCANCODE_LEFT, true));
    Step();
    Input::HandleEvent(KeyEvent(SDL_SCANCODE_RETURN, false));
    Step();
    EXPECT_THAT(Heard(),
                ElementsAre("started UI/Submit enter", "performed UI/Submit enter", "started Ingame/Move leftArrow",
                            "performed Ingame/Move leftArrow", "canceled UI/Submit enter"));
}

TEST_F(SdlInputTest, MouseAndFingersAreMappedFromTheWindowIntoTheView) {
    // The view fills the middle of a 1920 x 1200 window, between bars of 60 pixels.
    Input::SetViewRect({{0, 60}, {1920, 1140}});
    SDL_Event click{};
    click.type = SDL_MOUSEBUTTONDOWN;
    click.button.button = SDL_BUTTON_LEFT;
    click.button.x = 960;
    click.button.y = 60;
    Input::HandleEvent(click);
    SDL_Event finger{};
    finger.type = SDL_FINGERDOWN;
    finger.tfinger.fingerId = 42;
    finger.tfinger.x = 0.25f;
    finger.tfinger.y = 1;
    Input::HandleEvent(finger);
    Step();
    ASSERT_EQ(Pointers::ThisFrame().size(), 2u);
    EXPECT_EQ(Pointers::ThisFrame()[0].position, Vec2(320, 360));
    EXPECT_EQ(Pointers::ThisFrame()[0].device, DeviceKind::Mouse);
    EXPECT_EQ(Pointers::ThisFrame()[1].pointer, 1);
    // A quarter across and at the very bottom of the window, in its lower bar.
    EXPECT_EQ(Pointers::ThisFrame()[1].position, Vec2(160, -20));
}

// Off-screen video has SDL's own layout, a US keyboard: the names that it hands over are the keys' own names, so
// prompts look as they do without a layout.
TEST_F(SdlInputTest, KeyboardTakesThePlatformsLayoutNamesOnAChangeOfLayout) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    SDL_Event changed{};
    changed.type = SDL_KEYMAPCHANGED;
    Input::HandleEvent(changed);
    const Input::KeyLabels& labels = InputSystem::Get().KeyLabels();
    ASSERT_TRUE(labels);
    for (const auto& [key, printed] :
         {std::pair{"a", "A"}, {"z", "Z"}, {"digit0", "0"}, {"quote", "'"}, {"slash", "/"}})
        EXPECT_EQ(labels(key), printed) << key;
    for (const InputControl& own : InputSystem::Template("Keyboard")->Controls())
        EXPECT_EQ(Input::KeyDisplayName(own.Path()), own.DisplayName()) << own.Path();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

/// Hands every waiting SDL event to the input service, then runs a frame.
void Pump(InputTest& test) {
    SDL_PumpEvents();
    SDL_Event event;
    while (SDL_PollEvent(&event))
        Input::HandleEvent(event);
    test.Step();
}

TEST_F(SdlInputTest, GamepadsAreOpenedAsTheyArriveAndLostAsTheyLeave) {
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER), 0) << SDL_GetError();
    const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                                SDL_CONTROLLER_BUTTON_MAX, 0);
    ASSERT_GE(index, 0) << SDL_GetError();
    const SDL_JoystickID instance = SDL_JoystickGetDeviceInstanceID(index);
    Pump(*this);
    InputDevice* pad = Input::Current(DeviceKind::Gamepad);
    ASSERT_NE(pad, nullptr);

    InputAction& dash = Game().GetAction("SimpleDash");
    dash.Enable();
    SDL_Joystick* joystick = SDL_JoystickFromInstanceID(instance);
    ASSERT_NE(joystick, nullptr);
    SDL_JoystickSetVirtualButton(joystick, SDL_CONTROLLER_BUTTON_A, 1);
    SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_LEFTY, -32767);
    SDL_JoystickUpdate();
    Pump(*this);
    EXPECT_TRUE(dash.IsPressed());
    EXPECT_FLOAT_EQ(pad->FindControl("leftStick/y")->ReadFloat(), 1);
    SDL_JoystickSetVirtualButton(joystick, SDL_CONTROLLER_BUTTON_A, 0);
    SDL_JoystickUpdate();
    Pump(*this);
    EXPECT_FALSE(dash.IsPressed());

    // A new run finds the pad that is already there, at its first input update.
    Restart();
    EXPECT_TRUE(Input::Devices().empty());
    Step();
    ASSERT_NE(Input::Current(DeviceKind::Gamepad), nullptr);

    SDL_JoystickDetachVirtual(index);
    Pump(*this);
    EXPECT_EQ(Input::Current(DeviceKind::Gamepad), nullptr);
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

} // namespace
} // namespace Velmora

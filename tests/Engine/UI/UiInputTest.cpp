/*
 * Feeds key and pointer events in at the device end and checks what arrives at the buttons. The
 * events pass through the input system, keys by way of the UI action map, and a UiInputModule
 * turns them into moves, submits and presses once the test steps on. The fixture builds three
 * buttons in a row at x 100, 160 and 220.
 */
#include "Engine/Core/Time.h"
#include "Engine/Input/Input.h"
#include "Engine/Input/InputActionAsset.h"
#include "Engine/Input/Pointers.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/Selectable.h"
#include "Engine/UI/UiInputModule.h"
#include "Engine/UI/UiTest.h"

namespace Velmora {
namespace {

/// The game's own actions and devices drive a row of three buttons.
class UiInputTest : public UiTest {
public:
    InputActionMap& map = Content::Load<InputActionAsset>("input/VelmoraInput")->GetMap("UI");
    std::vector<Ref<Button>> buttons;
    std::vector<std::string> clicks;

    UiInputTest() {
        // The module is handed pointers to actions of this map, which belongs to the loaded asset
        // and not to the fixture.
        map.Enable();
        auto module = canvasObject->AddComponent<UiInputModule>();
        module->navigate = &map.GetAction("Navigate");
        module->submit = &map.GetAction("Submit");
        for (int i = 0; i < 3; ++i) {
            const std::string name = fmt::format("Button {}", i);
            auto rect = Element(name, {{0, 0}, {0, 0}, {0.5f, 0.5f}, {40, 20}, {100.0f + 60 * i, 100}});
            rect->GetObject().AddComponent<UiImage>();
            buttons.push_back(rect->GetObject().AddComponent<Button>());
            buttons.back()->onClick.Subscribe(owner, [this, name] { clicks.push_back(name); });
        }
        Step();
    }
    void Key(std::string_view key, bool down) {
        Input::Key(key, down);
        // A step after each change gives the press and the release a frame of their own.
        Step();
    }
    std::string SelectedName() { return UI::Selected() ? UI::Selected()->Name() : "none"; }
};

TEST_F(UiInputTest, KeysMoveTheSelectionOnceAndThenRepeatWhileHeld) {
    buttons[0]->Select();
    Key("rightArrow", true);
    EXPECT_EQ(SelectedName(), "Button 1");
    Step(10);
    EXPECT_EQ(SelectedName(), "Button 1") << "not before the repeat delay";
    // The repeat comes within these 30 steps. Further repeats could not go beyond Button 2, the
    // last in the row, so the exact repeat rate does not matter here.
    Step(30);
    EXPECT_EQ(SelectedName(), "Button 2");
    Key("rightArrow", false);
    Key("enter", true);
    Key("enter", false);
    EXPECT_EQ(clicks, std::vector<std::string>{"Button 2"});

    Time::SetScale(0);
    Key("leftArrow", true);
    Key("leftArrow", false);
    EXPECT_EQ(SelectedName(), "Button 1") << "menus move while the game is paused";
    // The scale is not bound to an object of this test, so it is put back by hand.
    Time::SetScale(1);
}

TEST_F(UiInputTest, TheModuleTellsOfEveryStepThatMovedTheSelectionAndOfEverySubmit) {
    const Ref<UiInputModule> module = canvasObject->GetComponent<UiInputModule>();
    int moves = 0;
    int submits = 0;
    module->Moved.Subscribe(owner, [&] { ++moves; });
    module->Submitted.Subscribe(owner, [&] { ++submits; });
    const auto press = [this](std::string_view key) {
        Key(key, true);
        Key(key, false);
    };
    press("enter");
    EXPECT_EQ(submits, 0) << "nothing is selected";
    buttons[1]->Select();
    press("rightArrow");
    press("rightArrow");
    // The first press goes from Button 1 to Button 2 and the second finds the end of the row, so
    // two presses make one move.
    EXPECT_EQ(moves, 1) << "the second step found no neighbour";
    press("enter");
    EXPECT_EQ(submits, 1);
}

TEST_F(UiInputTest, OfTwoModulesOnlyTheOneEnabledLastActs) {
    const Ref<UiInputModule> popupModule = canvasObject->AddComponent<UiInputModule>();
    // Both modules listen to the same two actions. If both acted, one key press would go on to
    // Button 2 and enter would click twice.
    popupModule->navigate = &map.GetAction("Navigate");
    popupModule->submit = &map.GetAction("Submit");
    Step();
    buttons[0]->Select();
    Key("rightArrow", true);
    Key("rightArrow", false);
    Key("enter", true);
    Key("enter", false);
    EXPECT_EQ(SelectedName(), "Button 1");
    EXPECT_EQ(clicks, std::vector<std::string>{"Button 1"});

    popupModule->SetEnabled(false);
    Key("rightArrow", true);
    Key("rightArrow", false);
    EXPECT_EQ(SelectedName(), "Button 2") << "the earlier module takes over";
}

TEST_F(UiInputTest, TouchesAndTheMousePressWhatTheyLandOn) {
    Input::Pointer({DeviceKind::Touchscreen, 7, PointerPhase::Down, {160, 100}});
    Step();
    EXPECT_EQ(SelectedName(), "Button 1");
    // An assert, because the next line reads the first entry and must not run on an empty list.
    ASSERT_EQ(Pointers::All().size(), 1u);
    EXPECT_EQ(Pointers::Captor(Pointers::All()[0].id), &buttons[1]->GetObject()) << "the UI holds the finger";
    // Three events wait for a single step. They have to be handled one by one and in order, or the
    // mouse press and release would cancel out and Button 2 get no click.
    Input::Pointer({DeviceKind::Touchscreen, 7, PointerPhase::Up, {160, 100}});
    Input::Pointer({DeviceKind::Mouse, 0, PointerPhase::Down, {220, 100}});
    Input::Pointer({DeviceKind::Mouse, 0, PointerPhase::Up, {220, 100}});
    Step();
    EXPECT_EQ(clicks, (std::vector<std::string>{"Button 1", "Button 2"}));
}

} // namespace
} // namespace Velmora

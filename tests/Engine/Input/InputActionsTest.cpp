/*
 * Feeds key, pad and pointer events into the engine, steps it, and checks what input actions
 * report through their events, phases and values. Key, Tap and Button step by themselves, while a
 * direct Input::PadAxis or Input::Pointer call needs a later Step or Advance. Record writes an
 * action's events into one shared list, and Heard returns that list and empties it, so an
 * expectation covers only what came since the last Heard. Many expected names and orders come from
 * the game's own input text, so editing that text can change results here.
 */
#include "Engine/Core/Errors.h"
#include "Engine/Core/Time.h"
#include "Engine/Input/InputTest.h"
#include "Support/Allocations.h"

#include <gmock/gmock.h>

namespace Velmora {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using InputActionsTest = InputTest;

/// One map "Test" with the given actions and bindings, written as JSON lists.
std::string OneMap(const std::string& actions, const std::string& bindings) {
    // Both arguments are pasted in as they are, so they must already be JSON lists, brackets
    // included. An empty list is "[]", not an empty string.
    return R"({"maps": [{"name": "Test", "actions": )" + actions + R"(, "bindings": )" + bindings + "}]}";
}

// The extra text lands right after the path's closing quote, so it has to bring its own leading
// comma, as in , "processors": "Deadzone".
std::string Bind(const std::string& action, const std::string& path, const std::string& extra = "") {
    return R"({"action": ")" + action + R"(", "path": ")" + path + "\"" + extra + "}";
}

TEST_F(InputActionsTest, GameTextHasItsMapsInOrder) {
    InputActionAsset& game = Game();
    const char* names[] = {"System", "Ingame", "UI", "Story Pictures", "Touch Controls"};
    ASSERT_EQ(game.Maps().size(), std::size(names));
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(game.Map(i).Name(), names[i]);
    // Five maps have the indices 0 to 4, so 5 is the first one out of range. A bad index and an
    // unknown name throw different errors, while the scheme lookup below answers -1 instead.
    EXPECT_THROW(game.Map(5), OutOfRangeError);
    EXPECT_THROW(game.GetMap("Menus"), MissingKeyError);
    EXPECT_EQ(game.GetAction("UI/Submit").FullName(), "UI/Submit");
    EXPECT_EQ(game.GetAction("Story Pictures/Pan").Type(), ActionType::Value);
    // An action can be reached with or without its map's name, and both ways must lead to the same
    // object, hence the comparison of addresses.
    EXPECT_EQ(game.FindPart("Ingame/Move"), &game.GetAction("Move"));
    EXPECT_EQ(game.FindControlSchemeIndex("Gamepad"), 1);
    EXPECT_EQ(game.FindControlSchemeIndex("Touch"), -1);
}

TEST_F(InputActionsTest, BindingsAreFoundByTheirFields) {
    InputActionAsset& game = Game();
    InputAction* action = nullptr;
    // Only the fields that are filled in narrow the search. The index counts through the bindings
    // of the whole asset, not of one map, which is why it can be used on Bindings() below.
    const int index = game.FindBinding({.path = "<Gamepad>/rightTrigger", .action = "Sprint"}, action);
    ASSERT_GE(index, 0);
    EXPECT_EQ(action, &game.GetAction("Sprint"));
    EXPECT_EQ(game.Bindings()[index]->interactions, "Hold");
    // This position depends on the game's text: a binding inserted before the chord's second
    // modifier moves it away from 7.
    EXPECT_EQ(game.FindBinding({.name = "modifier2"}, action), 7);
    EXPECT_EQ(action, &game.GetAction("Open Debug"));
    EXPECT_EQ(game.FindBinding({.path = "<Keyboard>/f12"}, action), -1);
    // A failed search must also clear the output, which still pointed to Open Debug from the
    // search before.
    EXPECT_EQ(action, nullptr);
    EXPECT_TRUE(game.Contains(*game.Actions().back()));
    EXPECT_EQ(game.Actions().back()->FullName(), "Touch Controls/Point");
}

TEST_F(InputActionsTest, MistakesInTheTextNameTheirPlace) {
    // Each text is broken in one place, and the message must quote the culprit or say what is
    // wrong with it, so that someone editing the file can find it. A composite part is wrong in
    // two ways here: with no composite before it, or with a name its composite does not know.
    const struct {
        std::string text;
        const char* message;
    } cases[] = {
        {OneMap(R"([{"name": "A", "type": "Vlaue"}])", "[]"), "no action type \"Vlaue\""},
        {OneMap(R"([{"name": "A"}, {"name": "A"}])", "[]"), "two actions \"A\""},
        {OneMap(R"([{"name": "A"}])", "[" + Bind("B", "<Keyboard>/a") + "]"), "names the action \"B\""},
        {OneMap(R"([{"name": "A"}])", "[" + Bind("A", "Keyboard/a") + "]"), "does not start with a device"},
        {OneMap(R"([{"name": "A"}])", "[" + Bind("A", "<Keyboard>/a", R"(, "processors": "Deadzone")") + "]"),
         "no processor \"Deadzone\""},
        {OneMap(R"([{"name": "A"}])", "[" + Bind("A", "<Keyboard>/a", R"(, "interactions": "Tap")") + "]"),
         "no interaction \"Tap\""},
        {OneMap(R"([{"name": "A"}])", "[" + Bind("A", "3DVector", R"(, "isComposite": true)") + "]"),
         "no composite \"3DVector\""},
        {OneMap(R"([{"name": "A"}])", "[" + Bind("A", "<Keyboard>/a", R"(, "isPartOfComposite": true)") + "]"),
         "follows no composite"},
        {OneMap(R"([{"name": "A"}])", "[" + Bind("A", "2DVector", R"(, "isComposite": true)") + "," +
                                          Bind("A", "<Keyboard>/a", R"(, "isPartOfComposite": true, "name": "north")") +
                                          "]"),
         "no part \"north\""},
        {R"({"maps": {}})", "\"maps\" must be a list"},
    };
    for (const auto& [text, message] : cases) {
        try {
            InputActionAsset::FromText(text);
            // This marks the test as failed without leaving it, so the remaining cases still run.
            // An exception of another type is not caught here and fails the test as well.
            ADD_FAILURE() << "No error for " << text;
        } catch (const ContentError& error) {
            EXPECT_THAT(error.what(), HasSubstr(message));
        }
    }
}

TEST_F(InputActionsTest, ContentCheckFindsPathsThatNameNoControl) {
    // Of the four bindings, two name missing controls and one repeats the action's id. The path
    // <Pen>/tip brings no complaint, although nothing is known here of such a device, and {Submit}
    // is a usage that a gamepad has while {Jump} is not.
    AddFile("input/typo.json",
            R"({"type": "InputActionAsset", "maps": [{"name": "M", "actions": [{"name": "A", "id": "7"}],
        "bindings": [{"action": "A", "path": "<Keyboard>/spcae"}, {"action": "A", "path": "<Pen>/tip"},
                     {"action": "A", "path": "<Gamepad>/{Submit}", "id": "7"},
                     {"action": "A", "path": "<Gamepad>/{Jump}"}]}]})");
    std::vector<std::string> mistakes;
    // The check covers all content, so only the mistakes that mention this test's file are kept.
    for (const std::string& mistake : Content::CheckAll())
        if (mistake.find("typo") != std::string::npos)
            mistakes.push_back(mistake);
    ASSERT_EQ(mistakes.size(), 3u);
    EXPECT_THAT(mistakes[0], HasSubstr("M/A: a Keyboard has no control <Keyboard>/spcae"));
    EXPECT_THAT(mistakes[1], HasSubstr("the id 7 is given twice"));
    EXPECT_THAT(mistakes[2], HasSubstr("no control <Gamepad>/{Jump}"));
}

TEST_F(InputActionsTest, ContentRefersToAnActionByItsFullName) {
    // The part after the # is looked up inside the loaded asset, and the pointer must be the very
    // action that the asset owns. A copy would miss the enabling and the listeners of the
    // original.
    EXPECT_EQ(Content::Load<InputAction>("input/VelmoraInput#UI/Submit"), &Game().GetAction("UI/Submit"));
}

// One control may drive several actions, and none of them uses up the press. Each action goes
// through started and performed before the next one begins. Attack is recorded but not heard for
// space, which shows that only bound actions react.
TEST_F(InputActionsTest, OnePressPerformsEveryBoundAction) {
    InputActionAsset& game = Game();
    game.Enable();
    for (const char* name : {"SimpleDash", "Inspect", "Attack"})
        Record(game.GetAction(name));
    Tap("space");
    EXPECT_THAT(Heard(), ElementsAre("started Ingame/SimpleDash space", "performed Ingame/SimpleDash space",
                                     "started Ingame/Inspect space", "performed Ingame/Inspect space",
                                     "canceled Ingame/SimpleDash space", "canceled Ingame/Inspect space"));
    const int pad = AddPad();
    Button(pad, "buttonWest", true);
    // Attack is heard before Inspect although it was recorded last, so the order does not follow
    // the order of subscribing.
    EXPECT_THAT(Heard(), ElementsAre("started Ingame/Attack buttonWest", "performed Ingame/Attack buttonWest",
                                     "started Ingame/Inspect buttonWest", "performed Ingame/Inspect buttonWest"));
}

// The questions about this frame hold for a single step, while IsPressed and the phase last as
// long as the key is down. Key has already stepped when it returns, so the answers belong to the
// frame that took the event.
TEST_F(InputActionsTest, ButtonStatesFollowTheFrames) {
    InputAction& dash = Game().GetAction("SimpleDash");
    dash.Enable();
    Key("space", true);
    EXPECT_TRUE(dash.IsPressed());
    EXPECT_TRUE(dash.WasPressedThisFrame());
    EXPECT_TRUE(dash.WasPerformedThisFrame());
    EXPECT_EQ(dash.Phase(), ActionPhase::Performed);
    Step();
    EXPECT_FALSE(dash.WasPressedThisFrame());
    EXPECT_TRUE(dash.IsPressed());
    Key("space", false);
    EXPECT_TRUE(dash.WasReleasedThisFrame());
    EXPECT_EQ(dash.Phase(), ActionPhase::Waiting);
    dash.Disable();
    EXPECT_EQ(dash.Phase(), ActionPhase::Disabled);
}

// The triggers carry a Hold interaction and the shift key does not, so the same action waits for
// one and fires at once for the other.
TEST_F(InputActionsTest, TriggersSprintOnlyAfterHoldingButShiftAtOnce) {
    InputAction& sprint = Game().GetAction("Sprint");
    sprint.Enable();
    Record(sprint);
    const int pad = AddPad();
    Input::PadAxis(pad, "leftTrigger", 0.3f);
    Step();
    // A trigger at 0.3 is still short of its press point, so not even started may be told.
    EXPECT_TRUE(Heard().empty());
    Input::PadAxis(pad, "leftTrigger", 1);
    Advance(0.3);
    EXPECT_THAT(Heard(), ElementsAre("started Ingame/Sprint leftTrigger"));
    // The trigger has now been held for 0.3 + 0.15 = 0.45 seconds. The hold time must therefore
    // lie above 0.3 and at most at 0.45, and changing it in the game's text beyond that breaks
    // this test.
    Advance(0.15);
    EXPECT_THAT(Heard(), ElementsAre("performed Ingame/Sprint leftTrigger"));
    Input::PadAxis(pad, "leftTrigger", 0);
    Step();
    EXPECT_THAT(Heard(), ElementsAre("canceled Ingame/Sprint leftTrigger"));

    // Let go after 0.2 seconds, before the hold is complete, the press ends as canceled without
    // having performed.
    Input::PadAxis(pad, "rightTrigger", 1);
    Advance(0.2);
    Input::PadAxis(pad, "rightTrigger", 0);
    Step();
    EXPECT_THAT(Heard(), ElementsAre("started Ingame/Sprint rightTrigger", "canceled Ingame/Sprint rightTrigger"));

    Key("leftShift", true);
    EXPECT_THAT(Heard(), ElementsAre("started Ingame/Sprint leftShift", "performed Ingame/Sprint leftShift"));
}

// ReleaseOnly and PressAndRelease end with performed and send no canceled, so a listener that
// tidies up only on canceled would not be called for them. The long Hold is released well before
// its 5 seconds and so ends as canceled.
TEST_F(InputActionsTest, PressBehavioursChooseWhenToPerform) {
    const struct {
        const char* interaction;
        std::vector<std::string> onPress;
        std::vector<std::string> onRelease;
    } cases[] = {
        {"Press", {"started Test/A a", "performed Test/A a"}, {"canceled Test/A a"}},
        {"Press(behavior=ReleaseOnly)", {"started Test/A a"}, {"performed Test/A a"}},
        {"Press(behavior=PressAndRelease)", {"started Test/A a", "performed Test/A a"}, {"performed Test/A a"}},
        {"Hold(duration=5)", {"started Test/A a"}, {"canceled Test/A a"}},
    };
    for (const auto& [interaction, onPress, onRelease] : cases) {
        InputAction& action =
            FromText(OneMap(R"([{"name": "A"}])",
                            "[" +
                                Bind("A", "<Keyboard>/a", std::string(R"(, "interactions": ")") + interaction + "\"") +
                                "]"))
                .GetAction("A");
        action.Enable();
        Record(action);
        Key("a", true);
        EXPECT_EQ(Heard(), onPress) << interaction;
        Key("a", false);
        EXPECT_EQ(Heard(), onRelease) << interaction;
        // The copies of earlier rounds live on with their listeners, and all bind the same key
        // under the same name. Left enabled, they would write extra lines into the next round's
        // list.
        action.Disable();
    }
}

// The four arrows act as one composite value. Each change is told under the key that caused it,
// and canceled comes only when the whole vector is back at zero.
TEST_F(InputActionsTest, ArrowsMakeANormalisedVectorNamedByTheirKey) {
    InputAction& move = Game().GetAction("Move");
    move.Enable();
    Record(move);
    Key("upArrow", true);
    Key("rightArrow", true);
    EXPECT_THAT(Heard(), ElementsAre("started Ingame/Move upArrow", "performed Ingame/Move upArrow",
                                     "performed Ingame/Move rightArrow"));
    // Up and right together give (1, 1), which is scaled to length 1, so each part is the square
    // root of 0.5, about 0.707.
    EXPECT_NEAR(move.ReadVector().x, std::sqrt(0.5f), 1e-6f);
    EXPECT_NEAR(move.ReadVector().y, std::sqrt(0.5f), 1e-6f);
    Key("upArrow", false);
    EXPECT_EQ(move.ReadVector(), Vec2(1, 0));
    Key("rightArrow", false);
    // Letting go of up is a change of value from the diagonal to (1, 0), so it is told as
    // performed and carries the name of the released key.
    EXPECT_THAT(Heard(), ElementsAre("performed Ingame/Move upArrow", "canceled Ingame/Move rightArrow"));
    EXPECT_EQ(move.ReadVector(), Vec2());
}

TEST_F(InputActionsTest, StickDeadzoneDropsSmallTiltsAndRescalesTheRest) {
    InputAction& move = Game().GetAction("Move");
    move.Enable();
    const int pad = AddPad();
    const struct {
        float x;
        // Tilts up to 0.15 count as zero, and the range from there to 0.95 is stretched to 0 to 1:
        // 0.55 gives (0.55 - 0.15) / 0.8 = 0.5. A full tilt would give 1.0625 and is held at 1.
        float expected;
    } cases[] = {{0.1f, 0}, {0.55f, 0.5f}, {1, 1}, {0, 0}};
    for (const auto& [x, expected] : cases) {
        Input::PadAxis(pad, "leftStick/x", x);
        Step();
        EXPECT_NEAR(move.ReadVector().x, expected, 1e-5f) << x;
        // A tilt inside the dead zone must not count as activity, so 0.1 leaves the action idle
        // even though the raw stick has moved.
        EXPECT_EQ(move.IsInProgress(), expected != 0) << x;
    }
}

TEST_F(InputActionsTest, ValueFollowsTheStrongestBinding) {
    InputAction& move = Game().GetAction("Move");
    move.Enable();
    const int pad = AddPad();
    Input::PadAxis(pad, "leftStick/y", -0.5f);
    // This call's step delivers the stick's tilt as well. The arrow's length of 1 beats the
    // stick's 0.4375, and the two are not added up.
    Key("rightArrow", true);
    EXPECT_EQ(move.ReadVector(), Vec2(1, 0));
    Key("rightArrow", false);
    // With the arrow gone the stick takes over without having moved again: (0.5 - 0.15) / 0.8 =
    // 0.4375, pointing down.
    EXPECT_NEAR(move.ReadVector().y, -(0.5f - 0.15f) / 0.8f, 1e-5f);
    EXPECT_EQ(move.ActiveControl()->Path(), "leftStick");
}

TEST_F(InputActionsTest, ChordNeedsItsModifiersFirst) {
    InputAction& debug = Game().GetAction("Open Debug");
    debug.Enable();
    Record(debug);
    const int pad = AddPad();
    // Select is the button of this chord and the shoulders are its modifiers. Pressed before them
    // it does nothing, even once all three are down. It has to be let go and pressed again while
    // both shoulders are held.
    Button(pad, "select", true);
    Button(pad, "leftShoulder", true);
    Button(pad, "rightShoulder", true);
    EXPECT_TRUE(Heard().empty());
    Button(pad, "select", false);
    Button(pad, "select", true);
    EXPECT_THAT(Heard(), ElementsAre("started System/Open Debug select", "performed System/Open Debug select"));
    // Losing one modifier ends the chord although select is still down, and the event names the
    // control that broke it.
    Button(pad, "leftShoulder", false);
    EXPECT_THAT(Heard(), ElementsAre("canceled System/Open Debug leftShoulder"));
}

TEST_F(InputActionsTest, DpadTellsWhichButtonActed) {
    InputAction& navigate = Game().GetAction("UI/Navigate");
    navigate.Enable();
    std::vector<std::pair<std::string, Vec2>> performed;
    navigate.performed.Subscribe(owner, [&](const ActionContext& context) {
        // The name and value are copied out while the listener runs, because both describe the
        // moment of the event and the action moves on afterwards.
        performed.emplace_back(context.control->DisplayName(), context.ReadVector());
    });
    const int pad = AddPad();
    Button(pad, "dpad/right", true);
    Button(pad, "dpad/right", false);
    Button(pad, "dpad/left", true);
    EXPECT_THAT(performed, ElementsAre(std::pair<std::string, Vec2>("Right", {1, 0}),
                                       std::pair<std::string, Vec2>("Left", {-1, 0})));

    // Turning while held performs nothing new, but the value follows.
    Button(pad, "dpad/up", true);
    Button(pad, "dpad/left", false);
    EXPECT_EQ(performed.size(), 2u);
    EXPECT_EQ(navigate.ReadVector(), Vec2(0, 1));
}

// The same control name means Submit on one pad and Cancel on the other, since the binding goes by
// usage and the pad's family decides which button has that usage.
TEST_F(InputActionsTest, SubmitAndCancelFollowThePadFamily) {
    InputActionAsset& game = Game();
    game.GetMap("UI").Enable();
    Record(game.GetAction("UI/Submit"));
    Record(game.GetAction("UI/Cancel"));
    const int plain = AddPad();
    const int swapped = AddPad(GamepadFamily::SwappedLetterFaces);
    Button(plain, "buttonSouth", true);
    Button(swapped, "buttonSouth", true);
    EXPECT_THAT(Heard(), ElementsAre("started UI/Submit buttonSouth", "performed UI/Submit buttonSouth",
                                     "started UI/Cancel buttonSouth", "performed UI/Cancel buttonSouth"));
}

TEST_F(InputActionsTest, ListenersAddedDuringAPressMissIt) {
    InputActionAsset& game = Game();
    game.Enable();
    int cancels = 0;
    // Escape both pauses and cancels: the pause menu that opens must not close on the same press.
    game.GetAction("Pause").performed.Subscribe(
        owner, [&] { game.GetAction("UI/Cancel").performed.Subscribe(owner, [&] { ++cancels; }); });
    Tap("escape");
    EXPECT_EQ(cancels, 0);
    // The key z also triggers Cancel but not Pause, so it reaches the one listener added before
    // without adding a second. Another escape would have subscribed again.
    Tap("z");
    EXPECT_EQ(cancels, 1);
}

TEST_F(InputActionsTest, ListenersMayDisableOrDestroyWhatIsStillToHear) {
    InputActionAsset& game = Game();
    game.Enable();
    // SimpleDash comes before Inspect for the same key, so its listener runs while Inspect's
    // events are still due. Inspect must not even hear started.
    Record(game.GetAction("Inspect"));
    // Dashing turns off the map before the same press reaches Inspect.
    game.GetAction("SimpleDash").performed.Subscribe(owner, [&] { game.GetMap("Ingame").Disable(); });
    Tap("space");
    EXPECT_TRUE(Heard().empty());

    // This copy is held by the test itself and not through the fixture's FromText, so that a
    // listener can really destroy it.
    auto copy = InputActionAsset::FromText(*Content::ReadFile("input/VelmoraInput.json"));
    copy->Enable();
    int inspected = 0;
    // The asset goes away in the middle of telling its own event. Delivery must then stop without
    // touching the action, its listeners or the Inspect event that was next.
    copy->GetAction("SimpleDash").performed.Subscribe(owner, [&] { copy.reset(); });
    copy->GetAction("Inspect").performed.Subscribe(owner, [&] { ++inspected; });
    Tap("space");
    EXPECT_EQ(copy, nullptr);
    EXPECT_EQ(inspected, 0);
}

TEST_F(InputActionsTest, ListenerThatThrowsIsLoggedAndTheNextStillHears) {
    InputAction& attack = Game().GetAction("Attack");
    attack.Enable();
    int heardAfter = 0;
    attack.performed.Subscribe(owner, [] { throw InvalidOperationError("the sword is stuck"); });
    attack.performed.Subscribe(owner, [&] { ++heardAfter; });
    // The error is announced before the tap, as it is logged during the tap's step. The exception
    // must not leave the step either, or the count below would not be reached.
    ExpectError("the sword is stuck");
    Tap("z");
    EXPECT_EQ(heardAfter, 1);
}

TEST_F(InputActionsTest, QuietFramesAllocateNothing) {
    InputActionAsset& game = Game();
    game.Enable();
    const int pad = AddPad();
    Input::PadAxis(pad, "leftTrigger", 1);
    Key("rightArrow", true);
    // Holding a trigger, a key and a finger keeps three kinds of device active during the measured
    // frames, which tests more than an idle engine would.
    Input::Pointer({.device = DeviceKind::Touchscreen, .finger = 3, .phase = PointerPhase::Down, .position = {5, 5}});
    // The first frames deliver the presses and may allocate. Only the frames after them, in which
    // no new event arrives, are held to zero.
    Step(3);
    const std::size_t before = Testing::AllocationCount();
    Step(30);
    EXPECT_EQ(Testing::AllocationCount(), before);
}

TEST_F(InputActionsTest, InputRunsWhileTimeStandsStill) {
    InputAction& sprint = Game().GetAction("Sprint");
    sprint.Enable();
    // With a scale of 0, game time does not advance. The Hold must still complete within 0.5
    // seconds, so its timer runs on unscaled time, and actions keep working in a paused game.
    Time::SetScale(0);
    Step();
    const int pad = AddPad();
    Input::PadAxis(pad, "leftTrigger", 1);
    Advance(0.5);
    EXPECT_EQ(sprint.Phase(), ActionPhase::Performed);
}

TEST_F(InputActionsTest, EnablingIsAFlagAndDisablingCancels) {
    InputAction& dash = Game().GetAction("SimpleDash");
    Record(dash);
    dash.Enable();
    // Enabling twice does not count up, so the single Disable below is enough to switch the action
    // off.
    dash.Enable();
    Key("space", true);
    // The key is still down here. Listeners must hear canceled, or whatever they began on the
    // press would never end.
    dash.Disable();
    EXPECT_FALSE(dash.IsEnabled());
    EXPECT_THAT(Heard(), ElementsAre("started Ingame/SimpleDash space", "performed Ingame/SimpleDash space",
                                     "canceled Ingame/SimpleDash space"));
    Key("space", false);
    dash.Enable();
    Tap("space");
    // Three lines mean one started, one performed and one canceled: the listeners outlived the
    // disabling and were not doubled by enabling again.
    EXPECT_EQ(Heard().size(), 3u);
}

TEST_F(InputActionsTest, InitialStateCheckActsOnWhatIsAlreadyHeld) {
    InputActionAsset& game = Game();
    // Both keys go down before any action is enabled, so the actions have no press event to react
    // to.
    Key("leftArrow", true);
    Key("space", true);
    game.GetMap("Ingame").Enable();
    Record(game.GetAction("Move"));
    Record(game.GetAction("SimpleDash"));
    Step();
    // Move picks up the held arrow on the next step, while SimpleDash ignores the held space.
    // Otherwise a key still down from another screen would set off a dash as soon as the map is
    // enabled.
    EXPECT_THAT(Heard(), ElementsAre("started Ingame/Move leftArrow", "performed Ingame/Move leftArrow"));
    Key("space", false);
    // A press that was not taken up has no end to tell either.
    EXPECT_TRUE(Heard().empty());
}

TEST_F(InputActionsTest, CopiesFromTextAreSeparateAssets) {
    InputActionAsset& game = Game();
    InputActionAsset& copy = FromText(*Content::ReadFile("input/VelmoraInput.json"));
    copy.Enable();
    EXPECT_TRUE(copy.Map(1).IsEnabled());
    EXPECT_FALSE(game.Map(1).IsEnabled());
    // Switching the original's map on and off must leave the copy's map of the same index enabled,
    // so the state belongs to the asset and not to the map's name.
    game.Map(3).Enable();
    game.Map(3).Disable();
    EXPECT_TRUE(copy.Map(3).IsEnabled());
    int copyDashes = 0, gameDashes = 0;
    copy.GetAction("SimpleDash").performed.Subscribe(owner, [&] { ++copyDashes; });
    game.GetAction("SimpleDash").performed.Subscribe(owner, [&] { ++gameDashes; });
    // Both assets bind space, but the original's Ingame map was left disabled, so its counter
    // stays at 0.
    Tap("space");
    EXPECT_EQ(copyDashes, 1);
    EXPECT_EQ(gameDashes, 0);
}

TEST_F(InputActionsTest, PassThroughPerformsOnEveryChange) {
    InputActionAsset& game = Game();
    game.GetMap("Touch Controls").Enable();
    std::vector<Vec2> points;
    game.GetAction("Point").performed.Subscribe(owner, [&](const ActionContext& c) { points.push_back(c.value); });
    Record(game.GetAction("Click"));
    // Down and Move arrive within one step and still give two points, so changes inside a frame
    // are not merged. The later Up repeats the last position and adds no third point.
    Input::Pointer({.device = DeviceKind::Touchscreen, .finger = 7, .phase = PointerPhase::Down, .position = {10, 20}});
    Input::Pointer({.device = DeviceKind::Touchscreen, .finger = 7, .phase = PointerPhase::Move, .position = {30, 20}});
    Step();
    Input::Pointer({.device = DeviceKind::Touchscreen, .finger = 7, .phase = PointerPhase::Up, .position = {30, 20}});
    Step();
    EXPECT_THAT(points, ElementsAre(Vec2(10, 20), Vec2(30, 20)));
    // Click performs once for the press and once for the release, with no started or canceled, so
    // listeners have to read the value to tell the two apart.
    EXPECT_THAT(Heard(), ElementsAre("performed Touch Controls/Click press", "performed Touch Controls/Click press"));

    // A second finger's release is told although the first still presses.
    std::vector<float> clicks;
    game.GetAction("Click").performed.Subscribe(owner,
                                                [&](const ActionContext& c) { clicks.push_back(c.ReadFloat()); });
    Input::Pointer({.device = DeviceKind::Touchscreen, .finger = 1, .phase = PointerPhase::Down, .position = {1, 1}});
    Input::Pointer({.device = DeviceKind::Touchscreen, .finger = 2, .phase = PointerPhase::Down, .position = {2, 2}});
    Input::Pointer({.device = DeviceKind::Touchscreen, .finger = 2, .phase = PointerPhase::Up, .position = {2, 2}});
    Step();
    // The values are 1 for each finger going down and 0 for the second one leaving. Reporting the
    // strongest control instead would hide that release behind the first finger.
    EXPECT_THAT(clicks, ElementsAre(1, 1, 0));
}

} // namespace
} // namespace Velmora

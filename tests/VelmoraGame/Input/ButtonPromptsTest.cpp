/*
 * Checks that the prompts for input actions follow the device in use, the pad's family, the
 * language and the keyboard's layout, in single prompts, panels, whole texts and names within a
 * sentence. The fixture begins on the keyboard; tests then press pad buttons or change the scheme
 * by name, and read what is displayed. A prompt gets its action from Show, and a display set's
 * Setup fills in the key name or icon for that action. Many checks follow a change without a frame
 * between, so those updates have to happen within the call itself.
 */
#include "Common/UI/Focus/FocusTarget.h"
#include "Engine/Core/Errors.h"
#include "Engine/Input/InputTest.h"
#include "Engine/Input/OnScreenControls.h"
#include "Engine/Localization/Localization.h"
#include "Engine/Rendering/Sprite.h"
#include "Engine/Text/Text.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/RectTransform.h"
#include "VelmoraGame/Input/ControlSchemeDependentText.h"
#include "VelmoraGame/Input/ControlSchemePlaceholderProvider.h"
#include "VelmoraGame/Input/InputActionsDisplaySet.h"
#include "VelmoraGame/Input/InputInstructionElement.h"
#include "VelmoraGame/Input/InputInstructionPanel.h"
#include "VelmoraGame/Input/VelmoraInputManager.h"

#include <fmt/ranges.h>
#include <gmock/gmock.h>

namespace Velmora {
namespace {

using namespace Game;

/// A canvas and the input manager on the game's configuration, with a keyboard in use.
class ButtonPromptsTest : public InputTest {
public:
    ButtonPromptsTest() {
        // The key press comes before the canvas is spawned, so the keyboard is the device in use
        // when the first prompts appear.
        Tap("z");
        manager = VelmoraInputManager::Instance();
        canvas = Spawn(R"({"name": "Canvas", "components": {"Canvas": {}}})");
        Step(2);
    }

    Ref<InputInstructionElement> SpawnPrompt() {
        return Spawn<InputInstructionElement>(R"({"template": "ui/prompts/prompt"})", canvas);
    }
    InputAction* Action(std::string_view name) { return &Game().GetAction(name); }
    /// What the element shows for its action: the key name, or the icon's sprite.
    static std::string Shown(const InputInstructionElement& element) {
        // An active text container means a key name; otherwise the icon is compared by its sprite.
        // An unexpected or missing sprite gives "icon other", which makes the failed comparison
        // readable.
        if (element.textContainer->ActiveSelf())
            return "key " + element.textBox->GetText();
        return element.img->sprite == Content::Load<Sprite>("sprites/ui/prompt-pad#buttonSouth") ? "icon south"
               : element.img->sprite == Content::Load<Sprite>("sprites/ui/prompt-pad#buttonSouth-shape")
                   ? "icon south shape"
                   : "icon other";
    }
    // Joins the action names of the active children in their order, for example "UI/Submit,
    // UI/Cancel". Hidden prompts are left out, and an active child must be a prompt with an
    // action.
    std::string PanelPrompts(const InputInstructionPanel& panel) {
        std::vector<std::string> names;
        for (const Ref<SceneObject>& child : panel.GetObject().Children())
            if (child->ActiveSelf())
                names.push_back(child->GetComponent<InputInstructionElement>()->InputActionRef()->FullName());
        return fmt::format("{}", fmt::join(names, ", "));
    }

    Ref<VelmoraInputManager> manager;
    Ref<SceneObject> canvas;
};

TEST_F(ButtonPromptsTest, SetsAskTheirFallbacksAndFailWithoutAVisual) {
    auto* base = AddAsset<InputActionsTextDisplaySet>(
        "test/base", R"({"type": "InputActionsTextDisplaySet", "strings": [["input/VelmoraInput#UI/Cancel", "Bk"]]})");
    // This set knows only Submit and names the other as its fallback, so "Bk" for Cancel can only
    // have come through the fallback.
    auto* top = AddAsset<InputActionsTextDisplaySet>("test/top", R"({"type": "InputActionsTextDisplaySet",
        "fallbackSet": "test/base", "strings": [["input/VelmoraInput#UI/Submit", "Ok"]]})");
    const Ref<InputInstructionElement> prompt = SpawnPrompt();
    // Show has to come first: Setup takes the action from the prompt and replaces the visual that
    // is there.
    prompt->Show(Action("UI/Cancel"), {});
    top->Setup(*prompt);
    EXPECT_EQ(Shown(*prompt), "key Bk");
    prompt->Show(Action("UI/Submit"), {});
    top->Setup(*prompt);
    EXPECT_EQ(Shown(*prompt), "key Ok");

    // Caught by hand because the message is checked as well. Reaching the line after Setup is a
    // failure, and an error of another type escapes and fails the test too.
    try {
        prompt->Show(Action("System/Pause"), {});
        top->Setup(*prompt);
        ADD_FAILURE() << "no set has Pause";
    } catch (const MissingKeyError& error) {
        EXPECT_THAT(error.what(), testing::HasSubstr("No action found for"));
    }
    (void)base;
}

TEST_F(ButtonPromptsTest, ALocalisedSetNamesTheKeyInTheCurrentLanguage) {
    // The entry holds a table and a key instead of the text itself, so "Confirm" is looked up in
    // the string table.
    auto* names =
        AddAsset<InputActionsLocalizedTextDisplaySet>("test/named", R"({"type": "InputActionsLocalizedTextDisplaySet",
        "strings": [["input/VelmoraInput#UI/Submit", {"table": "GameStrings", "key": "prompt_confirm"}]]})");
    const Ref<InputInstructionElement> prompt = SpawnPrompt();
    prompt->Show(Action("UI/Submit"), {});
    names->Setup(*prompt);
    EXPECT_EQ(Shown(*prompt), "key Confirm");
    prompt->Show(Action("UI/Cancel"), {});
    EXPECT_THROW(names->Setup(*prompt), MissingKeyError) << "no entry and no fallback";
}

TEST_F(ButtonPromptsTest, PromptFollowsTheSchemeAndThePadsFaces) {
    const Ref<InputInstructionElement> prompt = SpawnPrompt();
    // The second argument is the result, what pressing the key does, shown in a text box of its
    // own beside the key.
    prompt->Show(Action("UI/Submit"), {.key = "prompt_confirm"});
    EXPECT_EQ(Shown(*prompt), "key Space");
    EXPECT_EQ(prompt->resultTextBox->GetText(), "Confirm");

    const struct {
        GamepadFamily family;
        std::string icon;
    } pads[] = {{GamepadFamily::Generic, "icon south"}, {GamepadFamily::ShapeFaces, "icon south shape"}};
    // The first pad stays connected when the second is added, so the icon has to follow the pad
    // last used and not the first one found.
    for (const auto& pad : pads) {
        const int device = AddPad(pad.family);
        Button(device, "buttonSouth", true);
        Button(device, "buttonSouth", false);
        EXPECT_EQ(Shown(*prompt), pad.icon) << EnumName(pad.family);
    }
}

TEST_F(ButtonPromptsTest, TheResultStandsOnAPlateAsWideAsItsTextAndNoneShowsWithoutOne) {
    const Ref<InputInstructionElement> prompt = SpawnPrompt();
    prompt->Show(Action("UI/Submit"), {.key = "prompt_confirm"});
    // The layout needs a frame before the widths can be read.
    Step();
    ASSERT_TRUE(prompt->resultPlate);
    EXPECT_TRUE(prompt->resultPlate->IsEnabled());
    const float plate = prompt->resultPlate->GetComponent<RectTransform>()->WorldRect().Width();
    const float text = prompt->resultTextBox->GetComponent<RectTransform>()->WorldRect().Width();
    EXPECT_GT(text, 0);
    EXPECT_GT(plate, text) << "a margin each side";
    // The margins of both sides together stay under 10: a text 40 wide needs a plate wider than 40
    // and narrower than 50.
    EXPECT_LT(plate, text + 10);

    // The same prompt is shown again without a result, so the plate has to be switched off and not
    // merely left unset.
    prompt->Show(Action("UI/Submit"), {});
    EXPECT_FALSE(prompt->resultPlate->IsEnabled()) << "no empty plate beside the key";
}

TEST_F(ButtonPromptsTest, TheCreditsNameTheControlThatLeavesThem) {
    const Ref<SceneObject> credits = Spawn(R"({"template": "roguelike/rooms/credits-view"})", canvas);
    Step(2);
    // Inactive objects are searched too, so the panel is found whether or not it is showing at
    // this moment.
    const Ref<InputInstructionPanel> panel = credits->GetComponentInChildren<InputInstructionPanel>(Inactive::Include);
    ASSERT_TRUE(panel);
    const Ref<InputInstructionElement> prompt = panel->Prompt("UI/Cancel");
    ASSERT_TRUE(prompt);
    EXPECT_EQ(prompt->resultTextBox->GetText(), "Back to the title");
}

TEST_F(ButtonPromptsTest, LastUsedPadChoosesTheIconTableAndTheInlineGlyphs) {
    // The glyph sets are empty because only which one is chosen matters, not what it draws.
    for (const char* name : {"letters", "shapes", "touch"})
        AddFile(fmt::format("test/{}.json", name), R"({"type": "GlyphSet", "sprites": {}})");
    auto* set = AddAsset<InputActionsIconDisplaySet>("test/icons", R"({"type": "InputActionsIconDisplaySet",
        "letterFaceGlyphs": "test/letters", "shapeFaceGlyphs": "test/shapes", "touchGlyphs": "test/touch"})");
    // Compares by pointer, which relies on a second load of the same path giving the same object.
    const auto glyphs = [](const char* name) { return Content::Load<GlyphSet>(std::string("test/") + name); };
    // The default set is shared by all texts, so it is cleared first; on the keyboard it then has
    // to stay empty.
    Text::SetDefaultGlyphSet(nullptr);
    EXPECT_EQ(set->ChoosePlatform(), PromptPlatform::Desktop);
    EXPECT_EQ(Text::DefaultGlyphSet(), nullptr);

    const int shapes = AddPad(GamepadFamily::ShapeFaces);
    Button(shapes, "buttonSouth", true);
    EXPECT_EQ(set->ChoosePlatform(), PromptPlatform::ShapeFacePad);
    EXPECT_EQ(Text::DefaultGlyphSet(), glyphs("shapes"));

    const Ref<OnScreenButton> touch = Make<OnScreenButton>();
    touch->SendValueToControl(1.0f);
    Step();
    // Touch shares the icon table of letter-faced pads but has inline glyphs of its own, so the
    // platform alone doesn't tell which glyph set is in use.
    EXPECT_EQ(set->ChoosePlatform(), PromptPlatform::LetterFacePad);
    EXPECT_EQ(Text::DefaultGlyphSet(), glyphs("touch"));

    const int letters = AddPad(GamepadFamily::LetterFaces);
    Button(letters, "buttonSouth", true);
    // The platform is the same as under touch, yet the glyphs change, so they have to be updated
    // even when the platform stays.
    EXPECT_EQ(set->ChoosePlatform(), PromptPlatform::LetterFacePad);
    EXPECT_EQ(Text::DefaultGlyphSet(), glyphs("letters"));
}

TEST_F(ButtonPromptsTest, PanelHidesUnderTouchAndBuildsTheVisibleEntries) {
    const Ref<InputInstructionPanel> panel = Spawn<InputInstructionPanel>(R"({"name": "Panel", "components": {
        "RectTransform": {}, "HorizontalLayoutGroup": {},
        "InputInstructionPanel": {"elementTemplate": "ui/prompts/prompt", "baseEntries": [
            {"inputActionRef": "input/VelmoraInput#UI/Submit", "resultText": {"key": "prompt_confirm"}},
            {"id": "retry", "inputActionRef": "input/VelmoraInput#UI/Menu_Description_Next"},
            {"id": "back", "inputActionRef": "input/VelmoraInput#UI/Cancel"}]}}})",
                                                                          canvas);
    // Set before the first frame, so the first build already leaves this entry out.
    panel->SetEntryVisible("retry", false);
    Step();
    EXPECT_EQ(PanelPrompts(*panel), "UI/Submit, UI/Cancel");

    // A change of visibility waits for the next rebuild.
    panel->SetEntryVisible("retry", true);
    EXPECT_EQ(PanelPrompts(*panel), "UI/Submit, UI/Cancel");
    panel->RefreshEntries();
    Step();
    EXPECT_EQ(PanelPrompts(*panel), "UI/Submit, UI/Menu_Description_Next, UI/Cancel");
    // Unlike SetEntryVisible, this takes the prompt away at once, without a refresh.
    panel->DoNotDisplayDeletionPrompt();
    EXPECT_EQ(PanelPrompts(*panel), "UI/Submit, UI/Cancel");

    // The whole panel object is switched off under touch, and going back to the keyboard switches
    // it on again.
    manager->ChangeControlSchemeToOnScreen();
    EXPECT_FALSE(panel->GetObject().ActiveSelf());
    manager->ChangeControlScheme("Keyboard");
    EXPECT_TRUE(panel->GetObject().ActiveSelf());

    // Neither entry has an id and both name the same action, so nothing tells them apart and the
    // refresh refuses the pair.
    const InputInstructionPanel::Entry submit{.inputActionRef = Action("UI/Submit")};
    EXPECT_THROW(panel->RefreshEntries({submit, submit}), ArgumentError);
}

TEST_F(ButtonPromptsTest, PanelShowsOnlyWhileItsFocusTargetHoldsTheFocus) {
    const Ref<SceneObject> menu = Spawn(R"({"name": "Menu", "components": {"FocusTarget": {}}, "children": [
        {"name": "Panel", "components": {"RectTransform": {}, "InputInstructionPanel": {
            "elementTemplate": "ui/prompts/prompt",
            "baseEntries": [{"inputActionRef": "input/VelmoraInput#UI/Submit"}]}}}]})",
                                        canvas);
    // The popup doesn't ask for the focus on start, so the menu holds it first and its panel
    // shows.
    const Ref<Common::FocusTarget> popup =
        Spawn<Common::FocusTarget>(R"({"name": "Popup", "components": {"FocusTarget": {"focusOnStart": false}}})");
    Step(2);
    const Ref<SceneObject> panel = menu->Find("Panel");
    EXPECT_TRUE(panel->ActiveSelf());
    popup->RequestFocus();
    EXPECT_FALSE(panel->ActiveSelf());
    // Disabling the target that holds the focus hands it back to the menu, and the panel returns
    // with it.
    popup->SetEnabled(false);
    EXPECT_TRUE(panel->ActiveSelf());
}

TEST_F(ButtonPromptsTest, DependentTextBreaksWrittenLineSkipsOnlyWhenAsked) {
    for (const bool fix : {true, false}) {
        // In the JSON the doubled backslash stands for one, so the text holds a backslash and the
        // letter n. With fixLineSkips the pair becomes a real line break; without it both
        // characters stay.
        const Ref<ControlSchemeDependentText> text = Spawn<ControlSchemeDependentText>(
            fmt::format(R"({{"components": {{"Text": {{}}, "ControlSchemeDependentText": {{"fixLineSkips": {},
            "textTable": {{"Keyboard": "Press\\nZ", "Gamepad": "Press West"}}}}}}}})",
                        fix),
            canvas);
        Step();
        EXPECT_EQ(text->GetComponent<Text>()->GetText(), fix ? "Press\nZ" : "Press\\nZ");
        manager->ChangeControlScheme("Gamepad");
        EXPECT_EQ(text->GetComponent<Text>()->GetText(), "Press West");
        EXPECT_THROW(manager->ChangeControlSchemeToOnScreen(), MissingKeyError) << "no on-screen text";
        // The next round's text is expected to show its keyboard entry first, so the scheme goes
        // back before it is spawned.
        manager->ChangeControlScheme("Keyboard");
    }
}

TEST_F(ButtonPromptsTest, DependentTextFromAStringTableFollowsTheSchemeAndTheLanguage) {
    // With a table set, the values are keys into it and not the text itself: toggle_on gives "On"
    // in English and "An" in German.
    const Ref<ControlSchemeDependentText> text = Spawn<ControlSchemeDependentText>(
        R"({"components": {"Text": {}, "ControlSchemeDependentText": {"table": "GameStrings",
        "textTable": {"Keyboard": "toggle_on", "Gamepad": "toggle_off"}}}})",
        canvas);
    Step();
    const auto shown = [&] { return text->GetComponent<Text>()->GetText(); };
    EXPECT_EQ(shown(), "On");
    ASSERT_TRUE(Localization::SelectLocale("de"));
    EXPECT_EQ(shown(), "An") << "at once";
    // Changes the scheme while German is selected, then the language while the pad is selected, so
    // each change must keep the other's setting.
    manager->ChangeControlScheme("Gamepad");
    EXPECT_EQ(shown(), "Aus");
    ASSERT_TRUE(Localization::SelectLocale("en"));
    EXPECT_EQ(shown(), "Off");
}

TEST_F(ButtonPromptsTest, PlaceholdersTakeTheSchemesNamesOrTheDefaults) {
    ControlSchemePlaceholderProvider& provider = *manager->Config()->controlSchemePlaceholderProvider;
    // Asks anew at each call, so the same lambda shows the name before and after a change of
    // scheme.
    const auto shown = [] { return Localization::VariableText("controls", "pause"); };
    EXPECT_EQ(shown(), "Esc");
    manager->ChangeControlScheme("Gamepad");
    // Under a pad the name is an icon tag and not a word, to be drawn as a glyph within the
    // sentence.
    EXPECT_EQ(shown(), "<icon=start>");
    EXPECT_EQ(Localization::VariableText("controls", "dash"), "<icon=buttonSouth>");

    // On-screen play names its stick from the string table; it has no word for sprinting, so the default stands,
    // not the pad's trigger.
    manager->ChangeControlSchemeToOnScreen();
    EXPECT_EQ(Localization::VariableText("controls", "move"), "the stick");
    EXPECT_EQ(Localization::VariableText("controls", "sprint"), "Shift");

    // A name that the provider doesn't know is an error and does not yield an empty text.
    EXPECT_THROW(provider.GetVariable("jump"), NotImplementedError);
}

// Bindings go by position, so on a German keyboard the strike key is the one printed Y: the key cap and the inline
// name say so, at once, while keys named by a word keep the string table's word.
TEST_F(ButtonPromptsTest, LetterKeysAreNamedAsTheKeyboardsLayoutPrintsThem) {
    // The prompts are spawned and shown before the layout changes, so they have to update
    // themselves and not just start out right.
    const Ref<InputInstructionElement> attack = SpawnPrompt();
    attack->Show(Action("Ingame/Attack"), {});
    const Ref<InputInstructionElement> dash = SpawnPrompt();
    dash->Show(Action("Ingame/SimpleDash"), {});
    const auto inline_ = [](std::string_view name) { return Localization::VariableText("controls", name); };
    EXPECT_EQ(Shown(*attack), "key Z");
    EXPECT_EQ(inline_("attack"), "Z");

    // Takes a key's position and returns its printed label; here z and y trade places, and an
    // empty result means that the layout has no other name for the key.
    Input::SetKeyLabels([](std::string_view key) -> std::string { return key == "z" ? "Y" : key == "y" ? "Z" : ""; });
    EXPECT_EQ(Shown(*attack), "key Y");
    EXPECT_EQ(inline_("attack"), "Y");
    // This name reads Y as well, so the label applies to whatever is bound to that position and
    // not to the strike alone.
    EXPECT_EQ(inline_("back"), "Y");
    EXPECT_EQ(inline_("item"), "C") << "a key that the layout leaves keeps its name";
    EXPECT_EQ(Shown(*dash), "key Space");
    // One sentence holds both kinds of name: the letter comes from the layout and Space from the
    // string table.
    EXPECT_EQ(Localization::Get("GameStrings", "tutorial_strike_keys"),
              "Strike with Y until its guard breaks, then dash into it with Space.");

    // The labels are still set at this point, but they must not reach the names of a pad's
    // buttons.
    manager->ChangeControlScheme("Gamepad");
    EXPECT_EQ(inline_("attack"), "<icon=buttonWest>") << "a pad's names are no keys";
}

} // namespace
} // namespace Velmora

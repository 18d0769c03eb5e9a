/*
 * Drives the helpers around spoken lines, from node names and speech bubbles to the options popup,
 * through real scene objects built from JSON. The fixture places two characters and passes one
 * frame; each test then acts, lets simulated time pass with Step or Advance, and reads the
 * components back. Bubbles and popups are found by searching the scene, so a test has to open one
 * before it looks. A Ref that tests false means its object is gone, which is how the end of a
 * bubble is checked.
 */
#include "Common/Dialogue/Utilities/DialogueUtilities.h"
#include "Common/Dialogue/DialogueOptionsPopup.h"
#include "Common/Dialogue/DialogueUtils.h"
#include "Common/Dialogue/SimpleTextBox.h"
#include "Common/IdTriggers/IdTriggerContext.h"
#include "Common/UI/UIFollowers.h"
#include "DialogueTestSupport.h"
#include "Engine/Cameras/CameraTargetGroup.h"
#include "Engine/Core/Scenes.h"
#include "Engine/Core/Time.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Selectable.h"

namespace Velmora::Common {
namespace {

// The condition on the middle option is constantly false, so the list has three options of which
// two can be chosen. That makes button positions and option indexes differ: Ember is button 1 but
// option 2.
constexpr const char* Script = R"(
=== Choose
Maren: Tea?
-> Green
    Maren: Green it is.
-> Black (if false)
    Maren: Never.
-> Ember
    Maren: Ember it is.
)";

class DialogueUtilitiesTest : public DialogueTest {
public:
    DialogueUtilitiesTest() : DialogueTest(Script) {
        maren = AddCharacter("Maren", {-3, 0});
        kirsa = AddCharacter("Kirsa", {3, 0});
        Step();
    }
    // Needs an open popup, since front() of an empty result is undefined; the options test asserts
    // that there is exactly one before calling this.
    Ref<DialogueOptionsPopup> Options() const { return Scenes::FindAll<DialogueOptionsPopup>().front(); }
    // Positions here count the buttons that were made, not the options in the script.
    std::vector<Ref<Button>> Buttons() const {
        return Options()->optionsParent->GetObject().GetComponentsInChildren<Button>();
    }

    Ref<DialogueCharacter> maren, kirsa;
};

TEST_F(DialogueUtilitiesTest, NodeNamesTypedByHandBecomeNamesScriptsCanUse) {
    struct Case {
        std::string typed, expected;
    };
    // Hyphens turn into underscores and a leading digit gets an "s" in front, so "2nd-visit" needs
    // both changes and becomes "s2nd_visit". Empty and already valid names come back unchanged.
    for (const Case& c :
         std::vector<Case>{{"", ""}, {"meet-maren", "meet_maren"}, {"2nd-visit", "s2nd_visit"}, {"Plain", "Plain"}}) {
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(DialogueUtils::VerifyDialogueNodeName(c.typed), c.expected);
    }
}

TEST_F(DialogueUtilitiesTest, SpeechGoesToTheMouthOfASpeakerAndToAnythingElseItself) {
    // The last argument continues the character's JSON fields, hence its leading comma.
    const Ref<DialogueCharacter> mouthed = AddCharacter("Mouthed", {}, R"(, "mouth": "Sprite")");
    EXPECT_EQ(DialogueUtils::SelfOrMouth(mouthed->GetObject()), mouthed->Mouth());
    // Without this, the check above would also pass if the mouth were simply the character's own
    // object.
    EXPECT_NE(mouthed->Mouth(), Ref<SceneObject>(mouthed->GetObject()));
    const Ref<DialogueObject> post = AddObject("Post");
    EXPECT_EQ(DialogueUtils::SelfOrMouth(post->GetObject()), Ref<SceneObject>(post->GetObject()));
}

// Elapsed time after each Advance is 0.25, 0.75, 2.85, 3.15 and 3.55 s. These fall in the
// scale-in, after typing, late in the hold, in the scale-out and after the end, so changing one
// duration shifts every later check.
TEST_F(DialogueUtilitiesTest, AFlavourLineScalesInTypesHoldsAndGoesOnTime) {
    Manager()->ShowFlavour(kirsa->GetObject(), "Rain.", 3, false);
    const Ref<SimpleTextBox> bubble = Scenes::FindAll<SimpleTextBox>().front();
    int finishedTyping = 0, hidden = 0;
    bubble->onFinishedTyping.Subscribe(owner, [&] { ++finishedTyping; });
    bubble->onHideDialogueBox.Subscribe(owner, [&] { ++hidden; });
    EXPECT_EQ(bubble->Follow()->target, Ref<SceneObject>(kirsa->GetObject()));
    Advance(0.25);
    EXPECT_GT(bubble->GetObject().LocalScale().x, 0);
    EXPECT_LT(bubble->GetObject().LocalScale().x, 1) << "scaling in over 0.5 s";
    Advance(0.5);
    EXPECT_EQ(finishedTyping, 1) << "a short line is typed soon after the scale-in";
    Advance(2.1);
    EXPECT_EQ(bubble->GetObject().LocalScale().x, 1) << "held until 3 s after it was asked for";
    Advance(0.3);
    EXPECT_LT(bubble->GetObject().LocalScale().x, 1);
    // The box is already shrinking at 3.15 s, yet the hide event has not come: it marks the end of
    // the scale-out, not its beginning.
    EXPECT_EQ(hidden, 0);
    Advance(0.4);
    EXPECT_EQ(hidden, 1);
    EXPECT_FALSE(bubble);
}

TEST_F(DialogueUtilitiesTest, ARealTimeBubbleGrowsTypesAndGoesWhileTheGameStandsStill) {
    const Ref<SimpleTextBox> bubble = Spawn<SimpleTextBox>(
        R"({"template": "dialogue/flavour-bubble", "components": {"SimpleTextBox": {"ignoreTimeScale": true}}})");
    int finishedTyping = 0;
    bubble->onFinishedTyping.Subscribe(owner, [&] { ++finishedTyping; });
    // With a scale of 0 the game clock stands still, so growth, typing and the three-second hold
    // can only progress on unscaled time.
    Time::SetScale(0);
    bubble->ShowTextForTime("Rain.", 3, false);
    Advance(0.75);
    EXPECT_EQ(bubble->GetObject().LocalScale().x, 1);
    EXPECT_EQ(finishedTyping, 1);
    // Brings the total to 3.75 s, which covers the hold and the scale-out after it.
    Advance(3);
    EXPECT_FALSE(bubble);
}

TEST_F(DialogueUtilitiesTest, AnInspectBubbleIsOnePerTargetUntilHidden) {
    // The last argument marks a chat and decides the pin: true shows it here, and false hides it
    // in the final call of this test.
    Manager()->ShowInspect(maren->GetObject(), "A brewer.", true, true);
    const Ref<SimpleTextBox> bubble = Scenes::FindAll<SimpleTextBox>().front();
    EXPECT_TRUE(bubble->pin->GetObject().ActiveSelf()) << "a chat shows the pin";
    // A second bubble for a target that still has one is an error, not a replacement.
    EXPECT_THROW(Manager()->ShowInspect(maren->GetObject(), "Again.", true, false), DuplicateKeyError);
    // Kirsa has no bubble, so this call must pass without an error and leave Maren's alone.
    Manager()->HideInspect(kirsa->GetObject());
    Manager()->HideInspect(maren->GetObject());
    // Outlasts the scale-out. Once the bubble has gone, the same target can be inspected again
    // without a duplicate key.
    Advance(0.6);
    EXPECT_FALSE(bubble);
    Manager()->ShowInspect(maren->GetObject(), "Again.", true, false);
    EXPECT_FALSE(Scenes::FindAll<SimpleTextBox>().front()->pin->GetObject().ActiveSelf());
}

TEST_F(DialogueUtilitiesTest, OptionsSkipTheUnavailableKeepTheirIndexesAndWaitBeforeTakingInput) {
    Chat("Choose");
    FinishLine();
    Step();
    ASSERT_EQ(Scenes::FindAll<DialogueOptionsPopup>().size(), 1u);
    // Maren spoke the line, but the choice belongs to the player, so the popup follows Kirsa's
    // mouth.
    EXPECT_EQ(Options()->follow->target, kirsa->Mouth()) << "over the player";
    EXPECT_EQ(Box().CurrentState(), DialogueBox::State::Closed) << "no empty line box stands over the options";
    const std::vector<Ref<Button>> buttons = Buttons();
    ASSERT_EQ(buttons.size(), 2u);
    EXPECT_EQ(buttons[1]->GetObject().GetComponentInChildren<Text>()->GetText(), "Ember");
    // The popup is visible before it accepts input; 0.6 s later it is interactable and its first
    // button is selected.
    EXPECT_FALSE(Options()->g->interactable);
    Advance(0.6);
    EXPECT_TRUE(Options()->g->interactable);
    EXPECT_TRUE(buttons[0]->IsSelected()) << "so that keys and pads can choose";
    // Button 1 has to be reported as option 2. Passing on the button's position would pick the
    // unavailable Black instead.
    buttons[1]->Press();
    Step(3);
    EXPECT_TRUE(Scenes::FindAll<DialogueOptionsPopup>().empty());
    // The frame limit turns a line that never finishes typing into a failed expectation below
    // instead of an endless loop.
    for (int i = 0; i < 120 && Box().CurrentState() != DialogueBox::State::Typed; ++i)
        Step();
    EXPECT_EQ(Shown(), "Ember it is.") << "the third option of the list";
}

TEST_F(DialogueUtilitiesTest, TheFlipperMirrorsThePinsOnTheRightAndKeepsACentredBoxCentred) {
    TextBoxFlipper& flipper = *Box().GetObject().GetComponent<TextBoxFlipper>();
    RectTransform& pin = *flipper.pin;
    // Copied by value, because the flips below overwrite the pin's position and the last flip must
    // restore exactly this one.
    const Vec2 left = pin.anchoredPosition;
    flipper.OnRightSide();
    EXPECT_EQ(pin.anchorMin.x, 1);
    EXPECT_EQ(pin.GetObject().LocalScale().x, -1);
    // The new x is minus the width minus the old x: a pin 20 wide at x = 10 would go to -30. The
    // height stays as it was.
    EXPECT_EQ(pin.anchoredPosition, Vec2(-pin.sizeDelta.x - left.x, left.y));
    EXPECT_EQ(Box().GetObject().GetComponent<RectTransform>()->pivot, Vec2(1, 0));
    // Centring moves the pivot of the box from 1 to 0.5 and must leave the pin mirrored.
    flipper.UpdateCentered(true);
    EXPECT_EQ(Box().GetObject().GetComponent<RectTransform>()->pivot, Vec2(0.5f, 0));
    EXPECT_EQ(pin.GetObject().LocalScale().x, -1) << "only the pins move";
    flipper.OnLeftSide();
    EXPECT_EQ(pin.anchoredPosition, left);
    EXPECT_EQ(pin.GetObject().LocalScale().x, 1);
    flipper.OnForcedUnder(true);
    EXPECT_FALSE(pin.GetObject().GetComponent<UiImage>()->IsEnabled());
}

TEST_F(DialogueUtilitiesTest, APresetTriggerChangesTheCharactersLookKeepingWhatIsLeftEmpty) {
    // The trigger sits on a child of the object with the context and is reached by its id "limp".
    // Its idle animation is empty on purpose, to meet dontOverrideToEmpty.
    const Ref<SceneObject> host = Spawn(R"({"name": "Limp", "components": {"IdTriggerContext": {},
        "DialogueCharacter": {"id": "Limper", "idleAnimation": "stand"}, "TestAnimator": {}},
        "children": [{"name": "Trigger", "components": {"DialogueAnimationPresetTrigger": {"id": "limp",
            "dontOverrideToEmpty": true, "idleAnimation": "", "walkAnimation": "limp", "talkEventId": "event:/Voice/Low",
            "changeNameVisibility": true, "nameHidden": true, "resetToIdle": true}}}]})");
    const Ref<DialogueCharacter> limper = host->GetComponent<DialogueCharacter>();
    host->GetComponent<IdTriggerContext>()->FireTrigger("limp");
    EXPECT_EQ(limper->idleAnimation, "stand");
    EXPECT_EQ(limper->walkAnimation, "limp");
    EXPECT_EQ(limper->voiceEventId, "event:/Voice/Low");
    // A hidden name reads as one space, not as an empty string.
    EXPECT_EQ(limper->DisplayName(), " ");
    // The reset plays the idle animation that was kept, since the preset's own is empty.
    EXPECT_EQ(host->GetComponent<TestAnimator>()->Last(), "stand (loop)");
}

TEST_F(DialogueUtilitiesTest, AVariableFollowsWhetherItsComponentIsEnabled) {
    const Ref<DialogueVariableToggleByEnable> toggle = Spawn<DialogueVariableToggleByEnable>(
        R"({"name": "Rain", "components": {"DialogueVariableToggleByEnable": {"varId": "$dry", "invert": true}}})");
    Step();
    // Starts as the opposite of the expected result, so a lookup that wrote nothing could not
    // pass.
    bool value = true;
    ASSERT_TRUE(Manager()->Runner()->variableStorage->TryGetValue("$dry", value));
    EXPECT_FALSE(value);
    // With invert set, disabling stores true. No frame passes before the read, so the variable has
    // to change within this call.
    toggle->SetEnabled(false);
    Manager()->Runner()->variableStorage->TryGetValue("$dry", value);
    EXPECT_TRUE(value);
}

TEST_F(DialogueUtilitiesTest, ACameraGroupGathersTheNamedCharacters) {
    const Ref<CameraCharactersGroup> group = Spawn<CameraCharactersGroup>(R"({"name": "Group", "components": {
        "CameraTargetGroup": {}, "CameraCharactersGroup": {"charIds": ["Maren", "Kirsa"], "radius": 3}}})");
    Step();
    const CameraTargetGroup& targets = *group->GetObject().GetComponent<CameraTargetGroup>();
    // FindMember gives the position in the group, which follows the order of charIds.
    EXPECT_EQ(targets.FindMember(maren->GetObject()), 0);
    EXPECT_EQ(targets.FindMember(kirsa->GetObject()), 1);
}

TEST_F(DialogueUtilitiesTest, ASoundCueInALineHoldsTypingForAFrame) {
    AddAsset<SoundTriggerTextAction>("dialogue/sfx", R"({"type": "SoundTriggerTextAction", "tag": "sfx"})");
    const Ref<SceneObject> line = Spawn(R"({"name": "Line", "components": {"RectTransform": {}, "Text": {},
        "Typewriter": {"speed": 1000}, "TypewriterActions": {"actions": ["dialogue/sfx"]}}})");
    Typewriter& typewriter = *line->GetComponent<Typewriter>();
    // The tag carries an event and a character name, and none of it may reach the visible text:
    // "Ah" and "ha" join up as "Ahha".
    typewriter.ShowText("Ah<sfx event:/Combat/Counter Maren>ha");
    // Three frames leave room for the frame the cue holds as well as for the typing after it.
    Step(3);
    EXPECT_FALSE(typewriter.IsTyping());
    EXPECT_EQ(typewriter.Target().VisibleText(), "Ahha");
}

} // namespace
} // namespace Velmora::Common

/*
 * Drives DialogueCharacter and DialogueObject directly, without running a script: shown names,
 * animations, busy state, ids and switching on and off. Animations go to a TestAnimator that
 * records what was played and keeps the completion callbacks, so a test decides when a clip ends
 * by calling EndOldest or a pending callback. That makes overlapping clips testable without
 * timing.
 */
#include "DialogueTestSupport.h"

namespace Velmora::Common {
namespace {

class DialogueCharacterTest : public DialogueTest {
public:
    DialogueCharacterTest() {
        AddFile("localization/en/CharacterNames.json",
                R"({"type": "StringTable", "entries": {"Maren": "Maren the Brewer", "Blank": ""}})");
        maren = AddCharacter("Maren");
        Step();
    }
    TestAnimator& Animator() const { return Get<TestAnimator>(maren); }

    Ref<DialogueCharacter> maren;
};

TEST_F(DialogueCharacterTest, TheShownNameComesFromHidingTheOverrideTheTableOrTheId) {
    struct Case {
        std::string id, extra, expected;
    };
    EXPECT_EQ(maren->DisplayName(), "Maren the Brewer");
    // Names are tried in order: a hidden name gives a single space and beats an override, an
    // override beats the table, and the id is last. An empty table entry counts as none, and of
    // village_Tobin just the part after the underscore shows.
    for (const Case& c : std::vector<Case>{
             {"village_Tobin", "", "Tobin"},
             {"Blank", "", "Blank"},
             {"Hidden", R"(, "nameHidden": true, "nameOverride": "Ignored")", " "},
             {"Stranger", R"(, "nameOverride": "The Stranger")", "The Stranger"},
         }) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(AddCharacter(c.id, {}, c.extra)->DisplayName(), c.expected);
    }
    maren->SetNameHidden(true);
    maren->SetNameOverride("Old Maren");
    EXPECT_EQ(maren->DisplayName(), "Old Maren") << "an override shows the name again";
}

TEST_F(DialogueCharacterTest, AnEmoteEndsInIdleAndAStayingPoseHoldsUntilReset) {
    int finished = 0;
    maren->AnimationFinished.Subscribe(owner, [&] { ++finished; });
    maren->Emote("wave");
    EXPECT_TRUE(maren->IsAnimating());
    Animator().EndOldest();
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(maren->IsAnimating());
    EXPECT_EQ(Animator().Last(), "idle (loop)");

    maren->Animate("kneel", false, true);
    // The clip ends here, but the third argument asked for the pose to stay, so the character goes
    // on counting as animating until ResetToIdle.
    Animator().pending.back()();
    EXPECT_TRUE(maren->IsAnimating());
    maren->OnTalkingStart();
    EXPECT_EQ(Animator().Last(), "kneel") << "a held pose is not talked over";
    maren->ResetToIdle();
    maren->OnTalkingStart();
    EXPECT_EQ(Animator().Last(), "talk (loop)");
}

TEST_F(DialogueCharacterTest, ASupersededOneShotCompletesItsWaiterButLeavesTheNewPose) {
    bool firstDone = false;
    maren->Animate("bow", false, false, {owner, [&] { firstDone = true; }});
    maren->Animate("dance", true, false);
    // Ends the bow, which the dance has already replaced. Its waiter must still be told, or
    // whoever waits for it would hang, but going to idle here would cut off the dance.
    Animator().EndOldest();
    EXPECT_TRUE(firstDone);
    EXPECT_TRUE(maren->IsAnimating()) << "the loop still holds";
    EXPECT_EQ(Animator().Last(), "dance (loop)");
}

TEST_F(DialogueCharacterTest, LinesDoNotSwitchAMovingCharactersAnimation) {
    Get<TestMover>(maren).moving = true;
    maren->OnTalkingStart();
    maren->OnTalkingFinished();
    EXPECT_TRUE(Animator().played.empty());
    Get<TestMover>(maren).moving = false;
    maren->OnTalkingStart();
    maren->OnTalkingFinished();
    EXPECT_EQ(Animator().played, (std::vector<std::string>{"talk (loop)", "idle (loop)"}));
}

TEST_F(DialogueCharacterTest, BeingBusyDisablesTheListedComponentsOnceAndTellsOnce) {
    const Ref<DialogueCharacter> busy = AddCharacter("Busy", {}, R"(, "disableWhenBusy": [".:TestMover"])");
    std::vector<bool> told;
    busy->IsBusyChanged.Subscribe(owner, [&](bool value) { told.push_back(value); });
    busy->SetBusy(true);
    // Being busy is a flag and not a count: the repeated call raises no event, and a single
    // SetBusy(false) enables the mover again.
    busy->SetBusy(true);
    EXPECT_FALSE(Get<TestMover>(busy).IsEnabled());
    busy->SetBusy(false);
    EXPECT_TRUE(Get<TestMover>(busy).IsEnabled());
    EXPECT_EQ(told, (std::vector<bool>{true, false}));
}

TEST_F(DialogueCharacterTest, AnIdSetAtRunTimeIsTheOnlyOneThatFindsIt) {
    maren->SetId("Maren_Older");
    EXPECT_FALSE(Manager()->DialogueObjectExists("Maren"));
    EXPECT_EQ(Manager()->GetCharacter("Maren_Older"), maren);
}

TEST_F(DialogueCharacterTest, ObjectsSwitchThemselvesTheirChildrenOrTheirTargets) {
    const Ref<DialogueObject> self = AddObject("Self");
    const Ref<DialogueObject> parent = AddObject("Parent", {}, R"(, "toggleMode": "Children")");
    const Ref<SceneObject> child = SceneObject::Create("Child", parent->GetObject());
    const Ref<DialogueObject> remote = AddObject("Remote", {}, R"(, "toggleMode": "Targets", "targets": ["/Self"])");
    parent->SetToggle(false);
    EXPECT_FALSE(child->ActiveSelf());
    // In Children mode the object itself stays active and just what hangs below it is switched.
    EXPECT_TRUE(parent->GetObject().ActiveSelf());
    remote->SetToggle(false);
    EXPECT_FALSE(self->GetObject().ActiveSelf());
    self->SetToggle(true);
    EXPECT_TRUE(self->GetObject().ActiveSelf());
}

TEST_F(DialogueCharacterTest, AnObjectThatStartsSwitchedOffIsStillRegistered) {
    // Starting switched off must not keep it from registering, or a lookup by its id would fail.
    const Ref<DialogueObject> hidden = AddObject("Hidden", {}, R"(, "startDeactivated": true)");
    Step();
    EXPECT_FALSE(hidden->GetObject().ActiveSelf());
    EXPECT_EQ(Manager()->GetDialogueObject("Hidden"), hidden);
}

} // namespace
} // namespace Velmora::Common

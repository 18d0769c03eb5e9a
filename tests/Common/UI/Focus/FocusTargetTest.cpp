/*
 * Exercises the stack of focus targets: pushing one takes the focus from the target below, and
 * popping it hands the focus back. Panel spawns a target and logs its gains and losses in events,
 * so tests can compare the exact order of changes. The focus moves at once or on the target's
 * first frame, while the matching button is selected a frame later, which explains the number of
 * steps in each test.
 */
#include "Support/GameTest.h"

#include "Common/Blackboards/BlackboardVariables.h"
#include "Common/Blackboards/VariableComponents.h"
#include "Common/UI/Focus/FocusManager.h"
#include "Common/UI/Focus/MonoToggleWithFocus.h"
#include "Engine/Content/Type.h"
#include "Engine/UI/Selectable.h"

namespace Velmora {

using namespace Common;

namespace {

class FocusTargetTest : public GameTest {
protected:
    /// A panel with two buttons "A" and "B" and a child "Marker" that is active only while it is focused.
    Ref<FocusTarget> Panel(const std::string& name, const std::string& extra = "") {
        // extra is appended to the FocusTarget fields, so it has to start with a comma. The Marker
        // begins inactive, so it can be active only if the focus turned it on.
        const Ref<SceneObject> panel = Spawn(R"({"name": ")" + name + R"(", "components": {"FocusTarget": {
            "activateWhileFocused": ["Marker"])" +
                                             extra + R"(}}, "children": [
            {"name": "A", "components": {"Button": {}}}, {"name": "B", "components": {"Button": {}}},
            {"name": "Marker", "active": false}]})");
        const Ref<FocusTarget> target = panel->GetComponent<FocusTarget>();
        // Logs a gain as "+Menu up" or "+Menu down". Down means that a new target was pushed, up
        // that one was popped.
        target->Focused.Subscribe(listener, [this, name](const FocusChangeContextImpl& context) {
            events.push_back("+" + name + (context.GoingUp ? " up" : " down"));
        });
        target->Unfocused.Subscribe(listener, [this, name](const FocusChangeContextImpl& context) {
            events.push_back("-" + name + (context.GoingDown() ? " down" : " up"));
        });
        return target;
    }
    static Ref<SceneObject> Child(const Ref<FocusTarget>& target, const char* name) {
        return target->GetObject().Find(name);
    }
    // This blackboard flag is up while any target has the focus.
    bool HasFocusFlag() { return Content::Load<FlagVariable>("blackboard/has-focus-target")->IsUp(); }

    // The handlers write here through this, so the list has to outlive their subscriptions.
    // Members are destroyed in reverse order, so keep listener declared below it.
    std::vector<std::string> events;
    /// Goes before `events` does.
    Object listener;
};

TEST_F(FocusTargetTest, PushingAndPoppingHandTheFocusDownAndBackUp) {
    const Ref<FocusTarget> menu = Panel("Menu");
    // The first frame gives the menu the focus, the second selects its first button.
    Step(2);
    EXPECT_TRUE(menu->IsFocused());
    EXPECT_TRUE(HasFocusFlag());
    EXPECT_EQ(UI::Selected(), Child(menu, "A"));
    // A choice other than the default, so that coming back to B can be told from starting over at
    // A.
    UI::Select(Child(menu, "B"));

    events.clear();
    const Ref<FocusTarget> popup = Panel("Popup");
    Step();
    EXPECT_EQ(events, (std::vector<std::string>{"-Menu down", "+Popup down"}));
    EXPECT_EQ(FocusManager::Instance()->CurrentTarget(), popup);
    EXPECT_FALSE(Child(menu, "Marker")->ActiveSelf());
    EXPECT_TRUE(Child(popup, "Marker")->ActiveSelf());
    Step();
    EXPECT_EQ(UI::Selected(), Child(popup, "A"));

    events.clear();
    popup->GetObject().Destroy();
    Step();
    EXPECT_EQ(events, (std::vector<std::string>{"-Popup up", "+Menu up"}));
    // The selected button went away with the popup, and the menu makes its own selection only on
    // the next frame.
    EXPECT_EQ(UI::Selected(), nullptr);
    Step();
    EXPECT_EQ(UI::Selected(), Child(menu, "B")) << "the element selected when it lost the focus";
}

TEST_F(FocusTargetTest, OnlyARealChangeOfTheTopRaisesEvents) {
    const Ref<FocusTarget> lower = Panel("Lower");
    // Only Lower takes the focus by itself. Upper is pushed by the request below, which leaves the
    // stack as Lower, Upper.
    const Ref<FocusTarget> upper = Panel("Upper", R"(, "focusOnStart": false)");
    Step();
    upper->RequestFocus();
    events.clear();

    // Upper is already on top, so asking again changes nothing. Popping Lower from beneath it
    // shrinks the stack to 1 but leaves the top alone, so no event is raised either time.
    upper->RequestFocus();
    FocusManager::Instance()->Pop(lower);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(FocusManager::Instance()->Targets().size(), 1u);

    // Lower was popped, so the first request pushes it above Upper and raises one pair of events.
    // The second finds it on top and does nothing, so the stack holds 2 targets and not 3.
    lower->RequestFocus();
    lower->RequestFocus();
    EXPECT_EQ(events, (std::vector<std::string>{"-Upper down", "+Lower down"}));
    EXPECT_EQ(FocusManager::Instance()->Targets().size(), 2u);

    FocusManager::Instance()->Pop(lower);
    FocusManager::Instance()->Pop(upper);
    EXPECT_EQ(FocusManager::Instance()->CurrentTarget(), nullptr);
    EXPECT_FALSE(HasFocusFlag());
}

TEST_F(FocusTargetTest, ReenablingPushesAgainAndTheFirstEnableDoesNot) {
    const Ref<FocusTarget> panel = Panel("Panel", R"(, "focusOnStart": false)");
    Step();
    EXPECT_EQ(FocusManager::Instance()->CurrentTarget(), nullptr);
    // With focusOnStart off, the first enable pushes nothing. Turning the object off and on again
    // does, within the call and without a frame in between.
    panel->GetObject().SetActive(false);
    panel->GetObject().SetActive(true);
    EXPECT_EQ(FocusManager::Instance()->CurrentTarget(), panel);
}

TEST_F(FocusTargetTest, AThrowingListenerIsLoggedAndSkipsTheRestOfTheChange) {
    const Ref<FocusTarget> panel = Panel("Panel", R"(, "focusOnStart": false)");
    Step();
    // Runs as part of the focus change. The exception is caught and logged, and the target keeps
    // the focus, but activating the Marker comes after the event and is skipped.
    panel->Focused.Subscribe(owner, [] { throw InvalidOperationError("no menu"); });
    ExpectError("Error while UI Gaining focus:\n no menu");
    panel->RequestFocus();
    EXPECT_TRUE(panel->IsFocused());
    EXPECT_FALSE(Child(panel, "Marker")->ActiveSelf());
}

TEST_F(FocusTargetTest, ATargetDestroyedRightAfterGainingTheFocusSelectsNothing) {
    const Ref<FocusTarget> panel = Panel("Panel");
    Step();
    // The panel has the focus by now, but its button would be selected on the next frame.
    // Destroying it in between must not leave that pending selection pointing at a button that is
    // gone.
    panel->GetObject().Destroy();
    Step(2);
    EXPECT_EQ(UI::Selected(), nullptr);
}

TEST_F(FocusTargetTest, TheFocusFrameLastsOneFrameMore) {
    const Ref<FocusTarget> panel = Panel("Panel");
    Step();
    // The focus is gained during the first Step, so the answer is true after that frame and the
    // one following it, and false after the third.
    EXPECT_TRUE(panel->FocusedOnThisFrame());
    Step();
    EXPECT_TRUE(panel->FocusedOnThisFrame());
    Step();
    EXPECT_FALSE(panel->FocusedOnThisFrame());
}

TEST_F(FocusTargetTest, ALastTargetIsSelectedOnlyWhenItIsStillItsOwn) {
    const Ref<FocusTarget> menu = Panel("Menu", R"(, "resetFocusWhenPopped": false)");
    Step(2);
    // The menu hasn't lost the focus yet, so it has no last element to return to.
    EXPECT_FALSE(menu->TrySelectLastTarget());
    UI::Select(Child(menu, "B"));
    Panel("Popup");
    Step(2);
    // Selecting A afterwards doesn't replace the remembered B, which was stored when the popup
    // took the focus. The call reports success at once, and the selection changes on the next
    // frame.
    UI::Select(Child(menu, "A"));
    EXPECT_TRUE(menu->TrySelectLastTarget());
    Step();
    EXPECT_EQ(UI::Selected(), Child(menu, "B"));
}

TEST_F(FocusTargetTest, FocusBoundTogglesFollowTheirTarget) {
    AddFile("vars/hint.json", R"({"type": "FlagVariable", "_id": "hint", "scope": "System"})");
    // The toggle starts as false and sits on the same object as the component that drives it. It
    // becomes true when Panel gains the focus and false again when Popup takes it.
    const Ref<SceneObject> panel = Spawn(R"({"name": "Panel", "components": {"FocusTarget": {}}, "children": [
        {"name": "Hint", "components": {"FlagVariableMonoToggle": {"variable": "vars/hint", "startingState": false}, "MonoToggleWithFocus": {"toggles": [".:FlagVariableMonoToggle"]}}}]})");
    const auto toggle = panel->Find("Hint")->GetComponent<FlagVariableMonoToggle>();
    EXPECT_EQ(toggle->State(), false);
    Step();
    EXPECT_EQ(toggle->State(), true);
    Panel("Popup");
    Step();
    EXPECT_EQ(toggle->State(), false);
}

} // namespace
} // namespace Velmora

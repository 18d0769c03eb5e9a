/*
 * Opens popups and presses keys to see which of them close. Window spawns a popup that is also a
 * focus target, with the closing rules passed in as JSON. A Ref to a destroyed object turns false,
 * and that is how the tests tell a closed popup from an open one.
 */
#include "Engine/Input/InputTest.h"

#include "Common/UI/ClosePopupWithInput.h"
#include "Common/UI/Focus/FocusTarget.h"
#include "Common/UI/Popup.h"
#include "Engine/Input/InputAction.h"

namespace Velmora {

using namespace Common;

namespace {

class ClosePopupWithInputTest : public InputTest {
protected:
    // closer is a list of JSON fields without the outer braces. An empty one leaves the component
    // on its defaults.
    Ref<SceneObject> Window(const std::string& name, const std::string& closer) {
        return Spawn(R"({"name": ")" + name + R"(", "components": {"Popup": {}, "FocusTarget": {},
            "ClosePopupWithInput": {)" +
                     closer + "}}}");
    }
};

TEST_F(ClosePopupWithInputTest, CancelClosesEveryPopupUnlessFocusIsRequired) {
    const struct {
        const char* closer;
        bool lowerCloses;
    } cases[] = {{"", true}, {R"("requireFocus": true)", false}};
    for (const auto& each : cases) {
        const Ref<SceneObject> lower = Window("Lower", each.closer);
        // A frame between the two windows lets Lower take the focus first, so Upper ends up above
        // it.
        Step();
        const Ref<SceneObject> upper = Window("Upper", each.closer);
        Step();
        // One key press for both windows. By default it closes both; with requireFocus only Upper,
        // which has the focus, reacts.
        Tap("escape");
        EXPECT_FALSE(upper) << each.closer;
        EXPECT_EQ(!lower, each.lowerCloses) << each.closer;
        // In the second case Lower survives and has to be removed by hand.
        if (lower)
            lower->Destroy();
        Step();
    }
}

TEST_F(ClosePopupWithInputTest, AToggledPanelHidesItselfAndLeavesThePopup) {
    const Ref<SceneObject> popup = Spawn(R"({"name": "Popup", "components": {"Popup": {}}, "children": [
        {"name": "Details", "components": {"FocusTarget": {}, "ClosePopupWithInput": {"mode": "ObjectToggle",
            "requireFocus": true, "closeWithCancel": false, "closeWithSubmit": true}}}]})");
    int fired = 0;
    popup->Find("Details")->GetComponent<ClosePopupWithInput>()->onFired.Subscribe(owner, [&] { ++fired; });
    // requireFocus is set, so Details must have gained the focus before the key is pressed.
    Step(3);
    Tap("enter");
    // In ObjectToggle mode only the object holding the component is deactivated. The popup around
    // it stays, and the event still fires once.
    EXPECT_TRUE(popup);
    EXPECT_FALSE(popup->Find("Details")->ActiveSelf());
    EXPECT_EQ(fired, 1);
}

TEST_F(ClosePopupWithInputTest, ExtraInputsCloseAndStayEnabledAfterwards) {
    InputAction& loadout = Game().GetAction("System/Open Loadout");
    const Ref<SceneObject> popup = Window(
        "Loadout", R"("closeWithCancel": false, "extraCloseInputs": ["input/VelmoraInput#System/Open Loadout"])");
    Step();
    // The test never enables the action itself. It has to be enabled while the popup is open and
    // remain so once it has closed, since closing must not switch off an action that may be used
    // elsewhere.
    EXPECT_TRUE(loadout.IsEnabled());
    Tap("tab");
    EXPECT_FALSE(popup);
    EXPECT_TRUE(loadout.IsEnabled());
}

} // namespace
} // namespace Velmora

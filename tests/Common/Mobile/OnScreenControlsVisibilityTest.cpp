/*
 * Feeds keys, touches, pad buttons and mouse presses through the input system and checks after
 * each whether the on-screen controls are shown. The state carries over from step to step, so each
 * press that should hide the controls follows a touch that has shown them.
 */
#include "Common/Mobile/OnScreenControlsVisibility.h"
#include "Engine/Input/InputTest.h"
#include "Engine/Input/OnScreenControls.h"
#include "Engine/UI/Canvas.h"

namespace Velmora {
namespace {

using Common::OnScreenControlsVisibility;

class OnScreenControlsVisibilityTest : public InputTest {
public:
    Ref<OnScreenControlsVisibility> SpawnControls() {
        return Spawn<OnScreenControlsVisibility>(R"({"name": "Touch Controls",
            "components": {"Canvas": {}, "CanvasGroup": {}, "OnScreenControlsVisibility": {}}})");
    }
    // The finger id and position are the same for each phase, so an Up ends the touch that the
    // Down before it began.
    static void Touch(PointerPhase phase) {
        Input::Pointer({.device = DeviceKind::Touchscreen, .finger = 1, .phase = phase, .position = {60, 60}});
    }
    // Besides answering, this fails the test when the group is half switched, such as alpha 0
    // while it still blocks raycasts.
    static bool Visible(const OnScreenControlsVisibility& controls) {
        const CanvasGroup& group = *controls.GetComponent<CanvasGroup>();
        EXPECT_EQ(group.alpha == 1, group.blocksRaycasts) << "shown means drawn and touchable, hidden neither";
        return controls.IsShown() && group.alpha == 1;
    }
};

TEST_F(OnScreenControlsVisibilityTest, ShowWhileTouchIsTheLastInputAndHideForKeysPadsAndClicks) {
    const Ref<OnScreenControlsVisibility> controls = SpawnControls();
    // A desktop without a touch screen never sees them until a finger lands.
    EXPECT_FALSE(Visible(*controls));
    Tap("z");
    EXPECT_FALSE(Visible(*controls));

    Touch(PointerPhase::Down);
    Step();
    EXPECT_TRUE(Visible(*controls));
    // The stick and buttons feed the on-screen pad, which is touch as well.
    const Ref<OnScreenButton> dash = Make<OnScreenButton>();
    // The button stays held while the raw touch is lifted, so its pad input is the latest to
    // arrive; if that counted as a real pad, the controls would hide under the player's finger.
    dash->OnPointerDown({.pointerId = 1});
    Touch(PointerPhase::Up);
    Step();
    EXPECT_TRUE(Visible(*controls));
    dash->OnPointerUp({.pointerId = 1});

    const int pad = AddPad();
    Button(pad, "buttonSouth", true);
    EXPECT_FALSE(Visible(*controls));
    Touch(PointerPhase::Down);
    Step();
    EXPECT_TRUE(Visible(*controls));
    Input::Pointer({.device = DeviceKind::Mouse, .phase = PointerPhase::Down, .position = {300, 200}});
    Step();
    EXPECT_FALSE(Visible(*controls));
}

TEST_F(OnScreenControlsVisibilityTest, AKnownTouchScreenShowsThemBeforeAnyPress) {
    // The device is announced before the controls are spawned, so they have to find it already
    // known when they start.
    Input::DeviceAdded({.kind = DeviceKind::Touchscreen});
    Step();
    EXPECT_TRUE(Visible(*SpawnControls()));
}

TEST_F(OnScreenControlsVisibilityTest, WithoutACanvasGroupItSaysWhatItNeeds) {
    ExpectError("needs a CanvasGroup");
    Spawn<OnScreenControlsVisibility>(R"({"name": "Bare", "components": {"OnScreenControlsVisibility": {}}})");
}

} // namespace
} // namespace Velmora

/*
 * Drives the on-screen stick and button by calling their pointer handlers directly, then reads the
 * result at three places: the stick's own value, the positions of its base and knob, and the
 * game's input actions. Pointer positions are given as offsets from the middle of the screen,
 * where SpawnStick puts the stick. Tests that read actions enable the "Ingame" map first and step
 * after a press or release, so the on-screen pad's input reaches them.
 */
#include "Common/Mobile/CustomizableOnScreenButton.h"
#include "Common/Mobile/ZellanOnScreenStick.h"
#include "Common/Utils/TriggerComponents.h"
#include "Engine/Content/Type.h"
#include "Engine/Input/InputTest.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/RectTransform.h"
#include "RilletTools/Interactables/MonoToggle.h"

#include <gmock/gmock.h>

namespace Velmora {

/// Remembers whether it is on.
class StickGlowToggle : public RilletTools::MonoToggle {
public:
    bool lit = false;

protected:
    void Refresh(bool on) override { lit = on; }
};

VELMORA_TYPE(StickGlowToggle, RilletTools::MonoToggle) {}

namespace {

using Common::ZellanOnScreenStick;

/// A stick 200 pixels square in the middle of the screen, its base centred in it.
class TouchControlsTest : public InputTest {
public:
    // The fields are spliced in after a trailing comma, so they must hold at least one JSON member
    // and no comma at the end. The base is 100 across, and the tilts expected below correspond to
    // a range of 50 pixels.
    Ref<ZellanOnScreenStick> SpawnStick(const std::string& fields) {
        const Ref<ZellanOnScreenStick> stick = Spawn<ZellanOnScreenStick>(R"({"name": "Canvas",
            "components": {"Canvas": {}}, "children": [{"name": "Stick", "components": {
                "RectTransform": {"sizeDelta": [200, 200]},
                "ZellanOnScreenStick": {"background": "Base", "handle": "Base/Knob", )" +
                                                                          fields + R"(}},
            "children": [{"name": "Base", "components": {"RectTransform": {"sizeDelta": [100, 100]}},
                "children": [{"name": "Knob", "components": {"RectTransform": {"sizeDelta": [40, 40]}}}]}]}]})");
        Step();
        return stick;
    }
    static Vec2 Centre() { return Vec2(320, 180); }
    static PointerEventData At(Vec2 offset) { return {.position = Centre() + offset}; }
};

TEST_F(TouchControlsTest, StickSendsItsMaskedTiltBetweenDeadZoneAndRim) {
    // With a range of 50, a drag of 25 is a tilt of 0.5: under a dead zone of 0.6 it sends
    // nothing, over one of 0.2 it is sent as it is, without rescaling. A drag of 150 is cut to 1,
    // and {30, 40} is exactly 50 long, so it gives {0.6, 0.8}. An axis option drops the other
    // axis, so {40, 20} on "Vertical" leaves 20 / 50 = 0.4.
    const struct {
        const char* fields;
        Vec2 drag;
        Vec2 sent;
    } cases[] = {
        {R"("deadZone": 0.6)", {25, 0}, {0, 0}},
        {R"("deadZone": 0.2)", {25, 0}, {0.5f, 0}},
        {R"("deadZone": 0.2)", {150, 0}, {1, 0}},
        {R"("deadZone": 0.2)", {30, 40}, {0.6f, 0.8f}},
        {R"("axisOptions": "Horizontal", "deadZone": 0.1)", {0, 40}, {0, 0}},
        {R"("axisOptions": "Vertical")", {40, 20}, {0, 0.4f}},
    };
    for (const auto& test : cases) {
        const Ref<ZellanOnScreenStick> stick = SpawnStick(test.fields);
        stick->OnPointerDown(At({}));
        stick->OnDrag(At(test.drag));
        EXPECT_NEAR(stick->Value().x, test.sent.x, 1e-5f) << test.fields << " " << test.drag.x;
        EXPECT_NEAR(stick->Value().y, test.sent.y, 1e-5f) << test.fields << " " << test.drag.y;
        // The knob shows the value that is sent, not the raw pointer: a masked or dead-zoned drag
        // leaves it centred.
        EXPECT_EQ(stick->handle->anchoredPosition, stick->Value() * stick->movementRange);

        stick->OnPointerUp(At(test.drag));
        EXPECT_EQ(stick->Value(), Vec2());
        EXPECT_EQ(stick->handle->anchoredPosition, Vec2());
        // The stick is a child of the canvas, so the whole canvas goes, and the step comes before
        // the next case spawns another stick at the same place.
        stick->GetComponentInParent<Canvas>()->GetObject().Destroy();
        Step();
    }
}

TEST_F(TouchControlsTest, BaseStaysJumpsOrFollowsByStickType) {
    const struct {
        const char* type;
        Vec2 afterPress;
        Vec2 afterDrag;
    } cases[] = {
        {"Fixed", {0, 0}, {0, 0}},
        {"Floating", {20, 10}, {20, 10}},
        {"Dynamic", {20, 10}, {120, 10}},
    };
    for (const auto& test : cases) {
        const Ref<ZellanOnScreenStick> stick = SpawnStick(fmt::format(R"("stickType": "{}")", test.type));
        const Ref<RectTransform> base = stick->background;
        stick->OnPointerDown(At({20, 10}));
        EXPECT_EQ(base->anchoredPosition, test.afterPress) << test.type;
        Step();
        // Three ranges to the right of the base: a full tilt, and a dynamic base follows by the two beyond the rim.
        stick->OnDrag(At(test.afterPress + Vec2(150, 0)));
        // The drag is measured from where the base stood after the press. For "Dynamic" the base
        // is at 20 and the pointer at 170, so the base moves by 150 - 50 = 100 and ends at 120,
        // one range behind the pointer.
        EXPECT_EQ(stick->Value(), Vec2(1, 0)) << test.type;
        EXPECT_EQ(base->anchoredPosition, test.afterDrag) << test.type;
        stick->GetComponentInParent<Canvas>()->GetObject().Destroy();
        Step();
    }
}

TEST_F(TouchControlsTest, StickMovesTheGameThroughTheOnScreenPad) {
    Tap("z");
    const Ref<ZellanOnScreenStick> stick = SpawnStick(R"("showOnlyWhenPressed": true)");
    Game().GetMap("Ingame").Enable();
    EXPECT_FALSE(stick->background->GetObject().ActiveSelf());
    stick->OnPointerDown(At({}));
    EXPECT_TRUE(stick->background->GetObject().ActiveSelf());
    // Two ranges up is clamped to a full tilt, which is why Move reads exactly {0, 1}.
    stick->OnDrag(At({0, 100}));
    Step();
    EXPECT_EQ(Game().GetAction("Move").ReadVector(), Vec2(0, 1));
    stick->OnPointerUp(At({0, 100}));
    Step();
    EXPECT_EQ(Game().GetAction("Move").ReadVector(), Vec2());
    EXPECT_FALSE(stick->background->GetObject().ActiveSelf());
}

TEST_F(TouchControlsTest, TheActivityTogglerStaysOnWhilePressedAndForItsDurationAfter) {
    const Ref<ZellanOnScreenStick> stick = SpawnStick(R"("stickType": "Fixed")");
    const Ref<SceneObject> glow = Spawn(R"({"name": "Glow", "components": {"StickGlowToggle": {"startingState": false},
        "TimedToggler": {"duration": 0.5, "targets": [".:StickGlowToggle"]}}})");
    stick->activityToggler = glow->GetComponent<Common::TimedToggler>();
    Step();
    const Ref<StickGlowToggle> toggle = glow->GetComponent<StickGlowToggle>();
    EXPECT_FALSE(toggle->lit);
    stick->OnPointerDown(At({}));
    // Two seconds held is four times the toggler's duration, so a timer that started at the press
    // would have run out by now.
    Advance(2);
    EXPECT_TRUE(toggle->lit) << "held";
    stick->OnPointerUp(At({}));
    Advance(0.3);
    EXPECT_TRUE(toggle->lit) << "within its duration";
    // 0.3 + 0.5 = 0.8 s since the release, past the 0.5 s duration.
    Advance(0.5);
    EXPECT_FALSE(toggle->lit);
}

// Notes how often the hook runs and whether the dash action was already pressed at that moment,
// which shows the order of choice and press.
class ChoosingButton : public Common::CustomizableOnScreenButton {
public:
    int chosen = 0;
    bool heldWhenChosen = false;

protected:
    void BeforeTrigger() override {
        ++chosen;
        heldWhenChosen = Content::Load<InputActionAsset>("input/VelmoraInput")->GetAction("SimpleDash").IsPressed();
    }
};

TEST_F(TouchControlsTest, ButtonChoosesBeforeThePressIsHeardAndHoldsUntilReleased) {
    Game().GetMap("Ingame").Enable();
    const Ref<ChoosingButton> button = Make<ChoosingButton>();
    Record(Game().GetAction("SimpleDash"));
    button->OnPointerDown({});
    EXPECT_EQ(button->chosen, 1);
    EXPECT_FALSE(button->heldWhenChosen);
    // Several frames pass while the button is held; the list of events below has one "performed",
    // so holding must not fire the action again.
    Step(3);
    EXPECT_TRUE(Game().GetAction("SimpleDash").IsPressed());
    button->OnPointerUp({});
    Step();
    EXPECT_THAT(Heard(),
                testing::ElementsAre("started Ingame/SimpleDash buttonSouth", "performed Ingame/SimpleDash buttonSouth",
                                     "canceled Ingame/SimpleDash buttonSouth"));
}

} // namespace
} // namespace Velmora

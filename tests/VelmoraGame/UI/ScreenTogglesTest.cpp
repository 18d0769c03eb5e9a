/*
 * Spawns toggle components from JSON under a canvas and checks how switching them on and off
 * changes the canvas group or image beside them. Each test calls SetState and then reads the
 * neighbour: straight away where the change must be immediate, or after Step or Advance where a
 * fade needs frames to run. Enum values outside the declared set are cast in at the end of two
 * tests to check that SetState raises an error for them.
 */
#include "Engine/UI/UiTest.h"

#include "Engine/Content/Content.h"
#include "Engine/Core/Time.h"
#include "Engine/Rendering/Sprite.h"
#include "Engine/UI/Graphic.h"
#include "VelmoraGame/UI/ScreenToggles.h"

namespace Velmora {

using namespace Game;

namespace {

using ScreenTogglesTest = UiTest;

TEST_F(ScreenTogglesTest, AGroupShowsItsFirstStateAtOnceThenFadesOnUnscaledTimeFromWhereItIs) {
    // The toggle names only its starting state, so the fade lengths and both alphas come from the
    // component's defaults. Off is 0.25 rather than 0, and on is 1.
    const Ref<SceneObject> panel = Spawn(R"({"name": "Panel", "components": {"RectTransform": {}, "CanvasGroup": {},
        "CanvasGroupFadeToggle": {"startingState": false}}})",
                                         canvasObject);
    const Ref<CanvasGroup> group = panel->GetComponent<CanvasGroup>();
    const Ref<CanvasGroupFadeToggle> toggle = panel->GetComponent<CanvasGroupFadeToggle>();
    EXPECT_FLOAT_EQ(group->alpha, 0.25f) << "the first state, without a fade";
    // With the time scale at zero, a fade counted in scaled time would never leave 0.25, so the
    // movement seen below proves that the fade runs on unscaled time.
    Time::SetScale(0);
    toggle->SetState(true);
    Advance(0.075);
    const float halfway = group->alpha;
    EXPECT_GT(halfway, 0.3f);
    EXPECT_LT(halfway, 0.95f);
    // No frame runs between the two calls. A fade that restarted from the off alpha would drop
    // back towards 0.25 and fail the comparison with halfway.
    toggle->SetState(false);
    toggle->SetState(true);
    Step();
    EXPECT_GE(group->alpha, halfway) << "on again in the same frame: on from where it was, not from the start";
    Advance(0.2);
    EXPECT_FLOAT_EQ(group->alpha, 1);
}

TEST_F(ScreenTogglesTest, AGroupsFlagsFollowItsBehaviours) {
    using B = CanvasGroupFadeToggle::ToggleBehaviour;
    // Each row gives the flag value expected in either state, and the same value is checked for
    // interactable, blocksRaycasts and ignoreParentGroups.
    const struct {
        B behaviour;
        bool whenOn;
        bool whenOff;
    } cases[] = {{B::EnabledWhileOn, true, false}, {B::EnabledWhileOff, false, true}};
    for (const auto& c : cases) {
        const Ref<SceneObject> panel = Spawn(R"({"name": "Panel", "components": {"RectTransform": {},
            "CanvasGroup": {}, "CanvasGroupFadeToggle": {"startingState": false}}})",
                                             canvasObject);
        const Ref<CanvasGroup> group = panel->GetComponent<CanvasGroup>();
        const Ref<CanvasGroupFadeToggle> toggle = panel->GetComponent<CanvasGroupFadeToggle>();
        toggle->interactionBehaviour = c.behaviour;
        toggle->ignoreParentBehaviour = c.behaviour;
        // The toggle starts off, so going on first makes both passes real changes of state. The
        // flags are read without a Step, so they must switch inside SetState and not at the end of
        // the fade.
        for (const bool on : {true, false}) {
            toggle->SetState(on);
            const bool expected = on ? c.whenOn : c.whenOff;
            EXPECT_EQ(group->interactable, expected);
            EXPECT_EQ(group->blocksRaycasts, expected);
            EXPECT_EQ(group->ignoreParentGroups, expected);
        }
    }
    // The group starts with interactable false and the toggle is switched off, a state in which
    // EnabledWhileOff would have turned the flag to true.
    const Ref<CanvasGroupFadeToggle> plain = Spawn<CanvasGroupFadeToggle>(R"({"name": "Plain", "components": {
        "RectTransform": {}, "CanvasGroup": {"interactable": false}, "CanvasGroupFadeToggle": {}}})",
                                                                          canvasObject);
    plain->SetState(false);
    EXPECT_FALSE(plain->GetComponent<CanvasGroup>()->interactable) << "None leaves the flags as they are";
    // Assigning the bad value does nothing by itself; the error comes from the next SetState,
    // which has to act on it.
    plain->interactionBehaviour = static_cast<B>(5);
    EXPECT_THROW(plain->SetState(true), OutOfRangeError);
}

TEST_F(ScreenTogglesTest, AnImageTakesItsColourAtOnceWithoutADurationAndOverTimeWithOne) {
    // Only the fade in is set to zero. The fade out keeps its default length, so one toggle covers
    // both the immediate and the gradual path.
    const Ref<ImageColorFadeToggle> toggle = Spawn<ImageColorFadeToggle>(R"({"name": "Mark", "components": {
        "RectTransform": {}, "UiImage": {}, "ImageColorFadeToggle": {"startingState": false, "fadeInTime": 0}}})",
                                                                         canvasObject);
    const Ref<UiImage> image = toggle->GetComponent<UiImage>();
    EXPECT_EQ(image->color, Color::White());
    toggle->SetState(true);
    EXPECT_EQ(image->color, Color(1, 0, 0, 1));
    toggle->SetState(false);
    Step();
    EXPECT_NE(image->color, Color::White()) << "fading back over 0.75 s";
    // The Step above plus 0.8 s is longer than the 0.75 s fade, so the colour must have landed
    // exactly on white, not merely near it.
    Advance(0.8);
    EXPECT_EQ(image->color, Color::White());
}

TEST_F(ScreenTogglesTest, AnImageShowsTheOverrideSpriteWhileOn) {
    Sprite* base = Content::Load<Sprite>("sprites/ui/map/frame");
    Sprite* other = Content::Load<Sprite>("sprites/ui/map/cursor");
    // Both behaviours are held to the same result: the image's own sprite while off and the
    // override while on.
    for (const auto behaviour :
         {ImageSpriteToggle::Behaviour::OverrideWhenOn, ImageSpriteToggle::Behaviour::OverrideWhenOff}) {
        const Ref<SceneObject> icon = Spawn(R"({"name": "Icon", "components": {"RectTransform": {},
            "UiImage": {"sprite": "sprites/ui/map/frame"}}})",
                                            canvasObject);
        // The toggle is added after the image already has its sprite, and the off state must still
        // show that sprite although the toggle was never told of it.
        const Ref<ImageSpriteToggle> toggle = icon->AddComponent<ImageSpriteToggle>();
        toggle->behaviour = behaviour;
        toggle->overrideValue = other;
        toggle->SetState(false);
        EXPECT_EQ(icon->GetComponent<UiImage>()->sprite, base);
        toggle->SetState(true);
        EXPECT_EQ(icon->GetComponent<UiImage>()->sprite, other);
        toggle->behaviour = static_cast<ImageSpriteToggle::Behaviour>(3);
        EXPECT_THROW(toggle->SetState(false), OutOfRangeError);
    }
}

} // namespace
} // namespace Velmora

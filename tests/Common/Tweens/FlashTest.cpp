/*
 * Checks the components that blink, fade or turn the colour of sprites, images and lights over
 * time. The tests spawn them from JSON, step to a moment within the cycle and compare the colour,
 * shader value or intensity with what that phase should give; one test calls the cycle function
 * directly. Flashes switch hard between an up and a down phase, fades mix the two, and both settle
 * on a resting value when disabled or past their stop time. Direct calls to Step do not move the
 * fixture's own clock.
 */
#include "Support/GameTest.h"

#include "Common/Blackboards/BlackboardVariables.h"
#include "Common/Tweens/Flash.h"
#include "Common/Tweens/FlashFade.h"
#include "Common/Tweens/LightTweens.h"
#include "Common/Tweens/SpriteTweens.h"
#include "Common/Utils/CameraCulling.h"
#include "Engine/Core/Time.h"
#include "Engine/Rendering/Light2D.h"
#include "Engine/Rendering/Renderer.h"
#include "Engine/Rendering/SpriteRenderer.h"
#include "Engine/UI/Graphic.h"

namespace Velmora {

using namespace Common;

namespace {

class FlashTest : public GameTest {
public:
    /// Steps to `seconds` after the component was enabled; the frame that enables it counts as the first.
    void StepTo(double seconds) {
        // The half frame absorbs rounding in the running sum: for 0.1 s the loop stops after 6
        // frames, where a plain comparison could take a seventh. Times are counted from the start,
        // so they have to rise from call to call.
        while (elapsed_ + FrameSeconds / 2 < seconds) {
            Step();
            elapsed_ += FrameSeconds;
        }
    }
    static float FlashValue(const SpriteRenderer& renderer) { return renderer.Values().GetVector("_Color").x; }

    double elapsed_ = 0;
};

TEST_F(FlashTest, AHitFlashIsUpForTheFirstPartOfEachCycleAndRestsBlackOnceOver) {
    const Ref<FlashCharacter> flash =
        Spawn<FlashCharacter>(R"({"components": {"SpriteRenderer": {}, "FlashCharacter": {"enabled": false}}})");
    const Ref<SpriteRenderer> renderer = flash->GetComponent<SpriteRenderer>();
    Step();
    flash->FlashFor(1.0f);
    // The cycle is 0.7 s long and up for its first part: 0.75 s is 0.05 s into the second cycle,
    // so up again, and 0.95 s is 0.25 s into it, so down.
    for (const auto& [at, up] :
         std::vector<std::pair<double, bool>>{{0.1, true}, {0.3, false}, {0.65, false}, {0.75, true}, {0.95, false}}) {
        StepTo(at);
        EXPECT_EQ(FlashValue(*renderer), up ? 1 : 0) << at;
        EXPECT_TRUE(flash->IsEnabled()) << at;
    }
    StepTo(1.05);
    EXPECT_FALSE(flash->IsEnabled()) << "off after the first frame past its time";
    EXPECT_EQ(renderer->Values().GetVector("_Color"), Vec4(0, 0, 0, 1));
    EXPECT_TRUE(std::isinf(flash->stopTime));
}

TEST_F(FlashTest, AFadingFlashLosesAlphaWithEveryWholeCycle) {
    const Ref<FlashSprite> flash = Spawn<FlashSprite>(R"({"components": {"SpriteRenderer": {}, "FlashSprite": {}}})");
    const Ref<SpriteRenderer> renderer = flash->GetComponent<SpriteRenderer>();
    StepTo(1.4 + 0.1);
    EXPECT_NEAR(renderer->color.a, 0.5f, 1e-5f) << "up, two periods in";
    StepTo(1.4 + 0.4);
    EXPECT_NEAR(renderer->color.a, 0, 1e-5f) << "down";
    flash->SetEnabled(false);
    EXPECT_NEAR(renderer->color.a, 0.3f, 1e-5f) << "at rest, without decay";
}

TEST_F(FlashTest, AChannelFlashWritesPaletteIndicesAndGivesWayToHigherPriorityEffects) {
    // The suffix after # lets one object carry two components of the same type; the list below
    // returns them in the order written here.
    const Ref<SceneObject> object = Spawn(R"({"components": {"SpriteRenderer": {},
        "FlashSpriteColorChannel": {"upMode": "Color", "upColor": 3, "upTime": 10},
        "FlashSpriteColorChannel#urgent": {"channel": "G", "upValue": 0.7, "enabled": false}}})");
    const auto flashes = object->GetComponents<FlashSpriteColorChannel>();
    const Ref<FlashSpriteColorChannel> channel = flashes[0], urgent = flashes[1];
    channel->higherPrioEffects = {urgent};
    const Ref<SpriteRenderer> renderer = object->GetComponent<SpriteRenderer>();
    Step();
    EXPECT_NEAR(renderer->color.r, 0.65f, 1e-6f);
    EXPECT_EQ(channel->IndexCalculation(), 3);

    // FlashFor also enables the component, which was spawned disabled. From then on the lower one
    // must leave its channel alone, so the 0.2 written by hand survives the frame.
    urgent->FlashFor(5);
    renderer->color.r = 0.2f;
    Step();
    EXPECT_EQ(renderer->color.r, 0.2f) << "silent while the higher one runs";
    EXPECT_NEAR(renderer->color.g, 0.7f, 1e-6f);

    channel->upMode = static_cast<FlashSpriteColorChannel::ValueMode>(7);
    EXPECT_THROW(channel->UpFinalValue(), NotImplementedError);
    Color color;
    EXPECT_THROW(SetChannel(color, static_cast<ColorChannel>(9), 1), NotImplementedError);
}

TEST_F(FlashTest, ColourBlinksWriteTheirTwoColoursAndAnImageBlinksOnRealTimeOnce) {
    const Ref<SceneObject> object = Spawn(R"({"components": {"SpriteRenderer": {}, "RectTransform": {}, "UiImage": {},
        "FlashSpriteColor": {"upColor": "#00FF00"}, "FlashImage": {"upColor": "#0000FF", "enabled": false}}})");
    const Ref<SpriteRenderer> sprite = object->GetComponent<SpriteRenderer>();
    const Ref<UiImage> image = object->GetComponent<UiImage>();
    StepTo(0.1);
    EXPECT_EQ(sprite->color, Color(0, 1, 0, 1)) << "up";
    StepTo(0.3);
    EXPECT_EQ(sprite->color, Color(1, 0, 0, 1)) << "down: red by default";

    Time::SetScale(0);
    object->GetComponent<FlashImage>()->FlashOnce();
    // At scale 0 the image still blinks: 6 frames are 0.1 s, up; 24 are 0.4 s, down; 54 are 0.9 s,
    // past the single period.
    Step(6);
    EXPECT_EQ(image->color, Color(0, 0, 1, 1)) << "up while the game is paused";
    Step(18);
    EXPECT_EQ(image->color, Color::Black());
    Step(30);
    EXPECT_FALSE(object->GetComponent<FlashImage>()->IsEnabled()) << "one period of 0.7 s";
    EXPECT_EQ(image->color, Color::Black());
    Time::SetScale(1);
}

TEST_F(FlashTest, AFlashFadeMixesAnImageChannelOrALightColourAndRestsOnTheUpValueWhenDisabled) {
    const Ref<SceneObject> object = Spawn(R"({"components": {"RectTransform": {}, "UiImage": {"color": "#FFFFFF"},
        "Light2D": {}, "FlashFadeImageColorChannel": {"channel": "A", "upValue": 1, "downValue": 0},
        "FlashFadeLightColor": {"upValue": "#FFFFFF", "downValue": "#000000"}}})");
    const Ref<UiImage> image = object->GetComponent<UiImage>();
    const Ref<Light2D> light = object->GetComponent<Light2D>();
    // 0.2 s up and then 0.25 s of the 0.5 s fade gives half; at 0.8 s the fade is over and the
    // down value holds.
    StepTo(0.45);
    EXPECT_NEAR(image->color.a, 0.5f, 0.05f) << "half way through the fade";
    EXPECT_NEAR(light->color.r, 0.5f, 0.05f);
    EXPECT_EQ(image->color.r, 1) << "the other channels stay";
    StepTo(0.8);
    EXPECT_EQ(image->color.a, 0);
    EXPECT_EQ(light->color, Color(0, 0, 0, 1));
    object->GetComponent<FlashFadeImageColorChannel>()->SetEnabled(false);
    object->GetComponent<FlashFadeLightColor>()->SetEnabled(false);
    EXPECT_EQ(image->color.a, 1);
    EXPECT_EQ(light->color, Color::White());
}

TEST_F(FlashTest, AFlashFadeHoldsFadesHoldsAndFadesBack) {
    // One timing with its pairs of time and expected mix, where 0 is the up value and 1 the down
    // value.
    struct Case {
        float fadeTime, fadeBackTime;
        std::vector<std::pair<float, float>> tAt;
    };
    for (const Case& test : std::vector<Case>{
             // Defaults: up 0.2 s, fade 0.5 s, down 0.5 s, then back to up at the 1.2 s boundary.
             {0.5f, 0, {{0.1f, 0}, {0.45f, 0.5f}, {0.8f, 1}, {1.19f, 1}, {1.25f, 0}}},
             // No fade: up until 0.7 s, then down, and back over 0.4 s.
             {0, 0.4f, {{0.5f, 0}, {0.69f, 0}, {0.8f, 0.75f}, {1.0f, 0.25f}}},
         }) {
        // No scene is needed, as the mix follows from the fields and the time alone. In the second
        // case 0.8 s is 0.1 s into the 0.4 s way back: 1 - 0.25 = 0.75.
        FlashFadeSpriteColorChannel fade;
        fade.fadeTime = test.fadeTime;
        fade.fadeBackTime = test.fadeBackTime;
        for (const auto& [at, t] : test.tAt)
            EXPECT_NEAR(fade.CycleT(at), t, 1e-5f) << test.fadeTime << " at " << at;
    }
}

TEST_F(FlashTest, AFlashFadeRestsOnItsChosenEndAndFadesLights) {
    const Ref<FlashFadeLightIntensity> fade = Spawn<FlashFadeLightIntensity>(R"({"components": {"Light2D": {},
        "FlashFadeLightIntensity": {"upValue": 2, "downValue": 0, "stopTime": 0.5, "endOnUpValue": false}}})");
    const Ref<Light2D> light = fade->GetComponent<Light2D>();
    // The stop at 0.5 s falls in the middle of the fade; the light must then go to the chosen end,
    // 0, and not stay at the value it had reached.
    StepTo(0.45);
    EXPECT_NEAR(light->intensity, 2 - 2 * 0.25f / 0.5f, 0.05f);
    StepTo(0.6);
    EXPECT_FALSE(fade->IsEnabled());
    EXPECT_EQ(light->intensity, 0);
}

TEST_F(FlashTest, AConditionLightStopsItsEarlierTweenSoAQuickChangeBackEndsOnTheRightLevel) {
    const FlagVariable* flag =
        AddAsset<FlagVariable>("vars/test-lit", R"({"type": "FlagVariable", "_id": "test-lit", "scope": "Scene"})");
    const Ref<Light2D> light = Spawn<Light2D>(R"({"components": {"Light2D": {"intensity": 2},
        "OnConditionTweenLight": {"relative": true, "upIntensity": 1,
            "simpleCondition": {"targetVariable": "vars/test-lit", "check": {"type": "FlagVariable.Check"}}}}})");
    Step();
    EXPECT_EQ(light->intensity, 1.5f) << "down at start, at once: 2 x 0.75";
    flag->Raise();
    Advance(0.6);
    EXPECT_EQ(light->intensity, 2);
    flag->Lower();
    // The flag rises again only 0.2 s into the dimming. If that tween kept running, two would
    // write the same light; the 1.5 s wait leaves time for a stray one to show.
    Advance(0.2);
    flag->Raise();
    Advance(1.5);
    EXPECT_EQ(light->intensity, 2) << "the dimming tween no longer runs";
}

TEST_F(FlashTest, SpriteTweensFadeInFromATargetAndTurnTheHueKeepingAlpha) {
    // CC is 204 / 255 = 0.8. With from set, the target is where the fade starts and the sprite's
    // own alpha is where it ends.
    const Ref<SpriteRenderer> faded = Spawn<SpriteRenderer>(R"({"components": {"SpriteRenderer": {"color": "#FFFFFFCC"},
        "FadeSprite": {"target": 0, "from": true, "duration": 0.5}}})");
    int finished = 0;
    faded->GetComponent<FadeSprite>()->OnFinishedEvent.Subscribe(owner, [&] { ++finished; });
    Step(2);
    EXPECT_LT(faded->color.a, 0.2f) << "jumps to the target first";
    Advance(0.6);
    EXPECT_NEAR(faded->color.a, 0.8f, 1e-5f);
    EXPECT_EQ(finished, 1);

    const Ref<SpriteRenderer> rotated =
        Spawn<SpriteRenderer>(R"({"components": {"SpriteRenderer": {"color": "#00000080"},
        "ColorRotator": {"baseColor": "#FF0000", "speed": 0.5}}})");
    Step();
    // 0.5 turns a second for 2/3 s make a third of a turn. Alpha comes from the sprite's own 80,
    // which is 128 / 255, and not from the base colour.
    Advance(2.0 / 3);
    EXPECT_NEAR(rotated->color.g, 1, 0.05f) << "a third of a turn from red is green";
    EXPECT_NEAR(rotated->color.r, 0, 0.05f);
    EXPECT_NEAR(rotated->color.a, 128.0f / 255, 1e-3f);
}

TEST_F(FlashTest, ABreathingLightHoldsStillWhileDisabled) {
    const Ref<LightOscillate> breath = Spawn<LightOscillate>(
        R"({"components": {"Light2D": {"intensity": 1}, "LightOscillate": {"halfPeriod": 1, "autoBuildDisabler": false}}})");
    const Ref<Light2D> light = breath->GetComponent<Light2D>();
    Advance(1.5);
    EXPECT_GT(light->intensity, 1.05f);
    breath->SetEnabled(false);
    const float held = light->intensity;
    Advance(0.5);
    EXPECT_EQ(light->intensity, held);
    // After the break it still swings between 1 and 2, as it would from the original intensity of
    // 1; the held value must not become a new base.
    breath->SetEnabled(true);
    Advance(3);
    EXPECT_GE(light->intensity, 1 - 1e-4f);
    EXPECT_LE(light->intensity, 2 + 1e-4f);
    // This light has no renderer to attach to, so the call logs one message.
    breath->BuildDisabler();
    EXPECT_EQ(Logged("Did not find a renderer to attach a disabler"), 1);
}

TEST_F(FlashTest, ABreathingLightUnderARendererIsToggledWithItsVisibilityOnce) {
    const Ref<SceneObject> lamp = Spawn(R"({"name": "Lamp", "components": {"SpriteRenderer": {}}, "children": [
        {"name": "Glow", "components": {"Light2D": {"intensity": 1}, "LightOscillate": {}}}]})");
    const Ref<LightOscillate> breath = lamp->Find("Glow")->GetComponent<LightOscillate>();
    const Ref<DisableWhenNotRendered> disabler = lamp->GetComponent<DisableWhenNotRendered>();
    ASSERT_TRUE(disabler) << "added to the renderer's object when it wakes";
    EXPECT_EQ(disabler->visibilityRenderer, lamp->GetComponent<Renderer>());
    // The wake-up has registered the light already, so this call has to leave the list at one
    // entry.
    breath->BuildDisabler();
    ASSERT_EQ(disabler->toggleBehaviours.size(), 1u) << "listed once";
    Step();
    EXPECT_EQ(breath->IsEnabled(), lamp->GetComponent<Renderer>()->IsVisible());
}

} // namespace
} // namespace Velmora

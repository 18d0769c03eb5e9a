/*
 * Plays single attack steps with one or a few components and checks when each component acts and
 * what it undoes when the step ends or is stopped. Most tests follow the same path: Run starts a
 * step with the given components and length, frames are stepped or events fired by hand, and the
 * enemy's body, stats or blackboard are read. Several tests run more than one step on the same
 * enemy, so counters and blackboard keys carry over unless they are reset. Stopping the root
 * stands for a cancelled attack, while FramesUntilEnd lets the step run out.
 */
#include "Common/Blackboards/BlackboardVariables.h"
#include "Common/Timers/LocalFreezeFrame.h"
#include "Engine/Rendering/SpriteRenderer.h"
#include "VelmoraGame/Combat/Hitboxes/HitboxContainer.h"
#include "VelmoraGame/EnemyLogic/Attacks/Nodes/Hits/StepComponents/AnimationStepComponent.h"
#include "VelmoraGame/EnemyLogic/Attacks/Nodes/Hits/StepComponents/BodyStepComponents.h"
#include "VelmoraGame/EnemyLogic/Attacks/Nodes/Hits/StepComponents/Flow/FlowStepComponents.h"
#include "VelmoraGame/EnemyLogic/Attacks/Nodes/Hits/StepComponents/PrepEffectsStepComponents.h"
#include "VelmoraGame/EnemyLogic/Attacks/Nodes/Hits/StepComponents/TriggerStepComponents.h"

#include "AttackStepTest.h"

namespace Velmora::Game {

// Adds a count of the attack preparation callbacks to the step fixture. It grows over all the
// steps of a test, so later expectations include the earlier tells.
class TellStepComponentsTest : public AttackStepTest {
protected:
    void SetUp() override {
        AttackStepTest::SetUp();
        // Subscribed on the body of the enemy that the base fixture has set up, so that part has
        // to run first.
        Body().callbacks.attackPreparation.Subscribe(owner, [this] { ++tells; });
    }
    int tells = 0;
};

TEST_F(TellStepComponentsTest, APrepTellLastsItsShareOfTheStepAndEndsWithItWithoutOverflow) {
    auto prep = FirePrepEffectsStepComponent::Default(false);
    Run({prep}, 1.2f);
    EXPECT_EQ(tells, 1);
    EXPECT_FLOAT_EQ(prep->TotalDuration(), 1.2f);
    root->Stop();

    FirePrepEffectsStepComponent::Parameters late;
    // The start is a share of the step: 0.5 of a 2 second step puts the tell at 1 second and
    // leaves it 1 second to last, so it ends with the step.
    late.start = 0.5f;
    auto clamped = std::make_shared<FirePrepEffectsStepComponent>(late);
    Run({clamped}, 2);
    // Just past the start at 1 second, so the second tell has fired.
    StepSeconds(1.1);
    EXPECT_EQ(tells, 2);
    EXPECT_NEAR(clamped->TotalDuration(), 1, FrameSeconds);
    root->Stop();

    // With cancelIfHit, an attack that has already hit shows no tell.
    late.start = 0;
    late.cancelIfHit = true;
    Board().Set(AttackKeys::AttackHasHit, true);
    Run({std::make_shared<FirePrepEffectsStepComponent>(late)}, 1);
    EXPECT_EQ(tells, 2);
    root->Stop();
    Board().Set(AttackKeys::AttackHasHit, false);
}

TEST_F(TellStepComponentsTest, AHeavyPrepOpensACriticalWindowWhileCountersAreEnabled) {
    auto* counters =
        AddAsset<Common::FlagVariable>("test/counters-on", R"({"type": "FlagVariable", "_id": "test-counters-on"})");
    // Rebuilds the scene with an enemy whose body names the flag; the flag asset is added before,
    // as the body refers to it by its path.
    BuildScene(FixtureEnemy("anims/enemies/swordsman", R"("kiCounterEnabledFlag": "test/counters-on")"));
    counters->Raise();
    // Either state counts as an open window, so the cases below do not depend on which of the two
    // the enemy is in.
    const auto critical = [this] { return User().IsNearKiCritical() || User().IsVulnerableToKiCritical(); };
    struct Case {
        bool isHeavy;
        std::optional<bool> criticalOverride;
        bool opens;
    };
    // Without an override the weight of the attack decides: heavy opens the window and light does
    // not. In the third case an override of false keeps it shut although the attack is heavy.
    for (const Case& c : {Case{true, {}, true}, Case{false, {}, false}, Case{true, false, false}}) {
        Run({FirePrepEffectsStepComponent::Default(c.isHeavy, c.criticalOverride)}, 1);
        Step();
        EXPECT_EQ(critical(), c.opens) << c.isHeavy;
        FramesUntilEnd();
        EXPECT_FALSE(critical()) << "the window closes with the step";
    }
    counters->Lower();
}

TEST_F(TellStepComponentsTest, AnOnDemandTellWaitsForItsRequirementAndStopsListeningWithItsStep) {
    OnDemandPrepStepComponent::Parameters parameters{
        .trigger = "tell", .enableRequirementTrigger = "armed", .prepDuration = 0.5f};
    auto component = std::make_shared<OnDemandPrepStepComponent>(parameters);
    Run({component}, 1);
    Common::IdTriggerContext& bus = *Body().idTriggerContext;
    // A tell fired before the requirement is dropped, not kept for later: the arming below does
    // not raise the count by itself.
    bus.FireTrigger("tell");
    EXPECT_EQ(tells, 0);
    bus.FireTrigger("armed");
    bus.FireTrigger("tell");
    // Arming once is enough for repeated tells, so two firings give a count of 2.
    bus.FireTrigger("tell");
    EXPECT_EQ(tells, 2);
    root->Stop();
    // The bus outlives the step, so a listener left behind would raise the count to 3.
    bus.FireTrigger("tell");
    EXPECT_EQ(tells, 2);
}

TEST_F(TellStepComponentsTest, DurationManipulationHoldsOrCutsTheStep) {
    // The manipulation is set to 0.5 seconds in each case, and minDuration is the length the step
    // would have without it.
    struct Case {
        StepDurationManipulation::Mode mode;
        float minDuration;
        double endsAt;
    };
    const float clip = Animations().GetDuration("lunge-windup");
    // Hold stretches a step of 0.1 seconds to 0.5, and Interrupt cuts one of 2 seconds down to
    // 0.5. The combined mode starts from the short step, so it is both held and stopped from
    // waiting for the animation.
    for (const Case& c : {Case{StepDurationManipulation::Mode::Hold, 0.1f, 0.5},
                          Case{StepDurationManipulation::Mode::Interrupt, 2, 0.5},
                          Case{StepDurationManipulation::Mode::HoldAndInterrupt, 0.1f, 0.5}}) {
        // A waiting animation longer than the manipulation is cut short only by the interrupting modes.
        const bool interrupts = c.mode != StepDurationManipulation::Mode::Hold;
        StepComponentList components{std::make_shared<StepDurationManipulation>(c.mode, 0.5f)};
        if (interrupts)
            components.push_back(std::make_shared<AnimationStepComponent>(
                AnimationStepComponent::Parameters{.waitForAnimation = true, .animation = "lunge-windup"}));
        Run(components, c.minDuration);
        const int frames = FramesUntilEnd();
        // Steps end on whole frames, hence the tolerance of two frames around half a second.
        EXPECT_NEAR(frames * FrameSeconds, c.endsAt, 2 * FrameSeconds) << static_cast<int>(c.mode);
        EXPECT_LT(0.5, clip + 0.1);
    }
}

TEST_F(TellStepComponentsTest, FinishOnHitEndsAtOnceAfterAHit) {
    Board().Set(AttackKeys::AttackHasHit, true);
    Run({std::make_shared<FinishStepOnHit>(false)}, 5);
    Step();
    EXPECT_FALSE(Running());
    // With the old hit still on the blackboard the second step would end at once and would not
    // test a hit that lands while it runs.
    Board().Set(AttackKeys::AttackHasHit, false);

    Run({std::make_shared<FinishStepOnHit>(false)}, 5);
    Step(3);
    EXPECT_TRUE(Running());
    // This time the hit arrives through the body's callback in the middle of the step.
    Body().callbacks.hitUnit.Invoke();
    Step();
    EXPECT_FALSE(Running());
    // Finishing early on a hit counts as success, both for a hit made before the step and for one
    // during it.
    EXPECT_EQ(results, (std::vector<bool>{true, true}));
}

TEST_F(TellStepComponentsTest, ACancelledStepFiresItsIdTriggerExactlyOnce) {
    int fired = 0;
    // Registered once for both passes, so the count is reset at the start of each pass and not by
    // a new registration.
    Body().idTriggerContext->Register("strike", Callback<>{owner, [&] { ++fired; }});
    for (bool fireOnCancel : {false, true}) {
        fired = 0;
        FireIdTriggerStepComponent::Parameters parameters{
            .fireTime = 0.9f, .id = "strike", .fireOnCancel = fireOnCancel};
        Run({std::make_shared<FireIdTriggerStepComponent>(parameters)}, 1);
        // Three frames stay far short of the fire time of 0.9, so nothing has fired when the step
        // is stopped.
        Step(3);
        EXPECT_EQ(fired, 0);
        root->Stop();
        Step();
        // The count is 1 with either value of fireOnCancel, and the extra frame after the stop
        // adds no second firing.
        EXPECT_EQ(fired, 1) << fireOnCancel;
    }
}

TEST_F(TellStepComponentsTest, AStatModifierLastsExactlyItsStep) {
    const int armour = User().StaggerArmor();
    Run({std::make_shared<StatModifierStepComponent>("StaggerArmor", Common::StatModifier::Additive(2))}, 0.1f);
    // The bonus is there as soon as the step starts, before any frame is stepped.
    EXPECT_EQ(User().StaggerArmor(), armour + 2);
    FramesUntilEnd();
    EXPECT_EQ(User().StaggerArmor(), armour);

    Run({std::make_shared<StatModifierStepComponent>("StaggerArmor", Common::StatModifier::Additive(1))}, 1);
    // A cancelled step takes a different way out than one that runs its time, and it has to remove
    // the modifier as well.
    root->Stop();
    EXPECT_EQ(User().StaggerArmor(), armour);
}

TEST_F(TellStepComponentsTest, AVolumeUpdateChangesItsActionsCriticalFrameAndLookAtItsMoment) {
    AddFile("test/steps/red.json", R"({"type": "Material", "shader": "shaders/tint.glsl"})");
    AddFile("test/steps/white.json", R"({"type": "Material", "shader": "shaders/tint.glsl"})");
    const Ref<HitboxContainer> container = Spawn<HitboxContainer>(R"({"name": "Volumes", "components": {
            "HitboxContainer": {"redMaterial": "test/steps/red", "whiteMaterial": "test/steps/white"}},
        "children": [{"name": "Slash", "components": {"CounterableHitbox": {"id": "slash"}},
                      "children": [{"name": "Art", "components": {"SpriteRenderer": {}}}]}]})");
    // The step finds its volume by id through the body, so the container must be assigned before
    // Run.
    Body().hitboxContainer = container;
    CounterableHitbox& slash = container->GetHitbox("slash");
    Run({BuiltBy(R"("type": "UpdateHitbox",
        "parameters": {"hitboxId": "slash", "time": 0.5, "isCritical": true, "hitboxActions": 1})")},
        1);
    // The update is due at 0.5 seconds: at 0.4 the volume still has its old actions, and at 0.6
    // the new ones apply.
    StepSeconds(0.4);
    EXPECT_EQ(slash.actions, CounterableHitbox::Both);
    StepSeconds(0.2);
    EXPECT_EQ(slash.actions, CounterableHitbox::Hit);
    EXPECT_TRUE(slash.isOnCriticalFrame);
    const Ref<SpriteRenderer> art = slash.GetObject().GetComponentInChildren<SpriteRenderer>();
    // The look has to follow the actions, or the player would see the colour of the earlier ones.
    EXPECT_EQ(art->material, container->GetMaterial(CounterableHitbox::Hit));
    root->Stop();
}

TEST_F(TellStepComponentsTest, TheFirstBraceOfAStepHoldsItThroughOneHitStop) {
    Body().freezeFrame->freezeTime = 0.5f;
    // The step is only 0.1 seconds long, so anything beyond that is the hit stop of 0.5 seconds
    // holding it.
    Run({std::make_shared<HitBraceStepComponent>()}, 0.1f);
    Step();
    User().KiHitBraced.Invoke();
    StepSeconds(0.3);
    EXPECT_TRUE(Running());
    EXPECT_EQ(Seeker().CurrentStateName(), "StoppedState");
    // A second brace must not start the hold again. If it did, the step would last about 0.3 + 0.5
    // = 0.8 seconds and miss the expected 0.5.
    User().KiHitBraced.Invoke();
    const int frames = FramesUntilEnd();
    EXPECT_NEAR(0.3 + frames * FrameSeconds, 0.5, 0.1);
    // The step lets go of the event when it ends, or later braces would reach a finished step.
    EXPECT_FALSE(User().KiHitBraced.HasListeners());
}

} // namespace Velmora::Game

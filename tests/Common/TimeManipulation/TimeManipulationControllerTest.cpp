/*
 * Checks how slow-motion factors, freezes and pauses combine into one time scale. The fixture
 * holds the shared controller; the tests add factors to it directly, by preset id or through
 * spawned trigger components, then advance frames and read the scale and the modifier count back.
 * Live factors multiply, while a freeze or a pause brings the result to 0. The controller's own
 * scale answers at once, whereas the engine's Time is compared only after a step.
 */
#include "Support/GameTest.h"

#include "Common/Blackboards/BlackboardVariables.h"
#include "Common/TimeManipulation/PauseController.h"
#include "Common/TimeManipulation/TimeManipulationController.h"
#include "Common/TimeManipulation/TimeManipulationTriggers.h"
#include "Engine/Core/Time.h"

namespace Velmora {

using namespace Common;

class TimeManipulationControllerTest : public GameTest {
protected:
    Ref<TimeManipulationController> controller = TimeManipulationController::Instance();
};

TEST_F(TimeManipulationControllerTest, ModifiersMultiplyAndRemovingOneRunsItsCallback) {
    int removed = 0;
    // No duration is given, so this factor stays until it is removed by the id that AddModifier
    // returns.
    const int slow = controller->AddModifier(0.5f, std::nullopt, 1, {owner, [&] { ++removed; }});
    controller->AddModifier(0.3f);
    EXPECT_FLOAT_EQ(controller->TimeScale(), 0.15f);

    controller->RemoveModifier(slow);
    EXPECT_EQ(removed, 1);
    EXPECT_FLOAT_EQ(controller->TimeScale(), 0.3f);
    // The id is already spent: a second removal changes nothing and must not run the callback
    // again.
    controller->RemoveModifier(slow);
    EXPECT_EQ(removed, 1);
    Step();
    EXPECT_FLOAT_EQ(Time::Scale(), 0.3f);
}

TEST_F(TimeManipulationControllerTest, ATimedModifierFallsOffInRealTimeAndEndsWithItsCallback) {
    // Full strength for 0.5 s, then back to 1 by 1 s: at 0.75 s it is half way.
    int expired = 0;
    controller->AddModifier(0.2f, 1.0f, 0.5f, {owner, [&] { ++expired; }});
    Advance(0.25);
    EXPECT_FLOAT_EQ(controller->TimeScale(), 0.2f);
    Advance(0.5);
    EXPECT_NEAR(controller->TimeScale(), 0.6f, 0.02f);
    Advance(0.3);
    EXPECT_EQ(expired, 1);
    EXPECT_EQ(controller->ModifierCount(), 0);
    EXPECT_FLOAT_EQ(controller->TimeScale(), 1);
}

TEST_F(TimeManipulationControllerTest, AFreezeStopsTimeAndTheCountdownsUntilItEnds) {
    auto* frozenVar = Content::Load<BoolVariable>("blackboard/is-frozen");
    std::vector<bool> changes;
    controller->FreezeStateChanged.Subscribe(owner, [&](bool frozen) { changes.push_back(frozen); });
    // The third argument is the share of the duration spent at full strength, so 1 means no fade
    // back. The freeze comes after 0.25 s and leaves 0.25 s to run.
    controller->AddModifier(0.5f, 0.5f, 1);

    Advance(0.25);
    controller->AddFreeze();
    controller->AddFreeze();
    EXPECT_TRUE(frozenVar->Value());
    controller->AddModifier(0.5f, 0.1f, 1);
    Advance(2);
    EXPECT_FLOAT_EQ(controller->TimeScale(), 0);
    EXPECT_EQ(controller->ModifierCount(), 2);

    // Freezes are counted: two were added, so the first removal leaves time stopped. Subscribers
    // hear only the first add and the last removal, hence the two changes in the list below.
    controller->RemoveFreeze();
    EXPECT_TRUE(controller->IsFrozen());
    controller->RemoveFreeze();
    EXPECT_FALSE(frozenVar->Value());
    // Both factors outlived the 2 s of freeze: 0.5 x 0.5 = 0.25. After 0.15 s more the 0.1 s one
    // has ended, and after 0.3 s the other's remaining 0.25 s are used up too.
    EXPECT_FLOAT_EQ(controller->TimeScale(), 0.25f);
    Advance(0.15);
    EXPECT_FLOAT_EQ(controller->TimeScale(), 0.5f);
    Advance(0.15);
    EXPECT_EQ(controller->ModifierCount(), 0);
    EXPECT_EQ(changes, (std::vector<bool>{true, false}));
}

TEST_F(TimeManipulationControllerTest, PresetsAreFoundByIdAndAnUnknownIdFails) {
    controller->AddModifierByPreset("encounter-ending");
    EXPECT_FLOAT_EQ(controller->TimeScale(), 0.2f);
    EXPECT_THROW(controller->AddModifierByPreset("no-such-preset"), MissingKeyError);
}

TEST_F(TimeManipulationControllerTest, ATriggerRunsOnceAtATimeAndIsShorterWhenReusedSoon) {
    // The default of -100 puts the last use much further back than the 5 s reset time, so the
    // first firing gets the full 0.4 s. Once the trigger has been used, lowerMultiplier applies:
    // 0.4 x 0.5 = 0.2 s.
    AddAsset<FloatVariable>("blackboard/test-last-slow", R"({"type": "FloatVariable", "_id": "test-last-slow",
        "scope": "Scene", "defaultValue": -100})");
    const auto trigger = Spawn<TimeManipulationTrigger>(R"({"components": {"TimeManipulationTrigger": {
        "delay": 0.1, "multiplier": 0.5, "realTimeDuration": 0.4, "lastUseVar": "blackboard/test-last-slow",
        "lowerResetTime": 5, "lowerMultiplier": 0.5}}})");
    EXPECT_FLOAT_EQ(trigger->GetDuration(), 0.4f);
    trigger->Fire();
    trigger->Fire();
    Advance(0.15);
    EXPECT_EQ(controller->ModifierCount(), 1);
    EXPECT_FLOAT_EQ(trigger->GetDuration(), 0.2f);

    trigger->Fire();
    Advance(1);
    EXPECT_FALSE(trigger->IsRunning());
    EXPECT_EQ(controller->ModifierCount(), 0);
}

TEST_F(TimeManipulationControllerTest, AMonoTriggerSlowsTimeAfterItsDelayOnceAtATime) {
    const auto trigger = Spawn<TimeManipulationMonoTrigger>(R"({"components": {"TimeManipulationMonoTrigger": {
        "delay": 0.1, "multiplier": 0.5, "realTimeDuration": 0.3}}})");
    trigger->Fire();
    trigger->Fire();
    EXPECT_TRUE(trigger->IsRunning());
    EXPECT_EQ(controller->ModifierCount(), 0) << "waits out its delay";
    Advance(0.15);
    EXPECT_EQ(controller->ModifierCount(), 1) << "a second firing while running adds nothing";
    Advance(1);
    EXPECT_FALSE(trigger->IsRunning());
    EXPECT_EQ(controller->ModifierCount(), 0);
    trigger->Fire();
    EXPECT_TRUE(trigger->IsRunning()) << "fires again once over";
}

TEST_F(TimeManipulationControllerTest, AHeldFactorLastsThroughAPauseAndGoesWithItsComponent) {
    const auto held =
        Spawn<TimeScaleChangeWhileEnabled>(R"({"components": {"TimeScaleChangeWhileEnabled": {"multiplier": 0.5}}})");
    // The factor is not in place right after spawning; it takes a frame. Later switches of the
    // enabled state act at once.
    EXPECT_EQ(controller->ModifierCount(), 0);
    Step();
    EXPECT_FLOAT_EQ(controller->TimeScale(), 0.5f);

    PauseController::Instance()->AddPause();
    EXPECT_FLOAT_EQ(controller->TimeScale(), 0);
    PauseController::Instance()->RemovePause();
    EXPECT_FLOAT_EQ(controller->TimeScale(), 0.5f);

    held->SetEnabled(false);
    EXPECT_FLOAT_EQ(controller->TimeScale(), 1);
    held->SetEnabled(true);
    EXPECT_FLOAT_EQ(controller->TimeScale(), 0.5f);
    held->GetObject().Destroy();
    Step();
    EXPECT_EQ(controller->ModifierCount(), 0);
}

} // namespace Velmora

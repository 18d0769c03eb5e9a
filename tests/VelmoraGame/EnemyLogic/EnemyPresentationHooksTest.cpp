/*
 * Hangs sound and event components on a child of a live enemy and checks what they pass on when it
 * is countered, stunned or defeated or when its ball changes. The tests raise the enemy's events
 * by hand, count the relayed ones through subscriptions and ask the emitters which sound plays.
 * Relayed events can be counted right after the call, while sounds are read only after a step or
 * two.
 */
#include "Engine/Audio/AudioEventEmitter.h"
#include "VelmoraGame/Audio/AudioEmitterDebug.h"
#include "VelmoraGame/EnemyLogic/Audio/EnemyHoldsBallTrigger.h"
#include "VelmoraGame/EnemyLogic/EnemyCoreTest.h"
#include "VelmoraGame/EnemyLogic/EnemyTriggers.h"

namespace Velmora::Game {
namespace {

/// An enemy with its counter sounds and event relays on a child object.
class EnemyPresentationHooksTest : public EnemyCoreTest {
protected:
    // The enemy has to exist first, because the hooks become a child of its object. References
    // such as "Non-Lethal:AudioEventEmitter" name a child and then its component, and a dot stands
    // for the object itself. The closing step gives the new components a frame before a test
    // raises events.
    void SpawnWithHooks() {
        SpawnEnemy();
        hooks = Spawn(R"({"name": "Hooks", "components": {
            "EnemyTriggers": {},
            "EnemyCounteredSounds": {"nonLethalCounterEmitter": "Non-Lethal:AudioEventEmitter",
                "regularDefeatCounterEmitter": "Regular Defeat:AudioEventEmitter",
                "perfectDefeatCounterEmitter": "Perfect Defeat:AudioEventEmitter"}},
            "children": [
                {"name": "Non-Lethal", "components": {"AudioEventEmitter": {"event": "event:/Enemy/Countered"},
                    "AudioEmitterDebug": {"target": ".:AudioEventEmitter"}}},
                {"name": "Regular Defeat", "components": {"AudioEventEmitter": {"event": "event:/Enemy/Disarmed"}}},
                {"name": "Perfect Defeat", "components": {"AudioEventEmitter": {"event": "event:/Enemy/DisarmedPerfect"}}}]})",
                      enemy->GetObject());
        Step();
    }
    // Dereferences both lookups unchecked, so the name must be that of a child with an emitter,
    // and SpawnWithHooks must have run.
    AudioEventEmitter& Emitter(const char* name) const { return *hooks->Find(name)->GetComponent<AudioEventEmitter>(); }

    Ref<SceneObject> hooks;
};

TEST_F(EnemyPresentationHooksTest, ACounterThatLeavesTheEnemyStandingPlaysTheNonLethalSoundHoldingTheBall) {
    SpawnWithHooks();
    const Ref<EnemyTriggers> triggers = hooks->GetComponent<EnemyTriggers>();
    int countered = 0, stunned = 0, defeated = 0;
    triggers->Countered.Subscribe(owner, [&] { ++countered; });
    triggers->Stunned.Subscribe(owner, [&] { ++stunned; });
    triggers->OnDefeated.Subscribe(owner, [&] { ++defeated; });
    // The flag marks the counter as perfect, yet the outcome picks the sound: the enemy still
    // stands, so the non-lethal emitter plays.
    Impl().OnCounteredBy(*player, true);
    Step(2);
    EXPECT_TRUE(Emitter("Non-Lethal").IsPlaying()) << "a perfect counter, but the enemy was not defeated";
    EXPECT_FALSE(Emitter("Perfect Defeat").IsPlaying());
    EXPECT_NE(hooks->Find("Non-Lethal")->GetComponent<AudioEmitterDebug>()->Report().find("holds_ball=1"),
              std::string::npos);
    EXPECT_EQ(countered, 1);
    Impl().Stun();
    EXPECT_EQ(stunned, 1);
    // Invoking the body's callback directly tests the relay without taking the enemy through a
    // defeat.
    Body().callbacks.defeated.Invoke();
    EXPECT_EQ(defeated, 1);
    // The count stood at 1 before the relay was switched off, so a second counter that still got
    // through would make it 2.
    hooks->SetActive(false);
    Impl().OnCounteredBy(*player, false);
    EXPECT_EQ(countered, 1) << "a disabled relay lets go of the enemy's events";
}

TEST_F(EnemyPresentationHooksTest, TheBallHooksStartAsNotHoldingAndHearTheBallComeBack) {
    SpawnEnemy();
    // This local hides the fixture's member of the same name, which stays unset here; Emitter()
    // reads the member and so cannot be used in this test.
    const Ref<SceneObject> hooks = Spawn(R"({"name": "Ball Hooks", "components": {
        "EnemyHoldsBallTrigger": {},
        "HeavyDisarmSFXVoice": {"baseSFX": "Disarm:AudioEventEmitter", "voiceSFX": "Voice:AudioEventEmitter"}},
        "children": [
            {"name": "Disarm", "components": {"AudioEventEmitter": {"event": "event:/Enemy/Disarmed"}}},
            {"name": "Voice", "components": {"AudioEventEmitter": {"event": "event:/Dialogue/Letter"}}}]})",
                                         enemy->GetObject());
    Step();
    const Ref<EnemyHoldsBallTrigger> trigger = hooks->GetComponent<EnemyHoldsBallTrigger>();
    int holds = 0, lets = 0;
    trigger->HoldsBallEvent.Subscribe(owner, [&] { ++holds; });
    trigger->DoesntHoldBallEvent.Subscribe(owner, [&] { ++lets; });
    AudioEventEmitter& voice = *hooks->Find("Voice")->GetComponent<AudioEventEmitter>();
    // The disarm sound starts before any ball event, so the voice has one of its two conditions
    // and must hold back for the other.
    hooks->Find("Disarm")->GetComponent<AudioEventEmitter>()->Play();
    Step(2);
    EXPECT_FALSE(voice.IsPlaying()) << "the voice waits: the hooks do not know yet that the ball is held";
    // An empty reference means that no ball is out, so the enemy has it in hand. The trigger
    // started as not holding, which makes this first message a change and raises the holding event
    // once.
    Impl().BallChanged.Invoke(Ref<EnemyChainBall>());
    EXPECT_EQ(holds, 1);
    EXPECT_EQ(lets, 0);
    Step();
    EXPECT_TRUE(voice.IsPlaying()) << "the ball is in hand: the voice follows the heavy disarm";
    // The same message again finds the trigger already holding, so the count stays at 1.
    Impl().BallChanged.Invoke(Ref<EnemyChainBall>());
    EXPECT_EQ(holds, 1) << "no change, no event";
}

} // namespace
} // namespace Velmora::Game

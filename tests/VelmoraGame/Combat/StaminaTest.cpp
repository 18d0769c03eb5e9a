/*
 * Checks a stamina meter's spending, stun, regeneration and infinite mode. Meter() spawns one with
 * the given settings and records its stun changes in order, so a test can tell a restarted stun
 * from a second one. The tests drain or refill the meter, advance the clock, and compare the
 * amount with what the timing allows.
 */
#include "VelmoraGame/Combat/Stamina.h"
#include "Common/Blackboards/BlackboardVariables.h"
#include "Support/GameTest.h"

namespace Velmora {
namespace {

using Game::Stamina;

class StaminaTest : public GameTest {
protected:
    // The fields go between the braces of the component, so they are bare JSON members; none at
    // all gives the defaults.
    Ref<Stamina> Meter(const std::string& fields = "") {
        Ref<Stamina> meter = Spawn<Stamina>(R"({"components": {"Stamina": {)" + fields + "}}}");
        meter->StunChanged.Subscribe(owner, [this](bool stunned) { stuns.push_back(stunned); });
        return meter;
    }
    std::vector<bool> stuns;
};

TEST_F(StaminaTest, OverSpendingEmptiesAndStunsElseTheCostIsRefused) {
    for (const bool overSpend : {true, false}) {
        Ref<Stamina> meter = Meter(overSpend ? "" : R"("canOverSpend": false)");
        int spent = 0;
        meter->OnSpendEvent.Subscribe(owner, [&] { ++spent; });
        meter->ResetTo(10);
        // Spending 30 of 10 either clamps to 0 and stuns, or is refused and leaves the 10 and the
        // event count untouched.
        EXPECT_EQ(meter->TrySpend(30), overSpend);
        EXPECT_EQ(meter->Current(), overSpend ? 0 : 10);
        EXPECT_EQ(meter->IsStunned(), overSpend);
        EXPECT_EQ(spent, overSpend ? 1 : 0);
        // Checks the over-spending meter alone: even a cost of 1 is refused while it is stunned.
        EXPECT_FALSE(meter->CanSpend(1) && overSpend);
    }
}

TEST_F(StaminaTest, FixedStunNoticedLateKeepsTheRegenerationSinceItsEnd) {
    Ref<Stamina> meter = Meter(R"("stunTime": 1, "fillPerSecond": 20)");
    meter->Deplete(200);
    Step(3, 0.3); // frames shorter than the engine's longest
    EXPECT_TRUE(meter->IsStunned());
    // The time passed is now 1.1 s against a stun of 1 s. The 0.1 s left over still regenerates:
    // 0.1 * 20 = 2.
    Step(1, 0.2);
    EXPECT_FALSE(meter->IsStunned());
    EXPECT_NEAR(meter->Current(), 2, 1e-3);
    EXPECT_EQ(stuns, (std::vector<bool>{true, false}));
}

TEST_F(StaminaTest, EmptyingAStunnedMeterAgainRestartsItsStun) {
    Ref<Stamina> meter = Meter(R"("stunTime": 1)");
    meter->Deplete(100);
    Advance(0.8);
    // Restarted at 0.8 s, the stun lasts until 1.8 s: still on at 1.6 s, over at 1.9 s. No second
    // change is reported, as the meter was stunned already.
    meter->Deplete(10);
    Advance(0.8);
    EXPECT_TRUE(meter->IsStunned());
    EXPECT_EQ(stuns, std::vector<bool>{true});
    Advance(0.3);
    EXPECT_FALSE(meter->IsStunned());
}

TEST_F(StaminaTest, RegeneratesOnlyAfterTheCooldownFromTheLastSpend) {
    Ref<Stamina> meter = Meter(R"("fillPerSecond": 10, "fillCooldownAfterSpend": 0.5)");
    meter->Deplete(50);
    Advance(0.4);
    EXPECT_EQ(meter->Current(), 50);
    Advance(1);
    // Of 1.4 s, 0.5 s are cooldown, leaving 0.9 * 10 = 9 for about 59. Without the cooldown it
    // would reach 64.
    EXPECT_GT(meter->Current(), 54);
    EXPECT_LT(meter->Current(), 60);
}

TEST_F(StaminaTest, RecoveryEndsAFixedStunAtOnceAndAStunUntilFullOnlyWhenFull) {
    Ref<Stamina> fixed = Meter();
    fixed->Deplete(100);
    fixed->Recover(1);
    EXPECT_FALSE(fixed->IsStunned());

    Ref<Stamina> untilFull = Meter(R"("stunMode": "StunUntilFull")");
    untilFull->Deplete(100);
    untilFull->Recover(1);
    EXPECT_TRUE(untilFull->IsStunned());
    // One point of 100 is 0.01 of the way out of the stun.
    EXPECT_NEAR(untilFull->StunAlpha(), 0.01f, 1e-6);
    untilFull->Recover(99);
    EXPECT_FALSE(untilFull->IsStunned());
}

TEST_F(StaminaTest, InfiniteModeLeavesAStunThroughItsExit) {
    AddAsset<Common::BoolVariable>("vars/stunned",
                                   R"({"type": "BoolVariable", "_id": "combat-stunned", "scope": "System"})");
    Ref<Stamina> meter = Meter(R"("isStunnedVariable": "vars/stunned")");
    meter->Deplete(100);
    EXPECT_TRUE(meter->isStunnedVariable->Value());
    // Infinite conditions are counted: two ups need two downs, while the stun ends once, at the
    // first.
    meter->InfinityConditionUp();
    meter->InfinityConditionUp();
    EXPECT_FALSE(meter->isStunnedVariable->Value());
    EXPECT_EQ(stuns, (std::vector<bool>{true, false}));
    EXPECT_TRUE(meter->TrySpend(500));
    EXPECT_EQ(meter->Current(), 100);
    meter->InfinityConditionDown();
    EXPECT_EQ(meter->state, Stamina::State::Ifinite);
    meter->InfinityConditionDown();
    EXPECT_EQ(meter->state, Stamina::State::Regular);
    EXPECT_EQ(meter->Current(), 100);
}

TEST_F(StaminaTest, AnUnknownStateIsAnError) {
    Ref<Stamina> meter = Meter();
    meter->state = static_cast<Stamina::State>(7);
    EXPECT_THROW(meter->CanSpend(1), OutOfRangeError);
}

} // namespace
} // namespace Velmora

/*
 * Moves a kinematic walker through a trigger area and reads its speed stat to see whether the
 * area's effect landed, then calls hit effects directly without an area. The shared slow effect
 * takes 4 from a speed of 10 for one second, so 6 means slowed and 10 means untouched or
 * recovered. Physics contact needs steps after each move, which Visit takes care of.
 */
#include "VelmoraGame/Combat/HitEffects/HitEffectAOE.h"
#include "Common/StatVariables/StatsHolder.h"
#include "Support/GameTest.h"
#include "VelmoraGame/Combat/HitEffects/HitEffects.h"
#include "VelmoraGame/Combat/Stamina.h"
#include "VelmoraGame/PlayerLogic/PlayerBody.h"

namespace Velmora {
namespace {

using Common::StatsHolder;
using Game::HitEffectAOE;

class HitEffectAOETest : public GameTest {
protected:
    HitEffectAOETest() {
        AddAsset<Game::StatModHitEffect>("effects/slow", R"({"type": "StatModHitEffect", "id": "speed",
            "duration": 1, "modifier": {"mode": "Add", "value": -4}})");
    }
    Ref<HitEffectAOE> Area(const std::string& fields = "") {
        return Spawn<HitEffectAOE>(R"({"name": "Puddle", "components": {"HitEffectAOE": {"effects": ["effects/slow"])" +
                                   fields + R"(}, "BoxCollider2D": {"isTrigger": true, "size": [2, 2]}}})");
    }
    // Spawns the walker at x = 50, well outside the 2 by 2 area, so that nothing touches before
    // Visit. Without stats it has nothing for the effect to change.
    Ref<SceneObject> Walker(bool withStats) {
        Ref<SceneObject> walker = Spawn(std::string(R"({"name": "Walker", "position": [50, 0], "components": {)") +
                                        (withStats ? R"("StatsHolder": {}, )" : "") +
                                        R"("Rigidbody2D": {"bodyType": "Kinematic"},
            "BoxCollider2D": {"size": [0.5, 0.5]}}})");
        if (withStats)
            speed = &walker->GetComponent<StatsHolder>()->CreateStat("speed", 10);
        return walker;
    }
    void Visit(const Ref<SceneObject>& walker) {
        // Both moves need their own steps: the first pair lets the contact begin, the second lets
        // it end so that a later visit is a new entry.
        walker->SetPosition(Vec2(0, 0));
        Step(2);
        walker->SetPosition(Vec2(50, 0));
        Step(2);
    }
    // Belongs to the latest walker spawned with stats, so it may be read only while that walker
    // exists.
    Common::IStat* speed = nullptr;
};

TEST_F(HitEffectAOETest, AppliesOnceUnlessRepeatsAreAllowed) {
    for (const bool repeats : {false, true}) {
        Ref<HitEffectAOE> area = Area(repeats ? R"(, "allowRepeats": true)" : "");
        Ref<SceneObject> walker = Walker(true);
        Visit(walker);
        EXPECT_EQ(speed->Value(), 6);
        // Outlasts the effect's one second, so the value read after the second visit comes from
        // that visit alone.
        Advance(1.2);
        EXPECT_EQ(speed->Value(), 10);
        Visit(walker);
        EXPECT_EQ(speed->Value(), repeats ? 6 : 10);
        // Clears both objects before the next round, which must meet only its own area.
        area->GetObject().Destroy();
        walker->Destroy();
        Step();
    }
}

TEST_F(HitEffectAOETest, AMissedTargetLeavesTheAreaReady) {
    Ref<HitEffectAOE> area = Area();
    // The effect finds no stats and fails, and a failed hit does not use up the area's single hit.
    Visit(Walker(false));
    EXPECT_FALSE(area->hasHit);
    Visit(Walker(true));
    EXPECT_TRUE(area->hasHit);
    EXPECT_EQ(speed->Value(), 6);
}

TEST_F(HitEffectAOETest, LayersOutsideTheMaskAreIgnored) {
    Ref<HitEffectAOE> area = Area(R"(, "layerMask": [])");
    Visit(Walker(true));
    EXPECT_FALSE(area->hasHit);
}

TEST_F(HitEffectAOETest, ASecondStatHitReplacesTheFirstUnderTheSameKey) {
    Game::HitEffect* slow = Content::Load<Game::StatModHitEffect>("effects/slow");
    Ref<SceneObject> walker = Walker(true);
    EXPECT_TRUE(slow->OnHit(*walker));
    Advance(0.5);
    // Replaces the modifier instead of stacking, so the speed stays 6 and does not fall to 2.
    slow->OnHit(*walker);
    EXPECT_EQ(speed->Value(), 6);
    // At 1.1 seconds the first hit's removal has run, which ends the second hit's slow before its
    // own second is over.
    Advance(0.6); // the first removal takes whatever the key holds
    EXPECT_EQ(speed->Value(), 10);
}

TEST_F(HitEffectAOETest, StaminaDamageDrainsThePlayersMeterAndMayStunIt) {
    Game::HitEffect* drain = AddAsset<Game::PlayerStaminaDamageEffect>(
        "effects/drain", R"({"type": "PlayerStaminaDamageEffect", "amount": 60})");
    Ref<SceneObject> player = Spawn(R"({"name": "Player", "components": {"Stamina": {},
        "PlayerBody": {"stamina": "."}}})");
    const Ref<Game::Stamina> stamina = player->GetComponent<Game::Stamina>();
    // Makes sure the body's stamina reference was resolved, since the drain reaches the meter
    // through the player.
    ASSERT_TRUE(player->GetComponent<Game::PlayerBody>()->stamina);
    EXPECT_TRUE(drain->OnHit(*player));
    EXPECT_EQ(stamina->Current(), 40);
    // Only 40 is left of 100, so a second drain of 60 empties the meter and stuns the player.
    drain->OnHit(*player);
    EXPECT_TRUE(stamina->IsStunned());
    EXPECT_FALSE(drain->OnHit(*Walker(true)));
}

} // namespace
} // namespace Velmora

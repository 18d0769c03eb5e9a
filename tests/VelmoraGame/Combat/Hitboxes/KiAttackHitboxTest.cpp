/*
 * Checks the numbers and directions an attack volume works out for a hit: damage, impact,
 * knockback and hit direction. Volumes placed under the player take their factors from the
 * player's stats and current attack state, while one on its own uses neutral factors. The tests
 * take a step after spawning wherever a volume has to start before it is read.
 */
#include "VelmoraGame/Combat/Hitboxes/KiAttackHitbox.h"
#include "Common/StatVariables/StatsHolder.h"
#include "VelmoraGame/PlayerLogic/PlayerIds.h"
#include "VelmoraGame/PlayerLogic/States/KiAttackState.h"
#include "VelmoraGame/PlayerLogic/States/PlayerStatesTest.h"

#include <fmt/format.h>

namespace Velmora::Game {
namespace {

class KiAttackHitboxTest : public PlayerStatesTest {
protected:
    Ref<KiAttackHitbox> SpawnVolume(std::string_view fields = "{}") {
        // Doubled braces stand for single ones in the format text. The inserted fields are not
        // parsed again, so callers write ordinary JSON.
        return Spawn<KiAttackHitbox>(fmt::format(R"({{"components": {{"KiAttackHitbox": {}}}}})", fields),
                                     player->GetObject());
    }
    void Multiply(const char* stat, float factor) {
        player->Body()->stats->AddModifier(stat, "test", Common::StatModifier::Multiplicative(factor));
    }
    void Attack(bool finisher) {
        KiAttack attack;
        attack.isFinisher = finisher;
        // Enters a dash to the right, which the direction test relies on.
        Enter(std::make_shared<KiAttackState>(Vec2(1, 0), attack, std::vector<AttackBehaviourNode*>{}));
    }
};

TEST_F(KiAttackHitboxTest, DamageTakesThePlayersModifiersAndTheFinisherFactorOnlyInAFinisher) {
    const Ref<KiAttackHitbox> volume = SpawnVolume(R"({"baseDamage": 2})");
    Step();
    Multiply(PlayerStatIds::KiAttackDamageModifier, 1.5f);
    Multiply(PlayerStatIds::KiAttackFinisherDamageModifier, 2);
    EXPECT_FLOAT_EQ(volume->Damage(), 3);
    // The argument is added to the base before the factor applies: (2 + 2) * 1.5 = 6.
    EXPECT_FLOAT_EQ(volume->CalculateDamage(2), 6);
    Attack(true);
    // In a finisher both factors apply, 2 * 1.5 * 2 = 6; without one the result drops back to 3.
    EXPECT_FLOAT_EQ(volume->Damage(), 6);
    EXPECT_TRUE(volume->IsFinisher());
    Attack(false);
    EXPECT_FLOAT_EQ(volume->Damage(), 3);

    const Ref<KiAttackHitbox> alone = Spawn<KiAttackHitbox>(R"({"components": {"KiAttackHitbox": {}}})");
    Step();
    // The default base is 2, so adding 1 with no factor gives 3.
    EXPECT_FLOAT_EQ(alone->CalculateDamage(1), 3) << "without a player the factor is 1";
}

TEST_F(KiAttackHitboxTest, ASpawnedVolumeKeepsBothFactorsOfTheMomentItStarted) {
    Multiply(PlayerStatIds::KiAttackDamageModifier, 1.5f);
    Multiply(PlayerStatIds::KiAttackFinisherDamageModifier, 2);
    const Ref<KiAttackHitbox> volume = SpawnVolume(R"({"baseDamage": 1, "isSpawnedObject": true})");
    Step();
    // Stores 1.5 * 2 = 3 at the start, although no finisher is running. Removing a modifier
    // afterwards no longer changes the damage.
    EXPECT_EQ(volume->StoredDamageMod(), 3.0f);
    player->Body()->stats->RemoveModifier(PlayerStatIds::KiAttackDamageModifier, "test");
    EXPECT_FLOAT_EQ(volume->Damage(), 3);
}

TEST_F(KiAttackHitboxTest, AZeroOrNegativeKnockbackPullsTowardThePlayerButNeverPastIt) {
    struct Case {
        float knockback;
        float enemyX;
        float expected;
    };
    const Ref<KiAttackHitbox> volume = SpawnVolume();
    Step();
    // A pull is limited to the enemy's distance: -3 at distance 2 becomes -2, but at distance 5 it
    // stays -3. A push is passed on as it is, and zero stays zero.
    for (const Case& test : std::vector<Case>{{2, 5, 2}, {-3, 2, -2}, {-3, 5, -3}, {0, 4, 0}}) {
        volume->knockback = test.knockback;
        EXPECT_FLOAT_EQ(volume->GetKnockbackFor(Vec2(test.enemyX, 0)), test.expected)
            << test.knockback << " at " << test.enemyX;
    }
}

TEST_F(KiAttackHitboxTest, TheHitDirectionFollowsTheDashTheFlightOrTheImpactPoint) {
    const Ref<KiAttackHitbox> slash = SpawnVolume();
    Attack(false);
    // The point lies straight up, yet the dash direction to the right is returned.
    EXPECT_EQ(slash->GetHitDirectionFor(Vec3(0, 5, 0)), Vec2(1, 0));

    const Ref<KiAttackHitbox> shot = Spawn<KiAttackHitbox>(
        R"({"components": {"Rigidbody2D": {"bodyType": "Kinematic"}, "KiAttackHitbox": {"mode": "Projectile"}}})");
    EXPECT_EQ(shot->GetHitDirectionFor(Vec3(3, 0, 0)), Vec2(0)) << "a shot at rest has no direction";
    shot->GetComponent<Rigidbody2D>()->SetVelocity(Vec2(0, -4));
    // A flying shot gives its velocity at length 1, whatever point is asked for.
    EXPECT_EQ(shot->GetHitDirectionFor(Vec3(3, 0, 0)), Vec2(0, -1));

    const Ref<KiAttackHitbox> blast =
        Spawn<KiAttackHitbox>(R"({"position": [1, 1], "components": {"KiAttackHitbox": {"mode": "Impact"}}})");
    EXPECT_EQ(blast->GetHitDirectionFor(Vec3(1, 4, 0)), Vec2(0, 1));
    // A point at the centre of the impact has no direction, so the result is zero.
    EXPECT_EQ(blast->GetHitDirectionFor(Vec3(1, 1, 0)), Vec2(0));
}

TEST_F(KiAttackHitboxTest, TagsAndBasicAttackModifiers) {
    const Ref<KiAttackHitbox> volume = Spawn<KiAttackHitbox>(
        R"({"components": {"KiAttackHitbox": {"effectTags": ["fire"], "impact": 2}, "BasicKiAttackModifiers": {}}})",
        player->GetObject());
    Step();
    EXPECT_TRUE(volume->HasTag("fire"));
    EXPECT_FALSE(volume->HasTag("ice"));
    // These stats reach the volume through the modifiers component beside it: impact 2 * 3 = 6 and
    // the default damage 2 * 0.5 = 1.
    Multiply(PlayerStatIds::BasicAttackImpactModifier, 3);
    Multiply(PlayerStatIds::BasicAttackDamageMultiplier, 0.5f);
    EXPECT_FLOAT_EQ(volume->Impact(), 6);
    EXPECT_FLOAT_EQ(volume->Damage(), 1);
}

} // namespace
} // namespace Velmora::Game

/*
 * Sends attack volumes into an enemy's hurtbox and reads the endurance lost to see which touches
 * counted. A volume remembers the enemies it has hit, either by itself or in a table shared with
 * other volumes, and the enemy's state decides whether a touch is a hit at all.
 */
#include "VelmoraGame/Combat/Hitboxes/EnemyHurtbox.h"

#include "VelmoraGame/Combat/Stamina.h"
#include "VelmoraGame/EnemyLogic/EnemyCoreTest.h"
#include "VelmoraGame/EnemyLogic/States/EnemyCombatIdleState.h"
#include "VelmoraGame/EnemyLogic/States/EnemyDisabledState.h"

namespace Velmora::Game {
namespace {

/// The test enemy with a hurtbox of its own, in combat.
class EnemyHurtboxTest : public EnemyCoreTest {
protected:
    // The base setup comes first, then the enemy, since the hurtbox is spawned under it. Combat is
    // entered last because the disabled state would judge no hits.
    void SetUp() override {
        EnemyCoreTest::SetUp();
        SpawnEnemy(Kind{.stances = {R"("enduranceStamina": 100)"}});
        hurtbox = Spawn<EnemyHurtbox>(R"({"name": "Hurtbox", "components": {"EnemyHurtbox": {}}})",
                                      Ref<SceneObject>(enemy->GetObject()));
        Enter<EnemyCombatIdleState>();
    }
    // Gives the total lost so far, so each hit of 5 raises it by 5.
    float Taken() const { return Endurance().Max() - Endurance().Current(); }

    Ref<EnemyHurtbox> hurtbox;
};

TEST_F(EnemyHurtboxTest, AVolumeHitsAnEnemyOnceUntilItIsSwitchedOffUnlessItMayHitAgain) {
    const Ref<KiAttackHitbox> volume = Hitter(5, 0);
    hurtbox->OnTriggered(volume);
    EXPECT_FLOAT_EQ(Taken(), 5);
    EXPECT_TRUE(volume->AlreadyHit(enemy));
    EXPECT_TRUE(volume->DidValidHit());
    hurtbox->OnTriggered(volume);
    EXPECT_FLOAT_EQ(Taken(), 5) << "a second touch or ping of the same volume is ignored";
    volume->GetObject().SetActive(false);
    volume->GetObject().SetActive(true);
    hurtbox->OnTriggered(volume);
    EXPECT_FLOAT_EQ(Taken(), 10) << "switched off and on, the volume forgets its hits";

    // Lets the volume hit again without being switched off, though it still remembers the enemy.
    volume->allowMultiHit = true;
    hurtbox->OnTriggered(volume);
    EXPECT_FLOAT_EQ(Taken(), 15);
    // Outranks the multi-hit permission set above, so the total stays at 15.
    volume->SetHitDisabled(true);
    hurtbox->OnTriggered(volume);
    EXPECT_FLOAT_EQ(Taken(), 15);
}

TEST_F(EnemyHurtboxTest, VolumesSharingATableHitAnEnemyOnceBetweenThemAndAHitThatDoesNotCountIsNotRemembered) {
    const auto table = std::make_shared<EnemyHitsTable>();
    const Ref<KiAttackHitbox> first = Hitter(5, 0);
    const Ref<KiAttackHitbox> second = Hitter(5, 0);
    first->SetSharedHitsTable(table);
    second->SetSharedHitsTable(table);
    hurtbox->OnTriggered(first);
    // The enemy is already in the shared table through the first volume, so this touch is no valid
    // hit for the second.
    hurtbox->OnTriggered(second);
    EXPECT_FLOAT_EQ(Taken(), 5);
    EXPECT_FALSE(second->DidValidHit());

    // Keeps its own memory, so the hits in the shared table do not stop it.
    const Ref<KiAttackHitbox> third = Hitter(5, 0);
    Enter<EnemyDisabledState>();
    hurtbox->OnTriggered(third);
    EXPECT_FALSE(third->AlreadyHit(enemy)) << "outside combat the state judges no hit";
    Enter<EnemyCombatIdleState>();
    // The refused touch was not stored, so the same volume can still land its hit without being
    // switched off.
    hurtbox->OnTriggered(third);
    EXPECT_FLOAT_EQ(Taken(), 10);
}

} // namespace
} // namespace Velmora::Game

/*
 * Checks the whole-number armour that decides whether an impact staggers an enemy, while the
 * stance, a revenge bonus and a stat modifier change it. The Staggers helper lands one hit,
 * reports the outcome and puts the enemy back into combat idle, so successive impacts can be
 * compared within a test.
 */
#include "VelmoraGame/EnemyLogic/EnemyCoreTest.h"

#include "Common/StatVariables/StatsHolder.h"
#include "VelmoraGame/EnemyLogic/EnemyIds.h"
#include "VelmoraGame/EnemyLogic/EnemyStaggerArmorCalculator.h"
#include "VelmoraGame/EnemyLogic/States/EnemyCombatIdleState.h"
#include "VelmoraGame/EnemyLogic/States/EnemyStaggerState.h"

namespace Velmora::Game {
namespace {

class EnemyStaggerArmorCalculatorTest : public EnemyCoreTest {
protected:
    // The armour is text pasted into the stance's JSON, which lets a test pass a fraction such as
    // 2.9. The second stance has a fixed 5.
    void SpawnArmoured(const std::string& armour) {
        SpawnEnemy({.stances = {R"("enduranceStamina": 100, "impactArmor": )" + armour,
                                R"("enduranceStamina": 100, "impactArmor": 5)"}});
    }
    bool Staggers(float impact) {
        Impl().OnEnduranceHit(Hitter(0, impact));
        const bool staggered = static_cast<bool>(StateAs<EnemyStaggerState>());
        // Without the return to idle, the next call would find the old stagger state and report a
        // stagger for a hit that was held off.
        if (staggered)
            Enter<EnemyCombatIdleState>();
        return staggered;
    }
};

TEST_F(EnemyStaggerArmorCalculatorTest, TheRevengeBonusBracesTheNextImpactForItsDuration) {
    SpawnArmoured("2");
    int& up = CountTrigger(EnemyTriggerIds::StaggerBuffUp);
    int& down = CountTrigger(EnemyTriggerIds::StaggerBuffDown);
    EXPECT_EQ(Impl().StaggerArmor(), 2);
    EXPECT_FALSE(Staggers(1));
    // An impact equal to the armour is enough: against 2, an impact of 1 is held off and 2
    // staggers.
    EXPECT_TRUE(Staggers(2));
    // The end of a stagger grants the bonus: 2 becomes 3, so the impact of 2 that staggered before
    // now fails.
    Impl().OnStaggerEnd();
    Step();
    EXPECT_TRUE(Impl().HasRevengeStaggerArmor());
    EXPECT_EQ(Impl().StaggerArmor(), 3);
    EXPECT_EQ(up, 1);
    EXPECT_FALSE(Staggers(2));
    Advance(3.1);
    EXPECT_FALSE(Impl().HasRevengeStaggerArmor());
    EXPECT_EQ(Impl().StaggerArmor(), 2);
    EXPECT_EQ(down, 1);
    EXPECT_TRUE(Staggers(2));
}

TEST_F(EnemyStaggerArmorCalculatorTest, ReadsAsAWholeNumberTowardsZero) {
    SpawnArmoured("2.9");
    // Rounding to nearest would give 3 here; the calculator keeps the fraction in its intended
    // value.
    EXPECT_EQ(Impl().StaggerArmor(), 2);
    EXPECT_FLOAT_EQ(Impl().StaggerCalculator().IntendedStaggerArmor(), 2.9f);
}

TEST_F(EnemyStaggerArmorCalculatorTest, ANewStanceReplacesTheArmourOfTheLastAndADefeatKeepsIt) {
    SpawnArmoured("2");
    ASSERT_TRUE(Impl().TryAdvanceStance());
    // The result is 5 and not 7, so the first stance's 2 is dropped rather than added to.
    EXPECT_EQ(Impl().StaggerArmor(), 5);
    int& down = CountTrigger(EnemyTriggerIds::StaggerBuffDown);
    // The modifier lifts the second stance's 5 to 6, a value that must still read the same after
    // the defeat.
    Body().statsHolder->AddModifier(EnemyStatIds::StaggerArmor, "test-buff", Common::StatModifier::Additive(1));
    Step();
    enemy->Defeat();
    Step();
    EXPECT_EQ(Impl().StaggerArmor(), 6);
    EXPECT_EQ(down, 1) << "a defeated enemy's armour no longer counts as raised";
}

} // namespace
} // namespace Velmora::Game

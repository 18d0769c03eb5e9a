/*
 * Drives a meter of 3 health through damage, healing, a new maximum and invulnerability, and
 * checks both its values and the events it raises. The fixture subscribes before a test acts, so
 * its lists and counters hold that test's events in order. The last test adds a trigger component
 * under the meter's object.
 */
#include "VelmoraGame/Combat/Health.h"
#include "Support/GameTest.h"
#include "VelmoraGame/Combat/HealthTriggers.h"

namespace Velmora {
namespace {

using Game::Health;
using Game::HealthTriggers;

class HealthTest : public GameTest {
protected:
    HealthTest() {
        health = Spawn<Health>(R"({"components": {"Health": {"max": 3}}})");
        health->Changed.Subscribe(owner, [this](Ref<Health>, int delta) { deltas.push_back(delta); });
        health->Died.Subscribe(owner, [this] { ++died; });
        health->OnDead.Subscribe(owner, [this] { ++dead; });
        health->OnHealed.Subscribe(owner, [this] { ++healed; });
        health->OnCriticalHealth.Subscribe(owner, [this] { ++critical; });
        health->InvulnerableChanged.Subscribe(owner, [this](bool now) { invulnerable.push_back(now); });
    }

    Ref<Health> health;
    std::vector<int> deltas;
    std::vector<bool> invulnerable;
    int died = 0, dead = 0, healed = 0, critical = 0;
};

TEST_F(HealthTest, OverkillDiesOnceAndLaterHitsChangeNothing) {
    health->TakeDamage(2);
    EXPECT_EQ(critical, 1);
    // Only 1 of the 3 health is left, so this hit is recorded as -1. The hit and the heal after it
    // meet a dead meter and add no entry.
    health->TakeDamage(5);
    health->TakeDamage(1);
    health->Heal(1);
    EXPECT_EQ(health->Current(), 0);
    EXPECT_EQ(deltas, (std::vector<int>{-2, -1}));
    EXPECT_EQ(died, 1);
    EXPECT_EQ(dead, 1);
    EXPECT_EQ(critical, 1);
    EXPECT_FALSE(health->IsAlive());
    health->ResetTo(2); // does not revive
    EXPECT_EQ(health->Current(), 2);
    EXPECT_FALSE(health->IsAlive());
}

TEST_F(HealthTest, HealAtFullReportsAZeroChange) {
    // The heal is cut to 0 at 3 of 3, yet the change and heal events both fire.
    health->Heal(4);
    EXPECT_EQ(deltas, std::vector<int>{0});
    EXPECT_EQ(healed, 1);
    EXPECT_TRUE(health->IsFull());
}

TEST_F(HealthTest, NewMaximumLeavesTheCurrentValueUnclamped) {
    health->SetMax(1);
    EXPECT_EQ(health->Current(), 3);
    EXPECT_FALSE(health->IsFull());
}

TEST_F(HealthTest, UnmatchedRemovalLeavesTheMeterVulnerableAfterAnAdd) {
    // The count goes below zero, so the add only brings it back to 0 and raises no event.
    health->RemoveInvulnerable();
    health->AddInvulnerable();
    EXPECT_FALSE(health->IsInvulnerable());
    EXPECT_EQ(health->InvulnerableFlags(), 0);
    health->AddInvulnerable();
    health->AddInvulnerable();
    health->ResetInvulnerable();
    EXPECT_EQ(invulnerable, (std::vector<bool>{true, false}));
}

TEST_F(HealthTest, TimerKeepsTheLongerInvulnerabilityAndEndsItself) {
    health->SetInvulnerableTimer(1);
    Advance(0.5);
    // This timer would end at 0.7 seconds. The first one runs to 1, so the meter is still
    // protected at 0.9 and free at 1.1.
    health->SetInvulnerableTimer(0.2f);
    Advance(0.4);
    EXPECT_TRUE(health->IsTimedInvulnerable());
    Advance(0.2);
    EXPECT_FALSE(health->IsInvulnerable());
    EXPECT_EQ(invulnerable, (std::vector<bool>{true, false}));
}

TEST_F(HealthTest, TriggersForwardOnlyWhileEnabled) {
    Ref<HealthTriggers> triggers =
        Spawn<HealthTriggers>(R"({"components": {"HealthTriggers": {}}})", health->GetObject());
    int damage = 0;
    triggers->OnTookDamage.Subscribe(owner, [&] { ++damage; });
    health->TakeDamage(1);
    triggers->SetEnabled(false);
    // Lowers the health to 1 without being counted; the third, lethal hit is forwarded again.
    health->TakeDamage(1);
    triggers->SetEnabled(true);
    health->TakeDamage(1);
    EXPECT_EQ(damage, 2);
}

} // namespace
} // namespace Velmora

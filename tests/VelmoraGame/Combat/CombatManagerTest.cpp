/*
 * Checks how the combat manager tracks the rank range of the enemies in combat and how it builds
 * action queues from its configuration. The fixture writes a stance and a config for a rank and
 * spawns an enemy that uses them, so the rank reaches the manager through the enemy's stance. The
 * last test replaces the configuration before the manager is first asked for.
 */
#include "VelmoraGame/Combat/CombatManager.h"
#include "Common/AI/ActionQueues/ActionQueue.h"
#include "Support/GameTest.h"
#include "VelmoraGame/EnemyLogic/Enemy.h"
#include "VelmoraGame/EnemyLogic/EnemyConfig.h"
#include "VelmoraGame/EnemyLogic/Stances/EnemyStanceAsset.h"

#include <fmt/format.h>

namespace Velmora {
namespace {

using Game::CombatManager;
using Game::Enemy;

class CombatManagerTest : public GameTest {
protected:
    /// A bare enemy whose only stance has this rank.
    Ref<Enemy> EnemyOfRank(int rank) {
        // The stance and config are added before the spawn because the enemy names its config by
        // path, and the config names its stance. Doubled braces are literal braces to fmt, while
        // {} takes the rank.
        AddAsset<Game::EnemyStanceAsset>(fmt::format("stances/rank-{}", rank),
                                         fmt::format(R"({{"type": "EnemyStanceAsset", "priorityRank": {}}})", rank));
        AddAsset<Game::EnemyConfig>(fmt::format("enemies/rank-{}", rank),
                                    fmt::format(R"({{"type": "EnemyConfig", "stance": "stances/rank-{}"}})", rank));
        Ref<Enemy> enemy = Spawn<Enemy>(fmt::format(R"({{"name": "Rank {}", "components": {{
            "Enemy": {{"Configs": "enemies/rank-{}"}},
            "EnemyBody": {{"statsHolder": ".", "idTriggerContext": ".", "seeker": ".", "agent": "."}},
            "StatsHolder": {{}}, "IdTriggerContext": {{}}, "NavMeshAgent": {{}}, "FlockingSeeker2D": {{}}}}}})",
                                                    rank, rank));
        Step();
        return enemy;
    }
};

TEST_F(CombatManagerTest, RanksFollowTheEnemiesInCombat) {
    Ref<CombatManager> manager = CombatManager::Instance();
    // With nobody in combat both ends of the range are 0.
    EXPECT_EQ(manager->MinActiveEnemyRank(), 0);
    EXPECT_EQ(manager->MaxActiveEnemyRank(), 0);
    // Added out of rank order, so the range cannot simply come from the first and last entry.
    Ref<Enemy> one = EnemyOfRank(1), three = EnemyOfRank(3), two = EnemyOfRank(2);
    for (const Ref<Enemy>& enemy : {one, three, two})
        manager->AddToCombat(enemy);
    EXPECT_EQ(manager->MinActiveEnemyRank(), 1);
    EXPECT_EQ(manager->MaxActiveEnemyRank(), 3);
    manager->RemoveFromCombat(three);
    EXPECT_EQ(manager->MaxActiveEnemyRank(), 2);
    // Entries are counted: this enemy is already in combat, so adding it again and removing it
    // once leaves it in. That keeps the size at 2 and the lowest rank at 1.
    manager->AddToCombat(one);
    manager->RemoveFromCombat(one);
    EXPECT_EQ(manager->ActiveEnemies().size(), 2u);
    EXPECT_EQ(manager->MinActiveEnemyRank(), 1);
}

TEST_F(CombatManagerTest, BuildsOneQueueObjectPerIdBelowOneQueuesObject) {
    Ref<CombatManager> manager = CombatManager::Instance();
    const Ref<Common::ActionQueue> queue = manager->GetQueue();
    ASSERT_TRUE(queue);
    EXPECT_EQ(manager->GetQueue(""), queue);
    EXPECT_EQ(manager->GetQueue("default"), queue);
    EXPECT_EQ(queue->GetObject().Name(), "Queue - default");
    EXPECT_EQ(queue->GetObject().Parent()->Name(), "Queues");
    EXPECT_EQ(queue->GetObject().Parent()->Parent().Get(), &manager->GetObject());
    // An id missing from the configuration throws; no queue is made for it on demand.
    EXPECT_THROW(manager->GetQueue("ranged"), MissingKeyError);
}

TEST_F(CombatManagerTest, AConfigurationWithoutTheDefaultQueueFailsToWake) {
    AddFile("SingletonConfigs/CombatManagerConfigs.json",
            R"({"type": "CombatManagerConfigs", "actionQueues": {}, "defaultQueueId": "default"})");
    // Both the file and the expected error must be in place before the call below, which brings
    // the manager to life and reads its configuration.
    ExpectError("default");
    CombatManager::Instance();
}

} // namespace
} // namespace Velmora

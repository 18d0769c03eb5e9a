#pragma once

#include "Basics/ConfigurableSingleton.h"
#include "VelmoraGame/Combat/CombatManagerConfigs.h"

#include <span>
#include <vector>

namespace Velmora::Common {
class ActionQueue;
}

namespace Velmora::Game {

class Enemy;

/// The fight of one scene: which enemies are in combat, with the lowest and highest stance rank among them, and the
/// action queues through which they take turns. Built on first use, gone with the scene.
///
///     CombatManager::Instance()->GetQueue(style.queueId)
class CombatManager : public Basics::ConfigurableSingleton<CombatManager, CombatManagerConfigs> {
public:
    Mode InstanceMode() const override { return Mode::Scene; }

    /// In the order they entered; an enemy added twice is listed twice.
    std::span<const Ref<Enemy>> ActiveEnemies() const { return activeEnemies_; }
    /// The default queue for an empty id. Throws MissingKeyError for an unknown id.
    Ref<Common::ActionQueue> GetQueue(std::string_view id = {}) const;
    void AddToCombat(const Ref<Enemy>& enemy);
    /// Removes the first entry of the enemy.
    void RemoveFromCombat(const Ref<Enemy>& enemy);

    /// Highest stance rank in combat; 0 when nobody is.
    int MaxActiveEnemyRank() const { return maxActiveEnemyRank_; }
    /// Lowest stance rank in combat; 0 when nobody is.
    int MinActiveEnemyRank() const { return minActiveEnemyRank_; }

private:
    VELMORA_DESCRIBED;
    void OnAwake() override;
    void CreateQueue(const Ref<SceneObject>& parent, const std::string& id, Common::ActionQueueSetup* setup);
    void RefreshRanks();

    OrderedMap<std::string, Ref<Common::ActionQueue>> actionQueues_;
    std::vector<Ref<Enemy>> activeEnemies_;
    Ref<Common::ActionQueue> defaultQueue_;
    int maxActiveEnemyRank_ = 0;
    int minActiveEnemyRank_ = 0;
};

} // namespace Velmora::Game

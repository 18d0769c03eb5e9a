/*
 * Keeps the list of fighting enemies with the range of their stance ranks, and builds one action
 * queue per configured id. Queues are made in OnAwake and afterwards only looked up. The ranks are
 * cached: AddToCombat and RemoveFromCombat recompute them, so a stance change in between shows at
 * the next such call.
 */
#include "VelmoraGame/Combat/CombatManager.h"

#include "Common/AI/ActionQueues/ActionQueue.h"
#include "Common/AI/ActionQueues/SetupGraph/ActionQueueSetup.h"
#include "Common/Blackboards/BlackboardVariables.h"
#include "Engine/Content/Type.h"
#include "VelmoraGame/EnemyLogic/Enemy.h"
#include "VelmoraGame/EnemyLogic/EnemyImpl.h"
#include "VelmoraGame/EnemyLogic/Stances/EnemyStanceAsset.h"
#include "VelmoraGame/EnemyLogic/Stances/EnemyStanceInstance.h"

#include <algorithm>
#include <climits>

namespace Velmora::Game {
namespace {

constexpr std::string_view QueuesObjectName = "Queues";
constexpr std::string_view QueueObjectPrefix = "Queue - ";

// An enemy that has lost its stance (defeated, or gone) does not count towards the ranks.
const EnemyStanceAsset* StanceOf(const Ref<Enemy>& enemy) {
    // The order matters: Impl is asked only of an enemy that exists and has one.
    if (!enemy || !enemy->HasImpl())
        return nullptr;
    const std::shared_ptr<EnemyStanceInstance>& stance = enemy->Impl().CurrentStance();
    return stance ? &stance->Asset() : nullptr;
}

} // namespace

void CombatManager::OnAwake() {
    activeEnemies_.clear();
    const Ref<SceneObject> queues = SceneObject::Create(std::string(QueuesObjectName), GetObject());
    for (const auto& [id, setup] : config->actionQueues)
        CreateQueue(queues, id, setup);
    // Needs the loop above to have filled actionQueues_. A defaultQueueId that names none of the
    // queues throws here, while the manager is being built.
    defaultQueue_ = actionQueues_.At(config->defaultQueueId);
}

void CombatManager::CreateQueue(const Ref<SceneObject>& parent, const std::string& id,
                                Common::ActionQueueSetup* setup) {
    const Ref<SceneObject> object = SceneObject::Create(std::string(QueueObjectPrefix) + id, parent);
    const Ref<Common::ActionQueue> queue = object->AddComponent<Common::ActionQueue>();
    queue->setup = setup;
    queue->lastActionTimeGlobalVariable = config->lastActionTimeGlobalVariable;
    queue->globalActionsCountVariable = config->actionsCountGlobalVariable;
    // Setup and both variables are assigned first, so that Initialize finds them in place.
    queue->Initialize();
    actionQueues_[id] = queue;
}

Ref<Common::ActionQueue> CombatManager::GetQueue(std::string_view id) const {
    return id.empty() ? defaultQueue_ : actionQueues_.At(std::string(id));
}

void CombatManager::AddToCombat(const Ref<Enemy>& enemy) {
    activeEnemies_.push_back(enemy);
    RefreshRanks();
}

void CombatManager::RemoveFromCombat(const Ref<Enemy>& enemy) {
    if (const auto found = std::find(activeEnemies_.begin(), activeEnemies_.end(), enemy);
        found != activeEnemies_.end())
        activeEnemies_.erase(found);
    // Runs even if the enemy was not listed. An enemy added twice still has one entry after this
    // and goes on counting towards the ranks.
    RefreshRanks();
}

void CombatManager::RefreshRanks() {
    // Start values that the first counted rank replaces. Ranks 2 and 5 plus an enemy without a
    // stance give lowest 2 and highest 5.
    int lowest = INT_MAX;
    int highest = INT_MIN;
    for (const Ref<Enemy>& enemy : activeEnemies_)
        if (const EnemyStanceAsset* stance = StanceOf(enemy)) {
            lowest = std::min(lowest, stance->priorityRank);
            highest = std::max(highest, stance->priorityRank);
        }
    // With nobody counted, lowest is still INT_MAX and highest INT_MIN, so the test fails and both
    // ranks become 0. That includes a list whose enemies all lack a stance.
    const bool any = lowest <= highest;
    minActiveEnemyRank_ = any ? lowest : 0;
    maxActiveEnemyRank_ = any ? highest : 0;
}

} // namespace Velmora::Game

namespace Velmora {
using Game::CombatManager;
using Game::CombatManagerConfigs;

VELMORA_TYPE(CombatManagerConfigs, Asset) {
    type.Field("actionQueues", &CombatManagerConfigs::actionQueues);
    type.Field("defaultQueueId", &CombatManagerConfigs::defaultQueueId);
    type.Field("lastActionTimeGlobalVariable", &CombatManagerConfigs::lastActionTimeGlobalVariable);
    type.Field("actionsCountGlobalVariable", &CombatManagerConfigs::actionsCountGlobalVariable);
}

VELMORA_TYPE(CombatManager, MonoBehaviour) {}
} // namespace Velmora

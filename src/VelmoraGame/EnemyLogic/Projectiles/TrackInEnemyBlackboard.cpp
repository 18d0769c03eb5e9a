/*
 * Publishes its own object in an enemy's blackboard on activation and empties the entry on
 * deactivation.
 */
#include "VelmoraGame/EnemyLogic/Projectiles/TrackInEnemyBlackboard.h"

#include "Engine/BehaviourTrees/Blackboard.h"
#include "Engine/Content/Type.h"
#include "VelmoraGame/EnemyLogic/EnemyImpl.h"

namespace Velmora::Game {

void TrackInEnemyBlackboard::Activate() {
    // The enemy must already be set here.
    Reference()->Blackboard->Set(id, Ref<SceneObject>(GetObject()));
}

void TrackInEnemyBlackboard::Deactivate() {
    // The enemy may be gone first, and its blackboard with it.
    if (const Ref<EnemyImpl>& enemy = Reference())
        enemy->Blackboard->Set(id, Ref<SceneObject>());
}

} // namespace Velmora::Game

namespace Velmora {
using Game::TrackInEnemyBlackboard;

VELMORA_TYPE(TrackInEnemyBlackboard, MonoBehaviour) {
    type.Field("id", &TrackInEnemyBlackboard::id);
}
} // namespace Velmora

/*
 * Moves its object onto a named pivot of an enemy's body each frame.
 */
#include "VelmoraGame/EnemyLogic/Projectiles/SnapToEnemyPivot.h"

#include "Engine/Content/Type.h"
#include "Engine/Core/SceneObject.h"
#include "VelmoraGame/EnemyLogic/EnemyBody.h"
#include "VelmoraGame/EnemyLogic/EnemyImpl.h"

namespace Velmora::Game {

void SnapToEnemyPivot::LateUpdate() {
    // Without an enemy the object stays where it is; with one, the body must have the named pivot.
    if (enemy)
        GetObject().SetPosition(enemy->Body().GetPivot(pivot)->Position());
}

} // namespace Velmora::Game

namespace Velmora {
using Game::SnapToEnemyPivot;
VELMORA_TYPE(SnapToEnemyPivot, MonoBehaviour) {
    type.Field("pivot", &SnapToEnemyPivot::pivot);
}
} // namespace Velmora

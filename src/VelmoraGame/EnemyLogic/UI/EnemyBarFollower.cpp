/*
 * Moves the bar's object to the screen point of its parent's position plus the offset, and leaves
 * it in place when there is no main camera or no parent.
 */
#include "VelmoraGame/EnemyLogic/UI/EnemyBarFollower.h"

#include "Engine/Content/Type.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Rendering/Camera.h"

namespace Velmora::Game {

void EnemyBarFollower::LateUpdate() {
    const Camera* camera = Camera::Main();
    const Ref<SceneObject> parent = GetObject().Parent();
    if (!camera || !parent)
        return;
    const Vec2 anchor = parent->Position2D() + offset;
    // The object keeps its own z; only x and y follow the enemy.
    GetObject().SetPosition(Vec3(camera->WorldToScreenPoint(Vec3(anchor, 0)), GetObject().Position().z));
}

} // namespace Velmora::Game

namespace Velmora {
using Game::EnemyBarFollower;

VELMORA_TYPE(EnemyBarFollower, MonoBehaviour) {
    type.Field("offset", &EnemyBarFollower::offset);
}
} // namespace Velmora

/*
 * Moves its object to the point of the area's collider closest to the main camera, at z 0; without
 * a camera or a collider it stays where it is.
 */
#include "VelmoraGame/Floor/AreaSpacialAudioPositioner.h"
#include "Engine/Content/Type.h"

#include "Engine/Physics/Collider2D.h"
#include "Engine/Rendering/Camera.h"

namespace Velmora::Game {

void AreaSpacialAudioPositioner::Awake() {
    col_ = GetObject().GetComponentInParent<Collider2D>();
}

void AreaSpacialAudioPositioner::LateUpdate() {
    const Camera* camera = Camera::Main();
    if (!camera || !col_)
        return;
    const Vec2 closest = col_->ClosestPoint(camera->GetObject().Position2D());
    GetObject().SetPosition(Vec3(closest, 0));
}

} // namespace Velmora::Game

namespace Velmora {
using Game::AreaSpacialAudioPositioner;

VELMORA_TYPE(AreaSpacialAudioPositioner, MonoBehaviour) {}
} // namespace Velmora

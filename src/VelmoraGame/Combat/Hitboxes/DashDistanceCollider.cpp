/*
 * Stretches an edge collider from the start of a dash to the object's present position. Enabling
 * records the start and keeps the edge off until Update has written its points. Disabling empties
 * the edge and forgets the last position, so the next dash writes it at once.
 */
#include "VelmoraGame/Combat/Hitboxes/DashDistanceCollider.h"

#include "Engine/Content/Type.h"
#include "Engine/Physics/Colliders.h"

#include <glm/geometric.hpp>

namespace Velmora::Game {

void DashDistanceCollider::Awake() {
    edgeCollider_ = GetComponent<EdgeCollider2D>();
}

void DashDistanceCollider::OnEnable() {
    startingPos_ = Position();
    if (edgeCollider_)
        edgeCollider_->SetEnabled(false);
}

void DashDistanceCollider::OnDisable() {
    lastPos_.reset();
    if (edgeCollider_)
        edgeCollider_->SetPoints({});
}

void DashDistanceCollider::Update() {
    const Vec3 position = Position();
    // Measured from the last written position, so small steps add up: with steps of 0.06 along a
    // line, the second one passes 0.1.
    const bool moved = !lastPos_ || glm::distance(position, *lastPos_) > MOVE_TOLERANCE;
    if (!edgeCollider_ || (!moved && !firstPosOverride))
        return;
    const Vec3 first = firstPosOverride ? firstPosOverride->Position() : startingPos_;
    // Edge points are local to the object, whose own position is (0, 0). Unrotated and unscaled, a
    // dash from x = 2 to x = 5 gives (-3, 0).
    const Vec2 localFirst = GetObject().LocalToWorld().Inverse().Point(Vec2(first));
    edgeCollider_->SetEnabled(true);
    edgeCollider_->SetPoints({localFirst, Vec2(0)});
    lastPos_ = position;
}

} // namespace Velmora::Game

namespace Velmora {
using Game::DashDistanceCollider;

VELMORA_TYPE(DashDistanceCollider, MonoBehaviour) {
    type.Field("firstPosOverride", &DashDistanceCollider::firstPosOverride);
}
} // namespace Velmora

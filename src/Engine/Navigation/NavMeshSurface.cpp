/*
 * Ties the surface and obstacle components to the NavigationWorld. Enabling a component enlists it
 * and disabling takes it out, while an edited setting just marks the mesh stale. No geometry is
 * built here: the world reads the settings and the obstacle corners back when it next builds.
 */
#include "Engine/Navigation/NavMeshSurface.h"

#include "Engine/Content/Type.h"
#include "Engine/Navigation/NavigationWorld.h"

namespace Velmora {

void NavMeshSurface::OnEnable() {
    NavigationWorld::Get().AddSurface(*this);
}

void NavMeshSurface::OnDisable() {
    // IfMade instead of Get, because a component may be disabled after the engine's world is gone.
    if (NavigationWorld* world = NavigationWorld::IfMade())
        world->RemoveSurface(*this);
}

void NavMeshSurface::MarkChanged() {
    if (NavigationWorld* world = NavigationWorld::IfMade())
        world->MarkChanged();
}

void NavMeshObstacle::SetSize(Vec2 size) {
    size_ = size;
    Changed();
}

void NavMeshObstacle::SetCenter(Vec2 center) {
    center_ = center;
    Changed();
}

void NavMeshObstacle::Changed() {
    // A disabled obstacle cuts nothing, so its edits need no new mesh; enabling it marks the mesh
    // stale anyway.
    if (IsActiveAndEnabled())
        NavigationWorld::Get().MarkChanged();
}

std::vector<Vec2> NavMeshObstacle::WorldCorners() const {
    const Affine& toWorld = GetObject().LocalToWorld();
    const Vec2 half = size_ / 2.0f;
    // The centre is added before the transform, so it turns and scales with the object: size (2,
    // 1) and centre (1, 0) give local corners from (0, -0.5) to (2, 0.5).
    std::vector<Vec2> corners{
        toWorld.Point(center_ + Vec2(-half.x, -half.y)), toWorld.Point(center_ + Vec2(half.x, -half.y)),
        toWorld.Point(center_ + Vec2(half.x, half.y)), toWorld.Point(center_ + Vec2(-half.x, half.y))};
    return corners;
}

void NavMeshObstacle::OnEnable() {
    NavigationWorld::Get().AddObstacle(*this);
}

void NavMeshObstacle::OnDisable() {
    if (NavigationWorld* world = NavigationWorld::IfMade())
        world->RemoveObstacle(*this);
}

VELMORA_TYPE(NavMeshSurface, Component) {
    type.Field("walkableLayers", &NavMeshSurface::walkableLayers_).OnChanged(&NavMeshSurface::MarkChanged);
    type.Field("blockingLayers", &NavMeshSurface::blockingLayers_).OnChanged(&NavMeshSurface::MarkChanged);
    type.Field("agentRadius", &NavMeshSurface::agentRadius_).OnChanged(&NavMeshSurface::MarkChanged);
    type.Field("cellSize", &NavMeshSurface::cellSize_).OnChanged(&NavMeshSurface::MarkChanged);
    type.Method("MarkChanged", &NavMeshSurface::MarkChanged);
}

VELMORA_TYPE(NavMeshModifier, Component) {
    type.Field("area", &NavMeshModifier::area_);
}

VELMORA_TYPE(NavMeshObstacle, Component) {
    type.Field("size", &NavMeshObstacle::size_).OnChanged(&NavMeshObstacle::Changed);
    type.Field("center", &NavMeshObstacle::center_).OnChanged(&NavMeshObstacle::Changed);
    // Needs no callback, since every Step compares the distance moved with the current value.
    type.Field("moveThreshold", &NavMeshObstacle::moveThreshold_);
}

} // namespace Velmora

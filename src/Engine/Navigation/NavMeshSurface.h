#pragma once

#include "Engine/Core/Component.h"

namespace Velmora {

/// Gathers the walkable mesh from the colliders on its object and below it: those on `walkableLayers` are ground,
/// and solid ones on `blockingLayers` are walls. A NavMeshModifier on a collider's object decides instead.
class NavMeshSurface final : public Component {
public:
    LayerMask WalkableLayers() const { return walkableLayers_; }
    LayerMask BlockingLayers() const { return blockingLayers_; }
    /// How far the mesh keeps from walls and from its own edge.
    float AgentRadius() const { return agentRadius_; }
    /// The size of the grid the shapes are sampled on: smaller is finer and slower.
    float CellSize() const { return cellSize_; }

    /// Asks for a new mesh, built when next needed; for shapes that changed after the surface was enabled.
    void MarkChanged();

    int ExecutionOrder() const override { return EngineOrder; }

private:
    VELMORA_DESCRIBED;

    void OnEnable() override;
    void OnDisable() override;

    LayerMask walkableLayers_;
    LayerMask blockingLayers_;
    float agentRadius_ = 0.25f;
    float cellSize_ = 0.1f;
};

enum class NavMeshArea { Walkable, NotWalkable, Ignored };
VELMORA_ENUM(NavMeshArea, Walkable, NotWalkable, Ignored);

/// Overrides what a surface makes of the colliders on this object, triggers included.
class NavMeshModifier final : public Component {
public:
    NavMeshArea Area() const { return area_; }

private:
    VELMORA_DESCRIBED;

    NavMeshArea area_ = NavMeshArea::NotWalkable;
};

/// A box that cuts a hole, widened by the agents' radius, into the mesh while it is enabled. Moving it farther than
/// `moveThreshold` from where it last cut rebuilds the mesh.
class NavMeshObstacle final : public Component {
public:
    Vec2 Size() const { return size_; }
    void SetSize(Vec2 size);
    Vec2 Center() const { return center_; }
    void SetCenter(Vec2 center);
    /// Its box in world coordinates, as it cuts now.
    std::vector<Vec2> WorldCorners() const;

    int ExecutionOrder() const override { return EngineOrder; }

private:
    VELMORA_DESCRIBED;
    friend class NavigationWorld;
    friend struct NavigationWorldImpl;

    void OnEnable() override;
    void OnDisable() override;
    void Changed();

    Vec2 size_{1, 1};
    Vec2 center_;
    float moveThreshold_ = 0.1f;
    Vec2 carvedAt_;
};

} // namespace Velmora

#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Core/Object.h"
#include "Engine/Navigation/Navigation.h"

#include <memory>

namespace Velmora {

class NavMeshAgent;
class NavMeshObstacle;
class NavMeshSurface;
struct NavigationWorldImpl;

/// The running engine's walkable mesh and its crowd of agents, behind the components and Navigation.h.
class NavigationWorld final : public Object {
public:
    NavigationWorld();
    ~NavigationWorld() override;

    static NavigationWorld& Get();
    /// Null once the engine has none, for components that leave while it shuts down.
    static NavigationWorld* IfMade();

    void AddSurface(NavMeshSurface& surface);
    void RemoveSurface(NavMeshSurface& surface);
    void AddObstacle(NavMeshObstacle& obstacle);
    void RemoveObstacle(NavMeshObstacle& obstacle);
    /// The mesh is built again when next needed.
    void MarkChanged();

    void AddAgent(NavMeshAgent& agent);
    void RemoveAgent(NavMeshAgent& agent);
    void ApplyParameters(NavMeshAgent& agent);
    bool RequestDestination(NavMeshAgent& agent, Vec2 target);
    /// Asks the crowd to walk the agent's path, or to halt it, as its state says.
    void RefreshWalking(NavMeshAgent& agent);
    Vec2 Velocity(const NavMeshAgent& agent) const;
    void SetVelocity(NavMeshAgent& agent, Vec2 velocity);
    Vec2 DesiredVelocity(const NavMeshAgent& agent) const;
    void Move(NavMeshAgent& agent, Vec2 offset);
    std::vector<Vec2> PathCorners(const NavMeshAgent& agent);
    float RemainingDistance(const NavMeshAgent& agent);
    bool Warp(NavMeshAgent& agent, Vec3 position);

    bool HasMesh();
    void Rebuild();
    std::optional<Vec2> SamplePosition(Vec2 position, float maxDistance);
    std::optional<NavMeshRayHit> Raycast(Vec2 from, Vec2 to);
    bool CalculatePath(Vec2 from, Vec2 to, std::vector<Vec2>& corners);

private:
    void Step();

    std::unique_ptr<NavigationWorldImpl> impl_;
};

} // namespace Velmora

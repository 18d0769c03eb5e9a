/*
 * Keeps one walkable mesh, a query object for searches on it and a crowd that moves the agents,
 * all built from the registered surfaces and obstacles. Changes set a dirty flag, and the next
 * query or Step rebuilds everything and puts the agents back into the new crowd. Each Step takes
 * over object moves made elsewhere, refreshes the walking targets, updates the crowd and then
 * carries the results back to the objects. An agent's crowd index is valid for one build, so code
 * that may rebuild has to run before the index is used.
 */
#include "Engine/Navigation/NavigationWorld.h"

#include "Engine/Core/Engine.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Time.h"
#include "Engine/Navigation/NavMeshAgent.h"
#include "Engine/Navigation/NavMeshBuilder.h"
#include "Engine/Navigation/NavMeshSurface.h"
#include "Engine/Navigation/Owned.h"
#include "Engine/Physics/Collider2D.h"

#include <DetourCommon.h>
#include <DetourCrowd.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <cfloat>
#include <cstring>

namespace Velmora {

namespace {

// The plane is the mesh's floor: x stays x, y becomes z, and every shape lies at height 0.
constexpr int MaxAgents = 256;
// Size of the query's node pool. A search that uses it up ends with a partial path instead of the
// whole one.
constexpr int MaxSearchNodes = 4096;
// Longer polygon paths are cut here, and Path then ends at the last polygon it got.
constexpr int MaxPathPolys = 512;
constexpr int MaxCorners = 256;
// All shapes lie at height 0, so this just gives the search box some thickness around the floor.
constexpr float SearchHalfHeight = 2;
/// How far from the mesh an agent may stand and still be put on it.
constexpr float PlacementReach = 1;
/// How far from the mesh a destination may lie and still be walked to.
constexpr float DestinationReach = 10;
/// How far from the mesh a walk along it may start.
constexpr float RayStartReach = 0.1f;
// Used in two ways: as the distance under which two destinations count as the same, and as the
// speed under which an agent does not turn.
constexpr float ReplanTolerance = 1e-4f;
constexpr int OutlineSegments = 8;
constexpr float SeparationWeight = 2;
// Multiplied by the agent's radius, as is the next one: a radius of 0.25 looks 3 units around for
// neighbours and 7.5 units ahead for shortcuts.
constexpr float CollisionQueryRadii = 12;
constexpr float PathOptimizationRadii = 30;

using Point3 = std::array<float, 3>;

// (3, 4) in the plane becomes (3, 0, 4) on the mesh, and From3 drops the height again.
Point3 To3(Vec2 v) {
    return {v.x, 0, v.y};
}

Vec2 From3(const float* p) {
    return {p[0], p[2]};
}

Point3 Extents(float reach) {
    // Half sizes of a box, so its corners lie farther away than `reach`; Nearest checks the true
    // distance afterwards.
    return {reach, SearchHalfHeight, reach};
}

/// The crowd's four grades of avoidance, from coarse to fine sampling of velocities.
void SetAvoidanceGrades(dtCrowd& crowd) {
    struct Grade {
        unsigned char divisions, rings, depth;
    };
    constexpr std::array<Grade, 4> grades{{{5, 2, 1}, {5, 2, 2}, {7, 2, 3}, {7, 3, 3}}};
    for (std::size_t i = 0; i < grades.size(); ++i) {
        // Starts from the crowd's own settings so that the fields not set below keep valid values.
        // Slot 0 is overwritten in the first pass, which does no harm because every later pass
        // sets the same four fields again.
        dtObstacleAvoidanceParams params = *crowd.getObstacleAvoidanceParams(0);
        params.velBias = 0.5f;
        params.adaptiveDivs = grades[i].divisions;
        params.adaptiveRings = grades[i].rings;
        params.adaptiveDepth = grades[i].depth;
        crowd.setObstacleAvoidanceParams(static_cast<int>(i), &params);
    }
}

} // namespace

// Holds the state and does the work behind NavigationWorld. The crowd and the query point into the
// mesh, so they are declared after it and thereby destroyed before it. An agent with a crowd index
// of 0 or more is in the current crowd; Build and Unplace set the index back to -1.
struct NavigationWorldImpl {
    std::vector<Ref<NavMeshSurface>> surfaces;
    std::vector<Ref<NavMeshObstacle>> obstacles;
    std::vector<Ref<NavMeshAgent>> agents;
    NavMeshPointer mesh;
    Owned<dtNavMeshQuery, dtFreeNavMeshQuery> query;
    Owned<dtCrowd, dtFreeCrowd> crowd;
    dtQueryFilter filter;
    // Starts true, so the first query or Step builds the mesh.
    bool dirty = true;
    /// How many times the mesh was built: a point found on one build may not be the nearest on the next.
    std::uint32_t builds = 0;
    /// Kept between measurements of a path's length, which walking agents ask for every frame.
    std::vector<Vec2> measuredCorners;

    NavigationWorldImpl() { filter.setIncludeFlags(WalkablePolygon); }

    // Agents can outlive the world. Clearing their marks keeps them from using an index into a
    // crowd that is gone.
    ~NavigationWorldImpl() {
        for (const Ref<NavMeshAgent>& ref : agents)
            if (NavMeshAgent* agent = ref.Get())
                agent->crowdIndex_ = -1, agent->registered_ = false;
    }

    // Many changes between two uses cost one build: enabling ten obstacles in a row sets the flag
    // ten times and builds once.
    void EnsureBuilt() {
        if (dirty)
            Build();
    }

    // Building.

    NavMeshSources Gather() const {
        NavMeshSources sources;
        for (const Ref<NavMeshSurface>& ref : surfaces) {
            const NavMeshSurface* surface = ref.Get();
            if (!surface || !surface->IsActiveAndEnabled())
                continue;
            // One mesh serves all surfaces, so the widest radius and the finest grid win: radii
            // 0.25 and 0.4 with cells 0.1 and 0.05 give 0.4 and 0.05. The sources' starting
            // values, 0 and Infinity, let the first surface set both.
            sources.agentRadius = std::max(sources.agentRadius, surface->AgentRadius());
            sources.cellSize = std::min(sources.cellSize, surface->CellSize());
            for (const Ref<Collider2D>& collider : surface->GetObject().GetComponentsInChildren<Collider2D>())
                if (collider->IsActiveAndEnabled())
                    Add(sources, *surface, *collider);
        }
        for (const Ref<NavMeshObstacle>& ref : obstacles)
            if (NavMeshObstacle* obstacle = ref.Get(); obstacle && obstacle->IsActiveAndEnabled()) {
                sources.blocks.push_back(obstacle->WorldCorners());
                // Remembers where the obstacle cut, which Step measures its movement from.
                obstacle->carvedAt_ = obstacle->Position2D();
            }
        return sources;
    }

    static void Add(NavMeshSources& sources, const NavMeshSurface& surface, const Collider2D& collider) {
        const SceneObject& object = collider.GetObject();
        // Stays Ignored unless a rule below matches. A modifier is asked first and overrides both
        // layers and the trigger check; without one, an object on both kinds of layer counts as
        // ground because that is tested first.
        NavMeshArea area = NavMeshArea::Ignored;
        if (const Ref<NavMeshModifier> modifier = object.GetComponent<NavMeshModifier>())
            area = modifier->Area();
        else if (surface.WalkableLayers().Contains(object.GetLayer()))
            area = NavMeshArea::Walkable;
        else if (!collider.IsTrigger() && surface.BlockingLayers().Contains(object.GetLayer()))
            area = NavMeshArea::NotWalkable;
        if (area == NavMeshArea::Ignored)
            return;
        // A collider may consist of several pieces, and each adds an outline of its own.
        for (const ShapePiece& piece : collider.WorldPieces())
            (area == NavMeshArea::Walkable ? sources.ground : sources.blocks).push_back(piece.Outline(OutlineSegments));
    }

    void Build() {
        // Cleared before the work starts, because Place calls Nearest, which calls EnsureBuilt and
        // would otherwise enter Build again without end. It also means that a failed build is not
        // repeated until something changes or Rebuild is called.
        dirty = false;
        ++builds;
        // The indices belong to the crowd that is about to go. hasPath_ is kept, so that Place can
        // send the agent on to its destination over the new mesh.
        for (const Ref<NavMeshAgent>& ref : agents)
            if (NavMeshAgent* agent = ref.Get())
                agent->crowdIndex_ = -1, agent->walking_ = false;
        // The users of the mesh go first, the mesh last.
        crowd.reset();
        query.reset();
        mesh.reset();
        const NavMeshSources sources = Gather();
        // Without ground there is no mesh, query or crowd; searches then find nothing and agents
        // stay unplaced.
        if (sources.ground.empty())
            return;
        try {
            mesh = BuildNavMesh(sources);
        } catch (const std::exception& error) {
            Log::Error("The walkable mesh could not be built: {}", error.what());
        }
        // Covers both a failed build and one that left no ground, for which BuildNavMesh returns
        // null.
        if (!mesh)
            return;
        query.reset(dtAllocNavMeshQuery());
        if (dtStatusFailed(query->init(mesh.get(), MaxSearchNodes))) {
            Log::Error("The walkable mesh could not be opened for queries");
            query.reset();
            mesh.reset();
            return;
        }
        crowd.reset(dtAllocCrowd());
        // The crowd is sized for its largest agent: a surface radius of 0.25 and an agent of 0.5
        // give 0.5. The lower limit of 0.1 keeps the size above zero when all radii are 0.
        float widest = sources.agentRadius;
        for (const Ref<NavMeshAgent>& ref : agents)
            if (const NavMeshAgent* agent = ref.Get())
                widest = std::max(widest, agent->Radius());
        crowd->init(MaxAgents, std::max(widest, 0.1f), mesh.get());
        SetAvoidanceGrades(*crowd);
        // The crowd plans with its own filter, apart from the one used by the queries here, so
        // both need the flag.
        crowd->getEditableFilter(0)->setIncludeFlags(WalkablePolygon);
        // Has to come last, since Place needs the query and the crowd. Agents too far from the
        // mesh stay out, and Step tries them again.
        for (const Ref<NavMeshAgent>& ref : agents)
            if (NavMeshAgent* agent = ref.Get())
                Place(*agent, agent->GetObject().Position());
    }

    // Queries.

    /// The nearest polygon within `reach` across, and the nearest point on it.
    std::optional<std::pair<dtPolyRef, Point3>> Nearest(Vec2 position, float reach) {
        // Any search may therefore rebuild the mesh, after which polygon references and crowd
        // agents fetched earlier no longer hold.
        EnsureBuilt();
        if (!query)
            return std::nullopt;
        const Point3 center = To3(position);
        // Keeps the box from being empty at a reach of 0. The check below still uses the real
        // reach.
        const Point3 extents = Extents(std::max(reach, 1e-3f));
        dtPolyRef ref = 0;
        Point3 nearest{};
        query->findNearestPoly(center.data(), extents.data(), &filter, &ref, nearest.data());
        // The reference stays 0 when the box touches no polygon. The distance is tested because
        // the box is square: with reach 1, a point 0.9 away on both axes is about 1.27 away and is
        // refused.
        if (!ref || glm::length(From3(nearest.data()) - position) > reach)
            return std::nullopt;
        return std::pair(ref, nearest);
    }

    bool Path(Vec2 from, Vec2 to, std::vector<Vec2>& corners) {
        // Emptied first, so a failed search leaves no corners from an earlier one.
        corners.clear();
        const auto start = Nearest(from, PlacementReach);
        const auto end = Nearest(to, DestinationReach);
        if (!start || !end)
            return false;
        std::array<dtPolyRef, MaxPathPolys> polys;
        int count = 0;
        // When the goal cannot be reached, Detour returns the polygons leading to the one nearest
        // to it.
        query->findPath(start->first, end->first, start->second.data(), end->second.data(), &filter, polys.data(),
                        &count, MaxPathPolys);
        if (count == 0)
            return false;
        // On a partial path the goal lies outside the last polygon, so it is moved to the closest
        // point of that polygon; the corners then stay within the polygons found.
        Point3 goal = end->second;
        if (polys[count - 1] != end->first)
            query->closestPointOnPoly(polys[count - 1], end->second.data(), goal.data(), nullptr);
        std::array<float, MaxCorners * 3> straight;
        int cornerCount = 0;
        // Pulls the polygon path tight into its turning points. Each corner takes three floats,
        // hence the stride of 3 below.
        query->findStraightPath(start->second.data(), goal.data(), polys.data(), count, straight.data(), nullptr,
                                nullptr, &cornerCount, MaxCorners);
        for (int i = 0; i < cornerCount; ++i)
            corners.push_back(From3(&straight[3 * i]));
        return !corners.empty();
    }

    std::optional<NavMeshRayHit> Ray(Vec2 from, Vec2 to) {
        // The start may be moved by up to 0.1 onto the mesh, and the distance is measured from
        // that moved point.
        const auto start = Nearest(from, RayStartReach);
        if (!start)
            return std::nullopt;
        const Point3 end = To3(to);
        float t = 0;
        Point3 normal{};
        std::array<dtPolyRef, MaxPathPolys> polys;
        int count = 0;
        query->raycast(start->first, start->second.data(), end.data(), &filter, &t, normal.data(), polys.data(), &count,
                       MaxPathPolys);
        const Vec2 origin = From3(start->second.data());
        NavMeshRayHit hit;
        // Detour sets t to FLT_MAX when no edge was met and otherwise to the fraction of the way
        // walked: from (0, 0) to (10, 0), t = 0.4 stops at (4, 0) with a distance of 4.
        hit.blocked = t != FLT_MAX;
        hit.position = hit.blocked ? LerpUnclamped(origin, to, t) : to;
        hit.normal = hit.blocked ? From3(normal.data()) : Vec2();
        hit.distance = glm::length(hit.position - origin);
        return hit;
    }

    // Agents.

    dtCrowdAgentParams ParamsOf(const NavMeshAgent& agent) const {
        dtCrowdAgentParams params;
        // Detour's struct has no defaults. Zero also selects filter 0, the one Build sets up.
        std::memset(&params, 0, sizeof params);
        params.radius = agent.radius_;
        params.height = NavAgentHeight;
        params.maxAcceleration = agent.acceleration_;
        params.maxSpeed = agent.speed_;
        params.collisionQueryRange = agent.radius_ * CollisionQueryRadii;
        params.pathOptimizationRange = agent.radius_ * PathOptimizationRadii;
        params.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO;
        // Without avoidance the agent neither steers around others nor keeps apart from them.
        // Otherwise the setting less one is the grade: a value of 1 picks grade 0 of
        // SetAvoidanceGrades.
        if (agent.avoidance_ != ObstacleAvoidance::None) {
            params.updateFlags |= DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION;
            params.obstacleAvoidanceType = static_cast<unsigned char>(static_cast<int>(agent.avoidance_) - 1);
            params.separationWeight = SeparationWeight;
        }
        return params;
    }

    // Null while the agent is not in a crowd. Callers that use the result unchecked must have
    // tested the index before.
    dtCrowdAgent* CrowdAgent(const NavMeshAgent& agent) const {
        return crowd && agent.crowdIndex_ >= 0 ? crowd->getEditableAgent(agent.crowdIndex_) : nullptr;
    }

    /// Puts the agent into the crowd at the nearest point of the mesh, and its object there at depth `position.z`.
    bool Place(NavMeshAgent& agent, Vec3 position) {
        // Call this with the mesh up to date. On a stale one Nearest would run Build, which places
        // every registered agent itself, and this agent would then be added a second time.
        const auto nearest = Nearest(Vec2(position), PlacementReach);
        if (!nearest || !crowd)
            return false;
        const dtCrowdAgentParams params = ParamsOf(agent);
        agent.crowdIndex_ = crowd->addAgent(nearest->second.data(), &params);
        // addAgent returns -1 when the crowd is full.
        if (agent.crowdIndex_ < 0)
            return false;
        WriteBack(agent, From3(nearest->second.data()), position.z);
        // Resumes a path kept through a rebuild. It is dropped if the new mesh has no point near
        // enough to the destination.
        if (agent.hasPath_ && !RequestTarget(agent))
            agent.hasPath_ = false;
        return true;
    }

    // Leaves hasPath_ as it is; RemoveAgent and Warp clear it themselves.
    void Unplace(NavMeshAgent& agent) {
        if (crowd && agent.crowdIndex_ >= 0)
            crowd->removeAgent(agent.crowdIndex_);
        agent.crowdIndex_ = -1;
        agent.walking_ = false;
    }

    static void WriteBack(NavMeshAgent& agent, Vec2 position, float depth) {
        SceneObject& object = agent.GetObject();
        if (object.Position() != Vec3(position, depth))
            object.SetPosition(Vec3(position, depth));
        // Step compares the object's position with this one to notice that something else moved
        // the object.
        agent.writtenPosition_ = position;
    }

    bool RequestTarget(NavMeshAgent& agent) {
        const auto target = Nearest(agent.destination_, DestinationReach);
        // The index is tested after Nearest, since a rebuild in there can change it.
        if (!target || agent.crowdIndex_ < 0)
            return false;
        agent.walking_ = crowd->requestMoveTarget(agent.crowdIndex_, target->first, target->second.data());
        return agent.walking_;
    }

    // Adds up the path from corner to corner: (0, 0), (3, 0), (3, 4) gives 7, though the straight
    // line is 5. The result is 0 without a path or a place in the crowd, and also when the search
    // finds no corners.
    float Remaining(NavMeshAgent& agent) {
        if (!agent.hasPath_ || agent.crowdIndex_ < 0)
            return 0;
        std::vector<Vec2>& corners = measuredCorners;
        Path(From3(CrowdAgent(agent)->npos), agent.destination_, corners);
        float length = 0;
        for (std::size_t i = 1; i < corners.size(); ++i)
            length += glm::length(corners[i] - corners[i - 1]);
        return length;
    }

    // With a stopping distance of 6, an agent 5 away in a straight line but 7 away along the path
    // keeps walking. A distance of 0 turns the check off. The agent must be in the crowd.
    bool WithinStoppingDistance(NavMeshAgent& agent) {
        if (agent.stoppingDistance_ <= 0)
            return false;
        const Vec2 position = From3(CrowdAgent(agent)->npos);
        // The path is never shorter than the straight line, which is cheap to measure first.
        return glm::length(agent.destination_ - position) <= agent.stoppingDistance_ &&
               Remaining(agent) <= agent.stoppingDistance_;
    }

    void RefreshWalking(NavMeshAgent& agent) {
        if (agent.crowdIndex_ < 0)
            return;
        // Acts just when the wanted state differs from walking_, so the crowd is not given the
        // same target every frame. hasPath_ survives a halt, so an agent that is resumed or pushed
        // out of its stopping distance walks on, and a refused request is tried again in the next
        // Step.
        const bool walk = agent.hasPath_ && !agent.stopped_ && !WithinStoppingDistance(agent);
        if (walk && !agent.walking_)
            RequestTarget(agent);
        else if (!walk && agent.walking_)
            crowd->resetMoveTarget(agent.crowdIndex_), agent.walking_ = false;
    }

    /// Moves the agent toward `position` as far as the mesh lets it.
    void Slide(NavMeshAgent& agent, Vec2 position) {
        dtCrowdAgent* inner = CrowdAgent(agent);
        const Point3 target = To3(position);
        // Moves along the surface from the current place, so edges of the mesh hold the agent
        // back. The agent must be in the crowd.
        if (inner->corridor.movePosition(target.data(), query.get(), crowd->getFilter(0))) {
            // The corridor and the agent keep separate positions, which must agree before the next
            // crowd update. The walls cached around the old place are dropped for the same reason.
            dtVcopy(inner->npos, inner->corridor.getPos());
            inner->boundary.reset();
        }
    }

    void Step() {
        // Comes before the movement check, because obstacles that are new have no valid carvedAt_
        // until a build has cut them.
        EnsureBuilt();
        // Movement counts from the last cut, not the last frame: with a threshold of 0.1, steps of
        // 0.05 and 0.06 in the same direction add up to 0.11 and cause a rebuild.
        for (const Ref<NavMeshObstacle>& ref : obstacles)
            if (const NavMeshObstacle* obstacle = ref.Get();
                obstacle && glm::length(obstacle->Position2D() - obstacle->carvedAt_) > obstacle->moveThreshold_)
                dirty = true;
        EnsureBuilt();
        if (!crowd)
            return;
        for (const Ref<NavMeshAgent>& ref : agents) {
            NavMeshAgent* agent = ref.Get();
            if (!agent)
                continue;
            // Tries again each frame for agents that were too far from the mesh or found the crowd
            // full.
            if (agent->crowdIndex_ < 0 && !Place(*agent, agent->GetObject().Position()))
                continue;
            // The object was moved by something other than WriteBack, so the crowd's agent follows
            // it as far as the mesh allows.
            if (agent->GetObject().Position2D() != agent->writtenPosition_)
                Slide(*agent, agent->GetObject().Position2D());
            RefreshWalking(*agent);
        }
        // With time standing still the crowd rests, but moves made by hand were still taken over
        // above.
        if (Time::Delta() > 0)
            crowd->update(Time::Delta(), nullptr);
        // A second loop, because the crowd moves all its agents together in the update.
        for (const Ref<NavMeshAgent>& ref : agents)
            if (NavMeshAgent* agent = ref.Get(); agent && agent->crowdIndex_ >= 0)
                Follow(*agent);
    }

    /// Carries the agent's object to where the crowd moved it.
    void Follow(NavMeshAgent& agent) {
        const dtCrowdAgent& inner = *CrowdAgent(agent);
        SceneObject& object = agent.GetObject();
        // With updatePosition_ off the object leads: the crowd's agent is drawn to it and the
        // object stays where it is. Recording its position keeps the next Step from sliding again
        // unless it moves.
        if (agent.updatePosition_)
            WriteBack(agent, From3(inner.npos), object.Position().z);
        else
            Slide(agent, object.Position2D()), agent.writtenPosition_ = object.Position2D();
        const Vec2 velocity = From3(inner.vel);
        // Very slow movement gives no usable heading. The turn is limited per frame: at an angular
        // speed of 120 and a delta of 0.02, a needed turn of 90 is cut to 2.4.
        if (agent.updateRotation_ && glm::length(velocity) > ReplanTolerance)
            object.SetRotation(object.Rotation() + std::clamp(DeltaAngle(object.Rotation(), AngleOf(velocity)),
                                                              -agent.angularSpeed_ * Time::Delta(),
                                                              agent.angularSpeed_ * Time::Delta()));
    }
};

namespace {
EngineLocal<NavigationWorld> navigationWorld;
}

NavigationWorld::NavigationWorld() : impl_(std::make_unique<NavigationWorldImpl>()) {
    Engine::At(Phase::Navigation).Subscribe(this, &NavigationWorld::Step);
}

// Defined here because the unique_ptr needs the complete NavigationWorldImpl to delete it, and the
// header just declares that type.
NavigationWorld::~NavigationWorld() = default;

NavigationWorld& NavigationWorld::Get() {
    return *navigationWorld;
}

NavigationWorld* NavigationWorld::IfMade() {
    return navigationWorld.IfMade();
}

void NavigationWorld::Step() {
    impl_->Step();
}

void NavigationWorld::AddSurface(NavMeshSurface& surface) {
    impl_->surfaces.emplace_back(surface);
    impl_->dirty = true;
}

void NavigationWorld::RemoveSurface(NavMeshSurface& surface) {
    std::erase(impl_->surfaces, Ref<NavMeshSurface>(surface));
    impl_->dirty = true;
}

void NavigationWorld::AddObstacle(NavMeshObstacle& obstacle) {
    impl_->obstacles.emplace_back(obstacle);
    impl_->dirty = true;
}

void NavigationWorld::RemoveObstacle(NavMeshObstacle& obstacle) {
    std::erase(impl_->obstacles, Ref<NavMeshObstacle>(obstacle));
    impl_->dirty = true;
}

void NavigationWorld::MarkChanged() {
    impl_->dirty = true;
}

void NavigationWorld::AddAgent(NavMeshAgent& agent) {
    // Keeps an agent from being listed twice, which would also put it into the crowd twice.
    if (agent.registered_)
        return;
    agent.registered_ = true;
    agent.hasPath_ = false;
    impl_->agents.emplace_back(agent);
    // A mesh that is still to be built places the agent when it is.
    if (!impl_->dirty)
        impl_->Place(agent, agent.GetObject().Position());
}

void NavigationWorld::RemoveAgent(NavMeshAgent& agent) {
    if (!agent.registered_)
        return;
    // Has to happen while the agent still holds its index, or its slot in the crowd would stay
    // taken.
    impl_->Unplace(agent);
    agent.registered_ = false;
    agent.hasPath_ = false;
    std::erase(impl_->agents, Ref<NavMeshAgent>(agent));
}

void NavigationWorld::ApplyParameters(NavMeshAgent& agent) {
    // An agent outside the crowd needs nothing here, since Place reads its settings afresh.
    if (impl_->CrowdAgent(agent)) {
        const dtCrowdAgentParams params = impl_->ParamsOf(agent);
        impl_->crowd->updateAgentParameters(agent.crowdIndex_, &params);
    }
}

bool NavigationWorld::RequestDestination(NavMeshAgent& agent, Vec2 target) {
    if (!agent.registered_)
        return false;
    // Followers ask for the same target frame after frame; on the same mesh it leads to the same destination.
    if (agent.hasPath_ && agent.crowdIndex_ >= 0 && !impl_->dirty && agent.targetBuild_ == impl_->builds &&
        target == agent.target_)
        return true;
    // Brings the mesh up to date before Place, which relies on that.
    impl_->EnsureBuilt();
    if (agent.crowdIndex_ < 0 && !impl_->Place(agent, agent.GetObject().Position()))
        return false;
    const auto nearest = impl_->Nearest(target, DestinationReach);
    if (!nearest)
        return false;
    const Vec2 destination = From3(nearest->second.data());
    // A different target can lead to the same point of the mesh, for example two points beyond the
    // same corner; the current path is then kept.
    if (agent.hasPath_ && glm::length(destination - agent.destination_) <= ReplanTolerance)
        return true;
    agent.target_ = target;
    agent.targetBuild_ = impl_->builds;
    agent.destination_ = destination;
    agent.hasPath_ = true;
    // Makes RefreshWalking send the new destination; an agent already walking would otherwise seem
    // to need no request.
    agent.walking_ = false;
    impl_->RefreshWalking(agent);
    return true;
}

void NavigationWorld::RefreshWalking(NavMeshAgent& agent) {
    impl_->RefreshWalking(agent);
}

Vec2 NavigationWorld::Velocity(const NavMeshAgent& agent) const {
    const dtCrowdAgent* inner = impl_->CrowdAgent(agent);
    return inner ? From3(inner->vel) : Vec2();
}

void NavigationWorld::SetVelocity(NavMeshAgent& agent, Vec2 velocity) {
    // Actual, adjusted and desired velocity are set alike, so that they agree until the crowd next
    // steers. Nothing happens for an agent outside the crowd.
    if (dtCrowdAgent* inner = impl_->CrowdAgent(agent)) {
        const Point3 v = To3(velocity);
        dtVcopy(inner->vel, v.data());
        dtVcopy(inner->nvel, v.data());
        dtVcopy(inner->dvel, v.data());
    }
}

Vec2 NavigationWorld::DesiredVelocity(const NavMeshAgent& agent) const {
    const dtCrowdAgent* inner = impl_->CrowdAgent(agent);
    return inner ? From3(inner->dvel) : Vec2();
}

void NavigationWorld::Move(NavMeshAgent& agent, Vec2 offset) {
    if (dtCrowdAgent* inner = impl_->CrowdAgent(agent)) {
        impl_->Slide(agent, From3(inner->npos) + offset);
        // Written back at once, so the object shows the move before the next Step, which then sees
        // no foreign movement.
        impl_->WriteBack(agent, From3(inner->npos), agent.GetObject().Position().z);
    }
}

std::vector<Vec2> NavigationWorld::PathCorners(const NavMeshAgent& agent) {
    std::vector<Vec2> corners;
    // Searched anew from the agent's present place, so the corners it has already passed are not
    // included.
    if (const dtCrowdAgent* inner = impl_->CrowdAgent(agent); inner && agent.hasPath_)
        impl_->Path(From3(inner->npos), agent.destination_, corners);
    return corners;
}

float NavigationWorld::RemainingDistance(const NavMeshAgent& agent) {
    // Measuring searches the mesh and so may first rebuild a stale one, which places the agents
    // anew.
    return impl_->Remaining(const_cast<NavMeshAgent&>(agent));
}

bool NavigationWorld::Warp(NavMeshAgent& agent, Vec3 position) {
    if (!agent.registered_)
        return false;
    impl_->EnsureBuilt();
    // Checked before anything is changed, so a warp to a point too far from the mesh leaves the
    // agent and its path alone.
    if (!impl_->Nearest(Vec2(position), PlacementReach))
        return false;
    impl_->Unplace(agent);
    // Cleared before Place, which would otherwise send the agent back toward its old destination.
    agent.hasPath_ = false;
    return impl_->Place(agent, position);
}

bool NavigationWorld::HasMesh() {
    impl_->EnsureBuilt();
    return impl_->mesh != nullptr;
}

void NavigationWorld::Rebuild() {
    // Builds even when nothing is marked as changed, and agents are placed anew with their paths
    // resumed.
    impl_->Build();
}

std::optional<Vec2> NavigationWorld::SamplePosition(Vec2 position, float maxDistance) {
    const auto nearest = impl_->Nearest(position, maxDistance);
    return nearest ? std::optional(From3(nearest->second.data())) : std::nullopt;
}

std::optional<NavMeshRayHit> NavigationWorld::Raycast(Vec2 from, Vec2 to) {
    return impl_->Ray(from, to);
}

bool NavigationWorld::CalculatePath(Vec2 from, Vec2 to, std::vector<Vec2>& corners) {
    return impl_->Path(from, to, corners);
}

// The free functions hold no state and pass each call to the running engine's world.
bool Navigation::HasMesh() {
    return NavigationWorld::Get().HasMesh();
}

void Navigation::Rebuild() {
    NavigationWorld::Get().Rebuild();
}

std::optional<Vec2> Navigation::SamplePosition(Vec2 position, float maxDistance) {
    return NavigationWorld::Get().SamplePosition(position, maxDistance);
}

std::optional<NavMeshRayHit> Navigation::Raycast(Vec2 from, Vec2 to) {
    return NavigationWorld::Get().Raycast(from, to);
}

bool Navigation::CalculatePath(Vec2 from, Vec2 to, std::vector<Vec2>& corners) {
    return NavigationWorld::Get().CalculatePath(from, to, corners);
}

} // namespace Velmora

/*
 * Measures how long the bare libraries need for the game's kind of work, without the engine's own
 * layers around them. One part copies the loaded scene's colliders and agents into a plain Box2D
 * world and a Detour crowd and times a frame of both, so the scene must be loaded before it is
 * built. Another draws moving quads into a small picture and scales it to the window; it needs a
 * current GL context from its construction to its destruction. The rest reads the process's peak
 * memory and opens and closes an empty window, apart from the other two.
 */
#include "Floors.h"

#include "Engine/Core/Errors.h"
#include "Engine/Core/Scenes.h"
#include "Engine/Core/Time.h"
#include "Engine/Navigation/NavMeshAgent.h"
#include "Engine/Navigation/NavMeshBuilder.h"
#include "Engine/Navigation/NavMeshSurface.h"
#include "Engine/Navigation/Owned.h"
#include "Engine/Physics/Collider2D.h"
#include "Engine/Physics/Rigidbody2D.h"
#include "Engine/Rendering/Graphics.h"

#include <DetourCrowd.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>
#include <GLES3/gl3.h>
#include <SDL.h>
#include <box2d/box2d.h>

#include <array>
#include <fstream>
#include <random>

#include "Samples.h"

namespace Velmora::Bench {
namespace {

/// The game steps once a frame at 60 frames a second, as the floor does.
constexpr float FrameSeconds = 1.0f / 60;
constexpr int VelocityIterations = 8;
constexpr int PositionIterations = 3;
constexpr int OutlineSegments = 8;
constexpr int MaxSearchNodes = 4096;
// Half the side of the search box around a point: the nearest walkable polygon is looked for up to
// 1 unit away along each horizontal axis.
constexpr float PlacementReach = 1;
constexpr float AgentAcceleration = 8;
// This and the next value are multiples of the agent's radius: a radius of 0.5 gives a neighbour
// range of 6 and a path range of 15.
constexpr float CollisionQueryRadii = 12;
constexpr float PathOptimizationRadii = 30;
/// Every this many frames the crowd is sent somewhere new, as fighters keep picking new spots around the player.
constexpr int RetargetFrames = 30;
// Targets lie between -3 and 3 on each axis around the origin.
constexpr float TargetScatter = 3;
// The limit holds for each axis, so a diagonal body can reach about 2.83.
constexpr float WanderSpeed = 2;

using Point3 = std::array<float, 3>;

// Detour's y axis points up, so the game's y becomes z: (3, 4) turns into (3, 0, 4).
Point3 To3(Vec2 v) {
    return {v.x, 0, v.y};
}

b2Vec2 ToB2(Vec2 v) {
    return {v.x, v.y};
}

b2BodyType ToB2(RigidbodyType2D type) {
    switch (type) {
    case RigidbodyType2D::Dynamic:
        return b2_dynamicBody;
    case RigidbodyType2D::Kinematic:
        return b2_kinematicBody;
    case RigidbodyType2D::Static:
        return b2_staticBody;
    }
    // Reached only by a value outside the enumeration, which is then treated as immovable.
    return b2_staticBody;
}

void AddFixture(b2Body& body, const ShapePiece& piece, bool sensor) {
    b2FixtureDef fixture;
    fixture.isSensor = sensor;
    // The shapes live outside the switch because the fixture definition holds just a pointer to
    // one of them until CreateFixture, which makes its own copy.
    b2CircleShape circle;
    b2PolygonShape polygon;
    b2EdgeShape edge;
    switch (piece.kind) {
    case ShapePiece::Kind::Circle:
        circle.m_p = ToB2(piece.points[0]);
        circle.m_radius = piece.radius;
        fixture.shape = &circle;
        break;
    case ShapePiece::Kind::Polygon: {
        std::vector<b2Vec2> corners;
        for (const Vec2& corner : piece.points)
            corners.push_back(ToB2(corner));
        // Box2D accepts polygons of 3 to b2_maxPolygonVertices corners. Any other piece is left
        // out, while its body is still created and counted.
        if (corners.size() < 3 || corners.size() > b2_maxPolygonVertices)
            return;
        polygon.Set(corners.data(), static_cast<int>(corners.size()));
        fixture.shape = &polygon;
        break;
    }
    case ShapePiece::Kind::Segment:
        edge.SetTwoSided(ToB2(piece.points[0]), ToB2(piece.points[1]));
        fixture.shape = &edge;
        break;
    }
    body.CreateFixture(&fixture);
}

} // namespace

struct PhysicsCrowdFloor::Impl {
    b2World world{b2Vec2(0, 0)};
    // The world owns these bodies; the pointers are good for as long as it lives.
    std::vector<b2Body*> moving;
    // The mesh must stay declared before the query and the crowd. Members are destroyed in reverse
    // order, and both of those keep pointers into it.
    NavMeshPointer mesh;
    Owned<dtNavMeshQuery, dtFreeNavMeshQuery> query;
    Owned<dtCrowd, dtFreeCrowd> crowd;
    int agents = 0;
    int bodies = 0;
    int frame = 0;
    float stepTime = 0;
    // The fixed seed gives each run the same sequence of speeds and targets, so runs can be
    // compared.
    std::mt19937 random{1};

    Impl() {
        CopyBodies();
        BuildCrowd();
    }

    // Each active collider gets a body of its own, even if several share a rigidbody in the scene.
    // A rigidbody with three colliders therefore counts as three bodies.
    void CopyBodies() {
        for (const Ref<Collider2D>& collider : Scenes::FindAll<Collider2D>()) {
            if (!collider->IsActiveAndEnabled())
                continue;
            const Ref<Rigidbody2D> rigidbody = collider->AttachedRigidbody();
            b2BodyDef definition;
            // A collider without a rigidbody is fixed scenery. The body keeps its default place at
            // the origin because WorldPieces already gives world coordinates; setting a position
            // would shift the shapes twice.
            definition.type = rigidbody ? ToB2(rigidbody->BodyType()) : b2_staticBody;
            b2Body* body = world.CreateBody(&definition);
            for (const ShapePiece& piece : collider->WorldPieces())
                AddFixture(*body, piece, collider->IsTrigger());
            if (definition.type != b2_staticBody)
                moving.push_back(body);
            ++bodies;
        }
    }

    // Merges the ground of all surfaces into one mesh and puts the agents on it. If there is no
    // ground, no agent or no mesh, crowd stays null and Frame runs the physics alone.
    void BuildCrowd() {
        NavMeshSources sources;
        for (const Ref<NavMeshSurface>& surface : Scenes::FindAll<NavMeshSurface>()) {
            // One mesh has to serve all surfaces, so it takes the widest agent and the finest
            // cell. The defaults in NavMeshSources take part in the comparison: the radius can
            // only grow from there and the cell only shrink.
            sources.agentRadius = std::max(sources.agentRadius, surface->AgentRadius());
            sources.cellSize = std::min(sources.cellSize, surface->CellSize());
            for (const Ref<Collider2D>& collider : surface->GetObject().GetComponentsInChildren<Collider2D>())
                for (const ShapePiece& piece : collider->WorldPieces())
                    sources.ground.push_back(piece.Outline(OutlineSegments));
        }
        const std::vector<Ref<NavMeshAgent>> walkers = Scenes::FindAll<NavMeshAgent>();
        if (sources.ground.empty() || walkers.empty())
            return;
        mesh = BuildNavMesh(sources);
        if (!mesh)
            return;
        query.reset(dtAllocNavMeshQuery());
        query->init(mesh.get(), MaxSearchNodes);
        crowd.reset(dtAllocCrowd());
        // The crowd's size limit for agents starts at 0.1, so it stays above zero even if the
        // walkers report no radius.
        float widest = 0.1f;
        for (const Ref<NavMeshAgent>& walker : walkers)
            widest = std::max(widest, walker->Radius());
        crowd->init(static_cast<int>(walkers.size()), widest, mesh.get());
        // Searches through this filter see only polygons that carry the walkable flag. AddAgent
        // and Retarget use the same filter, so this has to come before them.
        crowd->getEditableFilter(0)->setIncludeFlags(WalkablePolygon);
        for (const Ref<NavMeshAgent>& walker : walkers)
            AddAgent(*walker);
        Retarget();
    }

    void AddAgent(const NavMeshAgent& walker) {
        const Point3 at = To3(Vec2(walker.Position()));
        const Point3 extents{PlacementReach, NavAgentHeight, PlacementReach};
        dtPolyRef ref = 0;
        Point3 nearest{};
        query->findNearestPoly(at.data(), extents.data(), crowd->getFilter(0), &ref, nearest.data());
        // The reference stays 0 when no polygon lies within reach. That walker is left out, so
        // Agents() can be lower than the number of walkers in the scene.
        if (!ref)
            return;
        dtCrowdAgentParams params{};
        params.radius = walker.Radius();
        params.height = NavAgentHeight;
        params.maxAcceleration = AgentAcceleration;
        params.maxSpeed = walker.Speed();
        params.collisionQueryRange = walker.Radius() * CollisionQueryRadii;
        params.pathOptimizationRange = walker.Radius() * PathOptimizationRadii;
        params.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO |
                             DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION;
        // addAgent returns -1 when it has no free slot, so only agents really placed are counted.
        if (crowd->addAgent(nearest.data(), &params) >= 0)
            ++agents;
    }

    /// Sends every agent to a spot near the middle, where the player stands.
    void Retarget() {
        std::uniform_real_distribution<float> scatter(-TargetScatter, TargetScatter);
        const Point3 extents{PlacementReach, NavAgentHeight, PlacementReach};
        for (int i = 0; i < crowd->getAgentCount(); ++i) {
            const Point3 target = To3({scatter(random), scatter(random)});
            dtPolyRef ref = 0;
            Point3 nearest{};
            query->findNearestPoly(target.data(), extents.data(), crowd->getFilter(0), &ref, nearest.data());
            // An agent whose new spot is off the mesh keeps the target it had.
            if (ref)
                crowd->requestMoveTarget(i, ref, nearest.data());
        }
    }

    // Draws a new velocity for each body that can move; static bodies never enter the list.
    void Wander() {
        std::uniform_real_distribution<float> speed(-WanderSpeed, WanderSpeed);
        for (b2Body* body : moving)
            body->SetLinearVelocity({speed(random), speed(random)});
    }

    void Frame() {
        // The counter is compared before it is raised, so frames 0, 30, 60 and so on redirect
        // everything, the very first included.
        if (frame++ % RetargetFrames == 0) {
            Wander();
            if (crowd)
                Retarget();
        }
        // Physics runs on its own fixed step, and the remainder is carried over. If the step were
        // 0.02 s, the first frame's 0.0167 would give no step, and the second would bring 0.0333,
        // giving one step and leaving 0.0133.
        stepTime += FrameSeconds;
        for (; stepTime >= Time::FixedDelta; stepTime -= Time::FixedDelta)
            world.Step(Time::FixedDelta, VelocityIterations, PositionIterations);
        // The crowd moves by the whole frame time, without the fixed step; the second argument is
        // optional debug output.
        if (crowd)
            crowd->update(FrameSeconds, nullptr);
    }
};

PhysicsCrowdFloor::PhysicsCrowdFloor() : impl_(std::make_unique<Impl>()) {}
// Defaulted here and not in the class because destroying the unique_ptr needs the complete Impl.
PhysicsCrowdFloor::~PhysicsCrowdFloor() = default;

// Only the frame is timed; copying the scene and building the mesh happened in the constructor.
double PhysicsCrowdFloor::Step() {
    return Measure([&] { impl_->Frame(); });
}

int PhysicsCrowdFloor::Bodies() const {
    return impl_->bodies;
}

int PhysicsCrowdFloor::Agents() const {
    return impl_->agents;
}

namespace {

// Positions arrive in picture pixels and are mapped to GL's range of -1 to 1: pixel 0 becomes -1
// and the full width becomes 1.
constexpr const char* QuadVertexShader = R"(#version 300 es
layout(location = 0) in vec2 position;
uniform vec2 pictureSize;
void main() { gl_Position = vec4(position / pictureSize * 2.0 - 1.0, 0.0, 1.0); })";
constexpr const char* QuadFragmentShader = R"(#version 300 es
precision mediump float;
out vec4 color;
void main() { color = vec4(0.55, 0.7, 0.45, 1.0); })";
/// About the size of a prop or a fighter in the picture.
constexpr float QuadPixels = 24;
// The two triangles of a quad share two corners, so four corners are enough for six indices.
constexpr int CornersPerQuad = 4;
constexpr int IndicesPerQuad = 6;

GLuint Compile(GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint compiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (!compiled)
        throw Error("the floor's shader did not compile");
    return shader;
}

} // namespace

// Owns the GL objects for the quads and the small picture. The index list is built once, because
// only the corners change from frame to frame.
struct QuadFloor::Impl {
    int quads;
    GLuint program = 0;
    GLuint vertices = 0;
    GLuint indices = 0;
    GLuint array = 0;
    GLuint picture = 0;
    GLuint target = 0;
    GLint pictureSizeAt = -1;
    std::vector<float> corners;
    std::mt19937 random{1};

    // A count of zero or less becomes one quad, so the buffers and the draw call are never empty.
    explicit Impl(int count) : quads(std::max(count, 1)) {
        program = glCreateProgram();
        const GLuint vertex = Compile(GL_VERTEX_SHADER, QuadVertexShader);
        const GLuint fragment = Compile(GL_FRAGMENT_SHADER, QuadFragmentShader);
        glAttachShader(program, vertex);
        glAttachShader(program, fragment);
        glLinkProgram(program);
        // GL only marks these shaders for deletion; they live on until the program they are
        // attached to is deleted.
        glDeleteShader(vertex);
        glDeleteShader(fragment);
        pictureSizeAt = glGetUniformLocation(program, "pictureSize");

        glGenVertexArrays(1, &array);
        // The vertex array has to be bound while the attribute and the index buffer are set, since
        // it records both. Draw then gets them back with a single bind.
        glBindVertexArray(array);
        glGenBuffers(1, &vertices);
        glBindBuffer(GL_ARRAY_BUFFER, vertices);
        glEnableVertexAttribArray(0);
        // The attribute remembers the buffer bound at this moment. The buffer has no storage yet;
        // Draw sends the corners each frame.
        glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
        std::vector<GLuint> order;
        for (GLuint quad = 0; quad < static_cast<GLuint>(quads); ++quad)
            for (const GLuint corner : {0u, 1u, 2u, 0u, 2u, 3u})
                order.push_back(quad * CornersPerQuad + corner);
        glGenBuffers(1, &indices);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(order.size() * sizeof(GLuint)), order.data(),
                     GL_STATIC_DRAW);
        // Unbound first, so that later buffer bindings cannot change what the array has recorded.
        glBindVertexArray(0);

        glGenTextures(1, &picture);
        glBindTexture(GL_TEXTURE_2D, picture);
        // The null pointer reserves the picture's memory without filling it; Draw clears it before
        // anything is drawn.
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, Graphics::LowResolution.x, Graphics::LowResolution.y, 0, GL_RGBA,
                     GL_UNSIGNED_BYTE, nullptr);
        glGenFramebuffers(1, &target);
        glBindFramebuffer(GL_FRAMEBUFFER, target);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, picture, 0);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    }

    // The context that was current in the constructor must be current here too, since the names
    // mean nothing in another one.
    ~Impl() {
        glDeleteFramebuffers(1, &target);
        glDeleteTextures(1, &picture);
        glDeleteBuffers(1, &indices);
        glDeleteBuffers(1, &vertices);
        glDeleteVertexArrays(1, &array);
        glDeleteProgram(program);
    }

    /// Every frame the quads move, as sprites do, so their corners are written and sent again.
    void FillCorners() {
        // A quad's size is taken off the range, so each quad lies wholly inside the picture and
        // none is clipped.
        std::uniform_real_distribution<float> x(0, Graphics::LowResolution.x - QuadPixels);
        std::uniform_real_distribution<float> y(0, Graphics::LowResolution.y - QuadPixels);
        // Clearing keeps the memory, so after the first frame the list is refilled without a new
        // allocation.
        corners.clear();
        for (int quad = 0; quad < quads; ++quad) {
            const float left = x(random), bottom = y(random);
            // The corners run from bottom left to bottom right, top right and top left, the order
            // the indices rely on.
            for (const float value : {left, bottom, left + QuadPixels, bottom, left + QuadPixels, bottom + QuadPixels,
                                      left, bottom + QuadPixels})
                corners.push_back(value);
        }
    }

    // Fills the small picture first and then scales it to the window. Writing the corners and
    // sending them are part of the measured time, as they recur each frame.
    void Draw(Vec2Int windowSize) {
        FillCorners();
        glBindFramebuffer(GL_FRAMEBUFFER, target);
        glViewport(0, 0, Graphics::LowResolution.x, Graphics::LowResolution.y);
        glClearColor(0.05f, 0.06f, 0.1f, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        glUseProgram(program);
        glUniform2f(pictureSizeAt, static_cast<float>(Graphics::LowResolution.x),
                    static_cast<float>(Graphics::LowResolution.y));
        glBindVertexArray(array);
        // A vertex array does not record this binding, so the buffer has to be bound again before
        // its data is replaced.
        glBindBuffer(GL_ARRAY_BUFFER, vertices);
        // A quad takes eight floats, or 32 bytes, so 100 quads send 3200 bytes a frame.
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(corners.size() * sizeof(float)), corners.data(),
                     GL_STREAM_DRAW);
        glDrawElements(GL_TRIANGLES, quads * IndicesPerQuad, GL_UNSIGNED_INT, nullptr);
        glBindVertexArray(0);
        // A blit copies from the read framebuffer to the draw framebuffer, so the two are bound to
        // different targets: the picture and the window.
        glBindFramebuffer(GL_READ_FRAMEBUFFER, target);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
        glBlitFramebuffer(0, 0, Graphics::LowResolution.x, Graphics::LowResolution.y, 0, 0, windowSize.x, windowSize.y,
                          GL_COLOR_BUFFER_BIT, GL_NEAREST);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        // GL calls may return before the work is done. Waiting here makes the measured time cover
        // the drawing and not just the queueing.
        glFinish();
    }
};

QuadFloor::QuadFloor(int quads) : impl_(std::make_unique<Impl>(quads)) {}
QuadFloor::~QuadFloor() = default;

double QuadFloor::Draw(Vec2Int windowSize) {
    return Measure([&] { impl_->Draw(windowSize); });
}

double PeakResidentMegabytes() {
    // The process's own high-water mark: unlike the resource usage's, it starts afresh when a program is run, so a
    // child does not inherit its parent's.
    std::ifstream status("/proc/self/status");
    constexpr std::string_view Key = "VmHWM:";
    constexpr double KilobytesPerMegabyte = 1024;
    // A line such as "VmHWM: 5120 kB" gives 5: stod skips the blanks before the number and stops
    // at the unit. If the file cannot be opened or has no such line, the loop ends and the error
    // below is thrown.
    for (std::string line; std::getline(status, line);)
        if (line.starts_with(Key))
            return std::stod(line.substr(Key.size())) / KilobytesPerMegabyte;
    throw Error("the peak memory cannot be read");
}

void ShowBareWindow() {
    // SDL picks its video driver in SDL_Init, so the hint has to be set before it.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    if (SDL_Init(SDL_INIT_VIDEO) != 0)
        throw Error("no video: {}", SDL_GetError());
    // The attributes apply to windows and contexts created afterwards, so they come before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    constexpr Vec2Int Size{1280, 720};
    SDL_Window* window = SDL_CreateWindow("floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, Size.x, Size.y,
                                          SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    // Without a window no context is tried, so the one check below catches either failure.
    SDL_GLContext context = window ? SDL_GL_CreateContext(window) : nullptr;
    if (!context)
        throw Error("no GLES 3 window: {}", SDL_GetError());
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    SDL_GL_SwapWindow(window);
    // Waits until the clear has been carried out, so the context has done real work before it is
    // taken down.
    glFinish();
    // Taken down in reverse order of creation: the context, its window, then SDL itself.
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    SDL_Quit();
}

} // namespace Velmora::Bench

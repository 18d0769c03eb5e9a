#pragma once

#include "Engine/Core/Curve.h"
#include "Engine/Core/Random.h"
#include "Engine/Rendering/Renderer.h"

#include <optional>

namespace Velmora {

class Sprite;

/// Where new particles start, around the object.
enum class EmitShape {
    Point,
    /// Anywhere inside `radius`, flying outwards.
    Circle,
    /// From the object, within `angle` degrees of its up direction.
    Cone
};
VELMORA_ENUM(EmitShape, Point, Circle, Cone);

enum class SimulationSpace { Local, World };
VELMORA_ENUM(SimulationSpace, Local, World);

/// What the system does with its object once it has stopped and its last particle has died.
enum class StopAction { None, Disable, Destroy };
VELMORA_ENUM(StopAction, None, Disable, Destroy);

/// Particles emitted a number at a time, at a moment of each cycle.
struct ParticleBurst {
    float time = 0;
    int count = 1;
};

/// Sparks, dust and smoke: small sprites that are emitted, fly, fall, change colour and size, and die. Each system
/// draws its particles as one renderer. Its randomness is its own, seeded from the engine's seed, so it never
/// disturbs the game's.
class ParticleSystem : public Renderer {
public:
    /// A cycle's length in seconds; a looping system starts the next one.
    float duration = 5;
    bool looping = true;
    /// Plays whenever it is enabled while not playing.
    bool playOnAwake = true;
    /// Starts as if a whole cycle had already run.
    bool prewarm = false;
    /// Seconds between Play and the first emission.
    float startDelay = 0;
    /// Random between the two, in seconds.
    Vec2 lifetime{1, 1};
    /// Random between the two, in units per second.
    Vec2 speed{2, 2};
    /// Random between the two, in units.
    Vec2 size{0.25f, 0.25f};
    Color startColor = Color::White();
    /// Units per second per second.
    Vec2 gravity;
    /// Particles per second.
    float rateOverTime = 10;
    std::vector<ParticleBurst> bursts;
    EmitShape shape = EmitShape::Cone;
    float radius = 0;
    float angle = 25;
    /// Stretches the shape in x and y: a circle becomes an ellipse.
    Vec2 shapeScale{1, 1};
    /// Multiplies the start colour over each particle's life, from 0 to 1.
    Gradient colorOverLifetime;
    /// Multiplies the start size over each particle's life; none keeps it.
    std::optional<AnimationCurve> sizeOverLifetime;
    int maxParticles = 1000;
    SimulationSpace simulationSpace = SimulationSpace::World;
    StopAction stopAction = StopAction::None;
    /// Null draws plain squares.
    Sprite* sprite = nullptr;

    /// Raised when a stopped system's last particle has died.
    Event<> Stopped;

    /// Starts a cycle, unless it is emitting already.
    void Play();
    /// Ends emission; the living particles live on unless `clear`.
    void Stop(bool clear = false);
    void Clear();
    void Emit(int count);
    /// Moves the system on by `seconds` at once.
    void Simulate(float seconds);

    bool IsPlaying() const { return playing_; }
    bool IsEmitting() const { return emitting_; }
    int ParticleCount() const { return static_cast<int>(particles_.size()); }

    /// Those of the particles' squares, without building them.
    Rect Bounds() const override;
    void BuildMesh(Mesh& mesh) const override;

private:
    VELMORA_DESCRIBED;

    struct Particle {
        Vec2 position;
        Vec2 velocity;
        float age = 0;
        float lifetime = 1;
        float size = 1;
    };

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Step();
    void Advance(float seconds);
    void EmitDue(float from, float to);
    void Spawn();
    void FinishIfDone();
    /// Where the particles' positions are given: the world, or the object.
    Affine ToWorld() const;
    /// Half a particle's side, `life` of the way through its life.
    float HalfSide(const Particle& particle, float life) const;

    std::vector<Particle> particles_;
    std::optional<RandomSource> random_;
    Subscription stepping_;
    float cycleTime_ = 0;
    float delayLeft_ = 0;
    float emissionDebt_ = 0;
    bool playing_ = false;
    bool emitting_ = false;
};

} // namespace Velmora

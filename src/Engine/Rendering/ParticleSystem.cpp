/*
 * Emits, moves, ages and draws particles. Each frame Step hands the elapsed time to Simulate,
 * which cuts it into short steps for Advance; that moves the living particles, drops the dead and
 * emits the new ones through EmitDue and Spawn. Two flags hold the state: `emitting_` ends with
 * Stop or the end of a cycle that does not loop, while `playing_` lasts until FinishIfDone finds
 * no particle left. Bounds and BuildMesh only read the particles and have to agree on their
 * corners.
 */
#include "Engine/Rendering/ParticleSystem.h"

#include "Engine/Content/Type.h"
#include "Engine/Core/Engine.h"
#include "Engine/Core/Time.h"
#include "Engine/Rendering/Sprite.h"

namespace Velmora {

VELMORA_TYPE(ParticleBurst) {
    type.Field("time", &ParticleBurst::time);
    type.Field("count", &ParticleBurst::count);
}

VELMORA_TYPE(ParticleSystem, Renderer) {
    type.Field("duration", &ParticleSystem::duration);
    type.Field("looping", &ParticleSystem::looping);
    type.Field("playOnAwake", &ParticleSystem::playOnAwake);
    type.Field("prewarm", &ParticleSystem::prewarm);
    type.Field("startDelay", &ParticleSystem::startDelay);
    type.Field("lifetime", &ParticleSystem::lifetime);
    type.Field("speed", &ParticleSystem::speed);
    type.Field("size", &ParticleSystem::size);
    type.Field("startColor", &ParticleSystem::startColor);
    type.Field("gravity", &ParticleSystem::gravity);
    type.Field("rateOverTime", &ParticleSystem::rateOverTime);
    type.Field("bursts", &ParticleSystem::bursts);
    type.Field("shape", &ParticleSystem::shape);
    type.Field("radius", &ParticleSystem::radius);
    type.Field("angle", &ParticleSystem::angle);
    type.Field("shapeScale", &ParticleSystem::shapeScale);
    type.Field("colorOverLifetime", &ParticleSystem::colorOverLifetime);
    type.Field("sizeOverLifetime", &ParticleSystem::sizeOverLifetime);
    type.Field("maxParticles", &ParticleSystem::maxParticles);
    type.Field("simulationSpace", &ParticleSystem::simulationSpace);
    type.Field("stopAction", &ParticleSystem::stopAction);
    type.Field("sprite", &ParticleSystem::sprite);
    type.Field("Stopped", &ParticleSystem::Stopped);
    type.Method("Play", &ParticleSystem::Play);
    type.Method("Stop", &ParticleSystem::Stop);
    type.Method("Clear", &ParticleSystem::Clear);
}

namespace {
struct SystemCount {
    std::uint64_t made = 0;
};

/// Each system draws from its own sequence: the engine's seed and how many systems came before it in this run.
RandomSource NextSource() {
    static EngineLocal<SystemCount> count;
    constexpr std::uint64_t Spread = 0x9E3779B97F4A7C15ull;
    // The count is raised before it is multiplied: with seed 5 the first system gets 5 + Spread
    // and the second 5 + 2 * Spread, wrapping around at 64 bits. The same seed and order of
    // creation therefore repeat the same sequences.
    return RandomSource(Engine::Settings().seed + ++count->made * Spread);
}

// Prewarming and long stalls are simulated in steps no longer than this, so that fast particles still fall in arcs.
constexpr float LongestStep = 1.0f / 30;
} // namespace

void ParticleSystem::Awake() {
    // Play may have come first and made the source already; replacing it would start another
    // sequence.
    if (!random_)
        random_.emplace(NextSource());
}

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    stepping_ = Engine::At(Phase::Particles).Subscribe(this, &ParticleSystem::Step);
    // Each activation plays again, so that a system that disabled its object at its end can be reused.
    if (playOnAwake && !playing_)
        Play();
}

void ParticleSystem::OnDisable() {
    // Without the subscription the particles stand still while the system is disabled. `playing_`
    // stays set, so enabling it again carries on where it was instead of calling Play.
    Engine::At(Phase::Particles).Unsubscribe(stepping_);
    Renderer::OnDisable();
}

void ParticleSystem::Play() {
    if (!random_)
        random_.emplace(NextSource());
    if (playing_ && emitting_)
        return;
    // A system that has stopped emitting starts a new cycle, even while its last particles still live.
    const bool fresh = !playing_;
    // Set before prewarming, because Advance reads this state to decide what to emit.
    playing_ = emitting_ = true;
    cycleTime_ = 0;
    emissionDebt_ = 0;
    delayLeft_ = startDelay;
    // Only a system without a running cycle prewarms; otherwise its remaining particles would jump
    // ahead by a whole cycle. The start delay counts within that time: a duration of 5 and a delay
    // of 2 leave 3 seconds of emission.
    if (fresh && prewarm && looping)
        Simulate(duration);
}

void ParticleSystem::Stop(bool clear) {
    emitting_ = false;
    if (clear)
        particles_.clear();
    // With no particle left, the system finishes within this call; otherwise Step goes on until
    // the last one has died.
    FinishIfDone();
}

void ParticleSystem::Clear() {
    particles_.clear();
    // An emitting system plays on, since FinishIfDone ends only one that has stopped emitting.
    FinishIfDone();
}

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count; ++i)
        Spawn();
}

void ParticleSystem::Simulate(float seconds) {
    while (seconds > 0) {
        // A frame of 0.05 seconds becomes a step of 1/30 and one of 1/60.
        const float step = std::min(seconds, LongestStep);
        Advance(step);
        seconds -= step;
    }
}

void ParticleSystem::Step() {
    if (playing_)
        Simulate(Time::Delta());
}

void ParticleSystem::Advance(float seconds) {
    for (Particle& particle : particles_) {
        // Exact for a constant pull, so that the step length does not change the arc.
        particle.position += particle.velocity * seconds + gravity * (seconds * seconds / 2);
        particle.velocity += gravity * seconds;
        particle.age += seconds;
    }
    // Removed before emission, which makes room under `maxParticles`, and before drawing, so that
    // age / lifetime stays below 1 there.
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    // Only what is left of the step after the delay emits: with 0.01 seconds to wait, a step of
    // 0.03 emits for 0.02.
    if (emitting_ && delayLeft_ > 0) {
        const float waited = std::min(seconds, delayLeft_);
        delayLeft_ -= waited;
        seconds -= waited;
    }
    if (emitting_ && seconds > 0) {
        const float from = cycleTime_;
        cycleTime_ += seconds;
        EmitDue(from, cycleTime_);
        // A cycle that does not loop ends emission here, but the system keeps playing until its
        // last particle has died.
        if (cycleTime_ >= duration) {
            if (looping)
                cycleTime_ -= duration;
            else
                emitting_ = false;
        }
    }
    FinishIfDone();
}

void ParticleSystem::EmitDue(float from, float to) {
    // The fraction of a particle is carried over, or low rates would never emit. At 10 a second, a
    // step of 0.03 adds 0.3, so the fourth such step reaches 1.2, emits one and keeps 0.2. Time
    // beyond the cycle's end is not counted.
    emissionDebt_ += rateOverTime * (std::min(to, duration) - from);
    const int due = static_cast<int>(emissionDebt_);
    emissionDebt_ -= float(due);
    Emit(due);
    // The start of the span belongs to it and the end does not, so within a cycle a burst on the
    // border of two steps goes off in the later one only.
    for (const ParticleBurst& burst : bursts)
        if (burst.time >= from && burst.time < to)
            Emit(burst.count);
}

void ParticleSystem::Spawn() {
    // A particle over the limit is dropped, not postponed: EmitDue has already taken it off the
    // debt.
    if (ParticleCount() >= maxParticles)
        return;
    // Needs a source, which Awake or Play makes.
    RandomSource& random = *random_;
    Particle particle;
    const float up = GetObject().Rotation() + 90;
    Vec2 direction = DirectionAt(up);
    Vec2 offset;
    if (shape == EmitShape::Circle) {
        offset = random.InsideUnitCircle() * radius;
        // The exact middle, as with a radius of 0, has no outward direction, so a random one is
        // taken.
        direction = offset == Vec2() ? DirectionAt(random.Range(0.0f, 360.0f)) : Normalized(offset);
    } else if (shape == EmitShape::Cone) {
        // The angle is the cone's full width: 25 allows 12.5 degrees to either side.
        direction = DirectionAt(up + random.Range(-angle / 2, angle / 2));
        offset = random.InsideUnitCircle() * radius;
    }
    // Scaled after the direction was chosen, so the stretch moves where a particle starts but not
    // which way it flies.
    offset *= shapeScale;
    particle.position = (simulationSpace == SimulationSpace::World ? Position2D() : Vec2()) + offset;
    particle.velocity = direction * random.Range(speed.x, speed.y);
    // The lower bound keeps age / lifetime from dividing by zero.
    particle.lifetime = std::max(random.Range(lifetime.x, lifetime.y), 0.0001f);
    particle.size = random.Range(size.x, size.y);
    particles_.push_back(particle);
}

void ParticleSystem::FinishIfDone() {
    if (!playing_ || emitting_ || !particles_.empty())
        return;
    // Cleared before the listeners run, so that one of them may call Play for a fresh cycle, and
    // so that one end raises Stopped once.
    playing_ = false;
    InvokeGuarded(Stopped);
    if (stopAction == StopAction::Disable)
        GetObject().SetActive(false);
    else if (stopAction == StopAction::Destroy)
        GetObject().Destroy();
}

Affine ParticleSystem::ToWorld() const {
    return simulationSpace == SimulationSpace::Local ? GetObject().LocalToWorld() : Affine{};
}

float ParticleSystem::HalfSide(const Particle& particle, float life) const {
    const float scale = sizeOverLifetime ? sizeOverLifetime->Evaluate(life) : 1.0f;
    return particle.size * scale / 2;
}

Rect ParticleSystem::Bounds() const {
    if (particles_.empty())
        return NothingDrawn();
    const Affine local = ToWorld();
    Rect bounds;
    for (std::size_t i = 0; i < particles_.size(); ++i) {
        const Particle& particle = particles_[i];
        const float half = HalfSide(particle, particle.age / particle.lifetime);
        const Vec2 center = local.Point(particle.position);
        // The corners as BuildMesh makes them, from the bottom left.
        const Vec2 low = center + Vec2(-1, -1) * half;
        const Vec2 high = center + Vec2(1, 1) * half;
        if (i == 0)
            bounds = {low, low};
        // Both corners count for each bound, because a negative size or curve value swaps them.
        bounds.min = glm::min(glm::min(bounds.min, low), high);
        bounds.max = glm::max(glm::max(bounds.max, low), high);
    }
    return bounds;
}

void ParticleSystem::BuildMesh(Mesh& mesh) const {
    mesh.texture = sprite ? sprite->texture : nullptr;
    const Rect pixels = sprite ? sprite->PixelRect() : Rect{};
    const Affine local = ToWorld();
    for (const Particle& particle : particles_) {
        const float life = particle.age / particle.lifetime;
        const float half = HalfSide(particle, life);
        // Only the middle goes through the object's transform; the square around it stays upright
        // and keeps its size.
        const Vec2 center = local.Point(particle.position);
        const Color color = startColor * colorOverLifetime.Evaluate(life);
        const auto corner = [&](Vec2 side, Vec2 uv) {
            Vertex vertex;
            vertex.position = center + side * half;
            vertex.uv = uv;
            vertex.color = color;
            return vertex;
        };
        // Positions grow upwards but texture pixels are counted from the top, so the bottom
        // corners take max.y.
        mesh.AddQuad(corner({-1, -1}, {pixels.min.x, pixels.max.y}), corner({1, -1}, pixels.max),
                     corner({1, 1}, {pixels.max.x, pixels.min.y}), corner({-1, 1}, pixels.min));
    }
}

} // namespace Velmora

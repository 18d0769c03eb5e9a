/*
 * Runs particle systems over simulated time and checks how many particles live, where they are and
 * when a system counts as playing. MakeSystem builds a system from JSON fields, Advance lets game
 * time pass, and BuildMesh gives the squares to measure. Lifetimes and speeds are mostly ranges
 * with equal ends, which takes chance out of the counts. Playing and emitting are separate states:
 * a stopped system no longer emits but plays on until its last particle has died.
 */
#include "Engine/Rendering/ParticleSystem.h"
#include "Support/GameTest.h"

namespace Velmora {
namespace {

using ParticleSystemTest = GameTest;

// `fields` becomes the component's value as it stands, so it must be a whole JSON object with its
// own braces.
Ref<ParticleSystem> MakeSystem(GameTest& test, const std::string& fields) {
    return test.Spawn<ParticleSystem>(R"({ "name": "Sparks", "components": { "ParticleSystem": )" + fields + "} }");
}

TEST_F(ParticleSystemTest, EmitsAtItsRateAndInBurstsAndParticlesDieAtTheEndOfTheirLife) {
    LoadScene();
    Ref<ParticleSystem> system =
        MakeSystem(*this, R"({ "rateOverTime": 10, "lifetime": [0.5, 0.5], "bursts": [{ "time": 0.3, "count": 7 }],
                               "looping": false, "duration": 1 })");
    // At a rate of 10, particles appear at 0.1 and 0.2 s. By 0.35 s there is a third and the burst
    // of 7. By 0.95 s those born before 0.45 s are gone, which leaves the ones from 0.5, 0.6, 0.7,
    // 0.8 and 0.9 s.
    Advance(0.25);
    EXPECT_EQ(system->ParticleCount(), 2);
    Advance(0.1);
    EXPECT_EQ(system->ParticleCount(), 3 + 7);
    Advance(0.6);
    EXPECT_EQ(system->ParticleCount(), 5) << "those older than half a second, the burst among them, have died";
}

TEST_F(ParticleSystemTest, GravityBendsTheFlightAndSizeAndColourFollowTheLife) {
    LoadScene();
    Ref<ParticleSystem> system = MakeSystem(
        *this, R"({ "rateOverTime": 0, "playOnAwake": false, "shape": "Point", "speed": [4, 4], "gravity": [0, -8],
                    "lifetime": [2, 2], "size": [1, 1], "sizeOverLifetime": [[0, 1], [1, 0]],
                    "colorOverLifetime": [[0, "#FFFFFF"], [1, "#000000"]] })");
    system->Play();
    // With no rate and no bursts this is the one particle, so the mesh has a single square. After
    // 1 s its height is 4*1 - 8*1*1/2 = 0.
    system->Emit(1);
    system->Simulate(1);
    Mesh mesh;
    system->BuildMesh(mesh);
    ASSERT_EQ(mesh.vertices.size(), 4u);
    const Rect bounds = mesh.Bounds();
    EXPECT_NEAR(bounds.Center().y, 0, 0.1f) << "thrown up at 4, pulled down at 8: back at the start after 1 s";
    EXPECT_NEAR(bounds.Width(), 0.5f, 0.01f) << "half way through its life, half its size";
    EXPECT_NEAR(mesh.vertices[0].color.r, 0.5f, 0.01f);
}

TEST_F(ParticleSystemTest, ItsBoundsAreThoseOfTheSquaresItDrawsInEitherSpace) {
    LoadScene();
    for (const char* space : {"World", "Local"}) {
        // The size falls from 1 to -0.5 and passes zero at two thirds of the life, so the bounds
        // must also hold for squares of negative size.
        Ref<ParticleSystem> system = MakeSystem(
            *this, fmt::format(R"({{ "rateOverTime": 30, "shape": "Circle", "radius": 2, "lifetime": [0.5, 1.5],
                                     "size": [0.1, 0.8], "sizeOverLifetime": [[0, 1], [1, -0.5]],
                                     "simulationSpace": "{}" }})",
                               space));
        system->GetObject().SetPosition(Vec2(3, -1));
        // An uneven scale and a moved object make a mix-up between the two spaces visible.
        system->GetObject().SetLocalScale(Vec3(2, 1, 1));
        // The maximum lies below the minimum, which marks the rectangle as empty.
        EXPECT_EQ(system->Bounds(), (Rect{{0, 0}, {-1, -1}})) << space << ": none yet, which overlaps nothing";
        for (int step = 0; step < 6; ++step) {
            Advance(0.2);
            ASSERT_GT(system->ParticleCount(), 0);
            Mesh mesh;
            system->BuildMesh(mesh);
            EXPECT_EQ(system->Bounds(), mesh.Bounds()) << space << ", step " << step;
        }
        system->GetObject().Destroy();
    }
}

TEST_F(ParticleSystemTest, StoppingLetsTheLastParticlesLiveThenRaisesStoppedAndRunsTheStopAction) {
    LoadScene();
    Ref<ParticleSystem> system =
        MakeSystem(*this, R"({ "rateOverTime": 20, "lifetime": [0.5, 0.5], "stopAction": "Destroy" })");
    int stopped = 0;
    system->Stopped.Subscribe(owner, [&] { ++stopped; });
    Advance(0.5);
    system->Stop();
    EXPECT_FALSE(system->IsEmitting());
    EXPECT_TRUE(system->IsPlaying());
    EXPECT_GT(system->ParticleCount(), 0);
    // The youngest particle was born by 0.5 s and lives 0.5 s, so at 1.1 s none is left.
    Advance(0.6);
    EXPECT_EQ(stopped, 1);
    EXPECT_FALSE(system) << "destroyed with its object";
}

TEST_F(ParticleSystemTest, AStartDelayHoldsBackTheFirstCycleAndTheShapeScaleStretchesWhereParticlesStart) {
    LoadScene();
    Ref<ParticleSystem> system = MakeSystem(
        *this, R"({ "rateOverTime": 0, "bursts": [{ "time": 0, "count": 20 }], "looping": false, "startDelay": 0.5,
                    "shape": "Circle", "radius": 1, "shapeScale": [3, 0], "speed": [0, 0], "lifetime": [5, 5] })");
    // 0.45 s falls just short of the delay of 0.5 s, and the next step ends just past it, at 0.55
    // s.
    Advance(0.45);
    EXPECT_EQ(system->ParticleCount(), 0) << "still waiting";
    Advance(0.1);
    ASSERT_EQ(system->ParticleCount(), 20) << "the burst at the cycle's start comes after the delay";
    Mesh mesh;
    system->BuildMesh(mesh);
    // With no speed the particles stay where they started. The scale stretches the circle to x
    // from -3 to 3 and flattens y to 0.
    const Rect bounds = mesh.Bounds();
    EXPECT_GT(bounds.Width(), 2.5f) << "spread three times wider than the radius";
    EXPECT_NEAR(bounds.Height(), 0.25f, 0.01f) << "and squashed flat: only the particles' own size";
}

TEST_F(ParticleSystemTest, PlayingAgainAfterTheCycleEndedEmitsAgainWhileTheLastParticlesStillLive) {
    LoadScene();
    Ref<ParticleSystem> system = MakeSystem(*this, R"({ "rateOverTime": 0, "bursts": [{ "time": 0, "count": 3 }],
                                                        "looping": false, "duration": 0.1, "lifetime": [1, 1] })");
    // The cycle ended at 0.1 s but the particles live for 1 s, so the first burst is still there
    // when the second comes.
    Advance(0.3);
    ASSERT_EQ(system->ParticleCount(), 3);
    ASSERT_FALSE(system->IsEmitting());
    system->Play();
    Advance(0.05);
    EXPECT_EQ(system->ParticleCount(), 6) << "a second burst beside the first";
}

TEST_F(ParticleSystemTest, ASystemThatDisabledItsObjectPlaysAgainWhenReactivated) {
    LoadScene();
    Ref<ParticleSystem> system = MakeSystem(
        *this,
        R"({ "looping": false, "duration": 0.2, "rateOverTime": 20, "lifetime": [0.1, 0.1], "stopAction": "Disable" })");
    // Emission ends at 0.2 s and the last particle dies about 0.1 s later, so the stop action has
    // run well before 0.5 s.
    Advance(0.5);
    EXPECT_FALSE(system->GetObject().ActiveSelf());
    EXPECT_FALSE(system->IsPlaying());
    system->GetObject().SetActive(true);
    // No call of Play is needed: activating the object starts the system again.
    EXPECT_TRUE(system->IsPlaying());
    Advance(0.1);
    EXPECT_GT(system->ParticleCount(), 0);
}

TEST_F(ParticleSystemTest, PrewarmStartsFullAndTheSameSeedGivesTheSameParticles) {
    const auto run = [&] {
        LoadScene();
        Ref<ParticleSystem> system =
            MakeSystem(*this, R"({ "rateOverTime": 10, "lifetime": [0.5, 2], "speed": [1, 3], "prewarm": true })");
        // At 10 a second and a mean life of 1.25 s about 12 particles are alive in the long run,
        // so more than 5 means a system that is already filled.
        EXPECT_GT(system->ParticleCount(), 5) << "before any frame has run";
        Advance(0.5);
        Mesh mesh;
        system->BuildMesh(mesh);
        return mesh.Bounds();
    };
    const Rect first = run();
    // The second run starts from a new engine, so nothing carried over from the first can shift
    // its random numbers. The bounds are compared exactly, without a tolerance.
    Restart();
    EXPECT_EQ(run(), first);
}

} // namespace
} // namespace Velmora

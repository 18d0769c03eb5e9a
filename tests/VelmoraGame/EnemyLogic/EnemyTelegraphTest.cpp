/*
 * Checks how an enemy announces an attack: a coloured tell during the preparation, a critical
 * window late in it, and the particles of a disarm. SpawnTelling puts two particle systems on the
 * impacts object and hands them to the body's tell parameters, so the tests can read what the
 * enemy set on them. A global flag gates both the blink and the window, so a test that wants
 * either raises it first.
 */
#include "Common/Blackboards/BlackboardVariables.h"
#include "Engine/Content/Content.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Scenes.h"
#include "Engine/Rendering/ParticleSystem.h"
#include "VelmoraGame/EnemyLogic/EnemyCoreTest.h"

namespace Velmora::Game {
namespace {

// Looks through the scene's roots only, so objects parented to something else are not counted, and
// several of the same name are all returned.
std::vector<Ref<SceneObject>> TopLevel(std::string_view name) {
    std::vector<Ref<SceneObject>> found;
    for (const Ref<SceneObject>& root : Scenes::Roots())
        if (root->Name() == name)
            found.push_back(root);
    return found;
}

/// An enemy whose telegraph and critical-window effects sit on its impacts object, with the global critical switch.
class EnemyTelegraphTest : public EnemyCoreTest {
protected:
    void SpawnTelling(std::string stance = "") {
        SpawnEnemy({.stances = {std::move(stance)},
                    .body = R"("kiCounterEnabledFlag": "blackboard/ki-counter-enabled", "tellParameters": {
                        "heavy": "#FF0000", "regular": "#FFFFFF", "blinkColor": "#FFFF00", "blinkTime": 0.1})"});
        SceneObject& effects = *Body().impacts;
        tell = effects.AddComponent<ParticleSystem>();
        critical = effects.AddComponent<ParticleSystem>();
        // Both systems are kept quiet here, so when a test finds one playing, the enemy's own call
        // started it. With a rate of zero, the burst is the only source of particles.
        for (ParticleSystem* system : {tell.Get(), critical.Get()}) {
            system->playOnAwake = system->looping = false;
            system->rateOverTime = 0;
            system->bursts = {{0, 1}};
            system->Stop(true);
        }
        // The systems are created after the spawn, so the body's JSON cannot name them and they
        // are assigned by hand.
        Body().tellParameters.ps = tell;
        Body().tellParameters.critPS = critical;
    }
    // Loads the flag by the same path that the body's JSON names, so raising or lowering it here
    // reaches the enemy.
    static const Common::FlagVariable& CriticalSwitch() {
        return *Content::Load<Common::FlagVariable>("blackboard/ki-counter-enabled");
    }

    Ref<ParticleSystem> tell;
    Ref<ParticleSystem> critical;
};

TEST_F(EnemyTelegraphTest, TheCriticalWindowOpensLateInThePreparationAndItsEffectWaitsForIt) {
    SpawnTelling();
    CriticalSwitch().Raise();
    // With a preparation of 1 s the window opens at 0.7 s and lasts the remaining 0.3 s. The
    // effect is delayed by the same 0.7 s and lives for 0.3 × 1.25 = 0.375 s.
    Impl().StartCriticalTimer(1);
    EXPECT_FLOAT_EQ(critical->startDelay, 0.7f);
    EXPECT_FLOAT_EQ(critical->lifetime.x, 0.375f) << "the window's 0.3 s and a quarter more";
    EXPECT_TRUE(critical->IsPlaying());
    struct Moment {
        double advance;
        bool near, open;
    };
    // The advances add up: 0.65 s is just before the window, 0.75 s and 0.9 s are inside it, and
    // 1.05 s is past its end.
    for (const Moment& m :
         {Moment{0.65, true, false}, Moment{0.1, false, true}, Moment{0.15, false, true}, Moment{0.15, false, false}}) {
        Advance(m.advance);
        EXPECT_EQ(Impl().IsNearKiCritical(), m.near);
        EXPECT_EQ(Impl().IsVulnerableToKiCritical(), m.open);
    }
    // Half of 2 s puts the opening at 1 s, so 1.05 s after the restart lies just inside.
    Impl().StartCriticalTimer(2, 0.5f);
    Advance(1.05);
    EXPECT_TRUE(Impl().IsVulnerableToKiCritical()) << "an override of 0.5 opens it half way";
    Impl().DisableCritical();
    EXPECT_FALSE(Impl().IsVulnerableToKiCritical());
    EXPECT_FALSE(Impl().IsNearKiCritical());
}

TEST_F(EnemyTelegraphTest, TheTelegraphLivesAsLongAsThePreparationAndBlinksWhereTheWindowOpens) {
    SpawnTelling();
    CriticalSwitch().Raise();
    Impl().ShowTell(0.8f, true, true, 0.5f);
    EXPECT_TRUE(tell->IsPlaying());
    EXPECT_FLOAT_EQ(tell->lifetime.y, 0.8f);
    const Gradient& colours = tell->colorOverLifetime;
    // A stepped gradient jumps between colours instead of blending, which is why the samples can
    // be compared exactly.
    EXPECT_TRUE(colours.stepped);
    struct Sample {
        float time;
        Color color;
    };
    const Color red{1, 0, 0, 1}, yellow{1, 1, 0, 1};
    // The times are fractions of the tell's lifetime. The window is set to open at 0.5, so 0.55
    // hits the blink while 0.3 and 0.7 lie on either side of it.
    for (const Sample& s : {Sample{0.3f, red}, Sample{0.55f, yellow}, Sample{0.7f, red}})
        EXPECT_EQ(colours.Evaluate(s.time), s.color) << s.time;
    Impl().ShowTell(0.8f, false, false);
    EXPECT_EQ(tell->colorOverLifetime.Evaluate(0.55f), Color::White()) << "no critical window: the plain colour";
    CriticalSwitch().Lower();
    // Without an override the opening falls at 0.7, so a sample at 0.75 would show the blink if
    // the flag were still up.
    Impl().ShowTell(0.8f, true, true);
    EXPECT_EQ(tell->colorOverLifetime.Evaluate(0.75f), red) << "the switch is down: no blink";
    Impl().StartCriticalTimer(1);
    EXPECT_FALSE(Impl().IsNearKiCritical()) << "and no window";
    EXPECT_FALSE(critical->IsPlaying());
    Impl().CancelPrepEffects();
    EXPECT_EQ(tell->ParticleCount(), 0);
}

TEST_F(EnemyTelegraphTest, ADisarmSpawnsTheStancesParticlesOnTheEnemyMirroredWithItWhenAsked) {
    // The stance refers to both files by path, so they are added before the enemy that uses it.
    AddFile("test/shard.json", R"({"name": "Shard", "scale": [2, 1, 1]})");
    AddFile("test/burst.json", R"({"name": "Burst"})");
    SpawnTelling(R"("disarmParticle": "test/shard", "perfectDisarmParticle": "test/burst", "disarmParticleCount": 3,
                    "disarmMatchesFlip": true)");
    Impl().LockCustomDirection({-1, 0, 0});
    // Without a given position the particles appear at the enemy. Facing left turns the shard's
    // own x scale of 2 into -2.
    Impl().SpawnDisarmParticles(false, std::nullopt, false);
    const std::vector<Ref<SceneObject>> shards = TopLevel("Shard");
    ASSERT_EQ(shards.size(), 3u);
    for (const Ref<SceneObject>& shard : shards) {
        EXPECT_EQ(Vec2(shard->Position()), Vec2(enemy->Position()));
        EXPECT_FLOAT_EQ(shard->LocalScale().x, -2) << "mirrored: the enemy faces left";
    }
    // The perfect variant takes the other particle, and a given point replaces the enemy's
    // position.
    Impl().SpawnDisarmParticles(true, Vec3(1, 2, 0), false);
    EXPECT_EQ(TopLevel("Burst").size(), 3u);
    EXPECT_EQ(Vec2(Scenes::Find("Burst")->Position()), Vec2(1, 2));
    // Three bursts already stand from the call before, so an unchanged count shows that this one
    // added none.
    Impl().SpawnDisarmParticles(true, std::nullopt, true);
    EXPECT_EQ(TopLevel("Burst").size(), 3u) << "no last stance yet: nothing";
}

} // namespace
} // namespace Velmora::Game

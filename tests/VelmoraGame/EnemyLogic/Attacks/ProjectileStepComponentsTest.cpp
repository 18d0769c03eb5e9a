/*
 * Checks the arithmetic behind projectile throws and telegraphs on plain values, without running
 * an attack step: the fan of directions, the control points of curved shots and the moment an aim
 * locks.
 */
#include "Support/GameTest.h"

#include "VelmoraGame/EnemyLogic/Attacks/Nodes/Hits/StepComponentNodes/Projectiles/ProjectileStepComponentNodes.h"
#include "VelmoraGame/EnemyLogic/Attacks/Nodes/Hits/StepComponents/Projectiles/TelegraphStepComponents.h"

namespace Velmora {

using Game::ThrowCurvedProjectileStepComponent;
using Game::ThrowProjectileStepComponent;

using ProjectileStepComponentsTest = GameTest;

TEST_F(ProjectileStepComponentsTest, AStraightThrowFansItsProjectilesAroundTheAim) {
    struct Case {
        int howMany;
        std::vector<float> angles;
    };
    // The spread of 90 degrees is centred on the aim and divided among the gaps: three shots leave
    // two gaps of 45. A single shot has no gap and flies straight along the aim, and a count of
    // zero or less gives an empty list.
    for (const Case& c : {Case{1, {0}}, Case{2, {-45, 45}}, Case{3, {-45, 0, 45}}, Case{0, {}}, Case{-1, {}}}) {
        SCOPED_TRACE(c.howMany);
        const std::vector<Vec2> directions = ThrowProjectileStepComponent::Directions({0, 1}, c.howMany, 90);
        ASSERT_EQ(directions.size(), c.angles.size());
        for (std::size_t i = 0; i < directions.size(); ++i)
            EXPECT_NEAR(SignedAngle({0, 1}, directions[i]), c.angles[i], 1e-3f) << "counter-clockwise from the right";
    }
}

TEST_F(ProjectileStepComponentsTest, CurvedThrowsComeInMirroredPairsThatOpenWider) {
    ThrowCurvedProjectileStepComponent::Parameters parameters;
    parameters.offset0 = {0.5f, 0};
    const Common::CubicBezierPreset presets[] = {parameters.PresetFor(0), parameters.PresetFor(1),
                                                 parameters.PresetFor(2), parameters.PresetFor(3)};
    // Even indices bend to one side and odd ones to the other, and each pair adds 0.1: shots 0 and
    // 1 get 0.1 and -0.1, shots 2 and 3 get 0.2 and -0.2.
    const float c0y[] = {0.1f, -0.1f, 0.2f, -0.2f};
    const float c1y[] = {0.1f, -0.1f, 0.2f, -0.2f};
    for (std::size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(presets[i].c0.x, 0.1f, 1e-6f);
        EXPECT_NEAR(presets[i].c0.y, c0y[i], 1e-6f);
        EXPECT_NEAR(presets[i].c1.x, 0.9f, 1e-6f);
        EXPECT_NEAR(presets[i].c1.y, c1y[i], 1e-6f);
        EXPECT_EQ(presets[i].c0Offset, Vec2(0.5f, 0)) << "offsets are not mirrored";
    }
}

TEST_F(ProjectileStepComponentsTest, ATelegraphLocksItsAimOnceAfterTheLockMomentAndOnlyOnceAimed) {
    Game::TelegraphAimLock lock;
    lock.lockTime = 0.5f;
    EXPECT_FALSE(lock.TryLock(0.4f, true)) << "too early";
    EXPECT_FALSE(lock.TryLock(0.5f, true)) << "the moment must be past";
    EXPECT_FALSE(lock.TryLock(0.6f, false)) << "not aimed yet";
    EXPECT_TRUE(lock.TryLock(0.7f, true));
    EXPECT_FALSE(lock.TryLock(0.8f, true)) << "at most once";
    EXPECT_TRUE(lock.gotAim);

    // No finite time is past infinity, so such a lock never closes.
    const Game::TelegraphAimLock none = Game::TelegraphAimLock::For(nullptr, 0.2f, 2);
    EXPECT_EQ(none.lockTime, Infinity) << "without a prep step it follows until it goes";
}

} // namespace Velmora

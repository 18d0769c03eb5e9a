/*
 * Runs the aiming lines and arcs that announce a shot, and checks their shape as the aim goes on.
 * Parameters passed to Run fix the count, spread and aim time; the lines or curves then grow with
 * the elapsed share of that time and hold once it is over. Straight lines are laid out locally to
 * the indicator, while curves end at a target that may move after the run has begun.
 */
#include "Support/GameTest.h"

#include "Common/Utils/Bezier/BezierCurveTrajectoryDisplay.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Rendering/LineRenderer.h"
#include "VelmoraGame/EnemyLogic/Projectiles/CurvedProjectileIndicator.h"
#include "VelmoraGame/EnemyLogic/Projectiles/ProjectileIndicator.h"

namespace Velmora {

using Game::ColorPreset;
using Game::CurvedProjectileIndicator;
using Game::ProjectileIndicator;

class ProjectileIndicatorTest : public GameTest {
protected:
    ProjectileIndicatorTest() {
        AddFile("templates/test-aim-line.json", R"({"name": "Line", "components": {"LineRenderer": {"width": 0.5}}})");
        AddFile("templates/test-aim-arc.json", R"({"name": "Arc", "components": {"LineRenderer": {},
            "BezierCurveTrajectoryDisplay": {"trajectoryOvershoot": 0}}})");
    }

    Ref<ProjectileIndicator> Straight() {
        return Spawn<ProjectileIndicator>(R"({"name": "Aim", "position": [2, 1], "components": {
            "ProjectileIndicator": {"lrTemplate": "templates/test-aim-line",
                "colorPresets": {"Red": "#FF0000", "White": "#FFFFFF"}}}})");
    }

    // An aim time of Infinity stands for a shot that is not locked yet, and 0 for one that is
    // locked at once.
    static ProjectileIndicator::Parameters Fan(int howMany, float prepTime) {
        ProjectileIndicator::Parameters parameters;
        parameters.arc = 90;
        parameters.howMany = howMany;
        parameters.range = 4;
        parameters.prepTime = prepTime;
        parameters.lineWidth = 0.5f;
        parameters.preset = ColorPreset::White;
        return parameters;
    }
};

TEST_F(ProjectileIndicatorTest, LinesFanAroundTheRightAxisAndGrowWithTheAim) {
    struct Case {
        int howMany;
        std::vector<float> angles;
    };
    // Three lines over 90 degrees are 90 / 2 = 45 apart, with the outer two on the edges of the
    // arc. A single line has no gaps to divide by and lies on the axis, and a count of zero gives
    // no lines.
    for (const Case& c : {Case{1, {0}}, Case{3, {-45, 0, 45}}, Case{0, {}}}) {
        SCOPED_TRACE(c.howMany);
        const Ref<ProjectileIndicator> indicator = Straight();
        indicator->Run(Fan(c.howMany, 1));
        ASSERT_EQ(indicator->Lines().size(), c.angles.size());
        for (std::size_t i = 0; i < c.angles.size(); ++i)
            EXPECT_NEAR(SignedAngle({1, 0}, indicator->Pattern()[i]), c.angles[i], 1e-3f);
        indicator->GetObject().Destroy();
    }

    const Ref<ProjectileIndicator> indicator = Straight();
    indicator->Run(Fan(3, 1));
    // Index 1 of the three is the line at 0 degrees, so its growth shows in x alone.
    const Ref<LineRenderer> middle = indicator->Lines()[1];
    EXPECT_FALSE(middle->useWorldSpace);
    EXPECT_EQ(middle->GetObject().Parent().Get(), &indicator->GetObject()) << "the lines are the indicator's";
    EXPECT_FLOAT_EQ(middle->width.Evaluate(0), 0.25f) << "the template's width times the line width";
    EXPECT_EQ(middle->gradient.Evaluate(0), (Color{1, 1, 1, 0.75f}));
    // The line goes a quarter of the range past the range itself, so the range ends at 4 / 5 = 0.8
    // of its length. From there the alpha falls from 0.5 to 0 over the tail.
    EXPECT_EQ(middle->gradient.Evaluate(0.8f), (Color{1, 1, 1, 0.5f}));
    EXPECT_EQ(middle->gradient.Evaluate(1), (Color{1, 1, 1, 0}));
    // Positions are local to the indicator, so a line with no length yet is at (0, 0) although the
    // indicator stands at (2, 1).
    EXPECT_EQ(Vec2(middle->positions[1]), Vec2(0, 0));
    Advance(0.5);
    EXPECT_NEAR(middle->positions[1].x, 2, 0.05f) << "half the range at half the aim";
    EXPECT_NEAR(middle->positions[2].x, 2.5f, 0.07f) << "and a fading quarter beyond";
    // Makes 1.1 s in all, past the aim time of 1 s, so growth has to stop at the full range.
    Advance(0.6);
    EXPECT_NEAR(middle->positions[1].x, 4, 1e-4f) << "the curve holds its end";
    EXPECT_NEAR(middle->positions[2].x, 5, 1e-4f);
    const Ref<LineRenderer> upper = indicator->Lines()[2];
    // The line at +45 degrees ends its range at about (2.83, 2.83), which shows that the range is
    // measured along the line.
    EXPECT_NEAR(upper->positions[1].x, 4 * std::cos(Pi / 4), 1e-4f);
    EXPECT_NEAR(upper->positions[1].y, 4 * std::sin(Pi / 4), 1e-4f);

    indicator->debugMode = true;
    // Several frames are needed here: a width multiplied again on each recolouring would shrink
    // from 0.25 with every step.
    Step(3);
    EXPECT_FLOAT_EQ(middle->width.Evaluate(0), 0.25f) << "recolouring every frame keeps the width";
    EXPECT_EQ(middle->gradient.Evaluate(0), (Color{1, 1, 1, 0.75f}));

    indicator->SetDirection({0, -1});
    // DeltaAngle compares the angles as turns, so a rotation reported as 270 would match -90 as
    // well.
    EXPECT_NEAR(DeltaAngle(indicator->GetObject().Rotation(), -90), 0, 1e-3f);
    indicator->OnShot();
    Step();
    EXPECT_FALSE(indicator);
    EXPECT_FALSE(middle) << "its lines go with it";
}

TEST_F(ProjectileIndicatorTest, WithoutAnAimLockTheLinesNeverGrow) {
    const Ref<ProjectileIndicator> indicator = Straight();
    indicator->Run(Fan(1, Infinity));
    Advance(3);
    EXPECT_EQ(indicator->Progress(), 0);
    // Even the far end of the fading tail has to stay at the start.
    EXPECT_EQ(Vec2(indicator->Lines()[0]->positions[2]), Vec2(0, 0));
    // Keeps hold of the old line so that its removal can be seen after the second run has replaced
    // it.
    const Ref<LineRenderer> first = indicator->Lines()[0];
    indicator->Run(Fan(1, 0));
    EXPECT_GT(indicator->Progress(), 1) << "a lock at once is over at once";
    EXPECT_EQ(indicator->Lines().size(), 1u) << "a new run replaces the lines";
    Step();
    EXPECT_FALSE(first);
}

TEST_F(ProjectileIndicatorTest, CurvesShowTheArcsOfTheThrowInMirroredPairs) {
    const auto indicator = Spawn<CurvedProjectileIndicator>(R"({"name": "Arcs", "position": [0, 0], "components": {
        "CurvedProjectileIndicator": {"curveTemplate": "templates/test-aim-arc"}}})");
    CurvedProjectileIndicator::Parameters parameters;
    parameters.howMany = 4;
    parameters.prepTime = 1;
    parameters.curve.controlPointScaling0 = {0, 0.2f};
    indicator->SetTarget({6, 0, 0});
    indicator->Run(parameters);
    // Passes the aim time of 1 s, so the curves are at full length.
    Advance(1.2);
    ASSERT_EQ(indicator->Curves().size(), 4u);
    // Neighbours mirror each other: the second of a pair has the first one's height with its sign
    // turned, and the second pair lies further out than the first.
    const float expectedC0y[] = {0.1f, -0.1f, 0.3f, -0.3f};
    for (std::size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const auto& curve = *indicator->Curves()[i];
        EXPECT_NEAR(curve.preset.c0.y, expectedC0y[i], 1e-5f);
        EXPECT_NEAR(curve.distanceT, 1, 1e-5f);
        EXPECT_NEAR(glm::distance(Vec2(curve.Line()->positions.back()), Vec2(6, 0)), 0, 1e-3f) << "drawn whole";
    }
    // No new run follows: one step is enough for the curves already shown to end at the moved
    // target.
    indicator->SetTarget({0, 6, 0});
    Step();
    EXPECT_NEAR(glm::distance(Vec2(indicator->Curves()[0]->Line()->positions.back()), Vec2(0, 6)), 0, 1e-3f);
}

} // namespace Velmora

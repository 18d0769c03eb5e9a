/*
 * Checks how three kinds of dash parameters turn the vector to the target into a direction, a
 * length and a backwards flag, which takes no scene or clock.
 */
#include "VelmoraGame/EnemyLogic/Attacks/Parameters/Dash/DashParameters.h"

#include <gtest/gtest.h>

namespace Velmora::Game {
namespace {

TEST(DashParametersTest, DynamicDashKeepsTheTargetDistanceWithinItsBand) {
    DashParametersDynamic dash;
    dash.targetDistance = 3;
    dash.targetDistanceBorder = 1;
    dash.minDash = 0.25f;
    struct Case {
        float distance;
        float signedDash;
        float length;
    };
    // The band runs from 3 - 1 = 2 to 3 + 1 = 4 and the dash goes to its nearer edge: from 1.5
    // back by 0.5, from 6 forward by 2. Inside the band the length is minDash, backwards below the
    // middle and forwards from 3 on. At 4 the gap is 0, so minDash applies as well.
    for (const Case& c : {Case{1.5f, -0.5f, 0.5f}, Case{2.5f, -0.25f, 0.25f}, Case{3.5f, 0.25f, 0.25f}, Case{6, 2, 2},
                          Case{3, 0.25f, 0.25f}, Case{4, 0.25f, 0.25f}}) {
        const Vec2 toTarget{c.distance, 0};
        SCOPED_TRACE(c.distance);
        EXPECT_FLOAT_EQ(dash.SignedDash(toTarget), c.signedDash);
        EXPECT_FLOAT_EQ(dash.CalculateDistance(toTarget), c.length);
        EXPECT_EQ(dash.IsBackwards(toTarget), c.signedDash < 0);
        EXPECT_GT(glm::dot(dash.CalculateDirection(toTarget), toTarget) * c.signedDash, 0);
    }
}

TEST(DashParametersTest, DynamicDashIsClampedAndNeverAimsBelowZero) {
    DashParametersDynamic dash;
    dash.targetDistance = 1;
    dash.targetDistanceBorder = 3;
    dash.maxDash = 1.5f;
    // The near edge of the band stops at 0, so a target right on top is inside the band.
    EXPECT_FLOAT_EQ(dash.SignedDash({0.5f, 0}), -0.0f);
    // The far edge is 1 + 3 = 4, so the gap of 6 is cut to maxDash.
    EXPECT_FLOAT_EQ(dash.CalculateDistance({10, 0}), 1.5f);
}

TEST(DashParametersTest, CompleteDashTurnsInTheTargetsFrame) {
    DashParametersComplete dash;
    const Vec2 toTarget{2, 0};
    // x runs along the line to the target and y to its left; the result keeps the length of
    // toTarget, here 2.
    dash.targetSpaceDirection = {0, 1};
    EXPECT_EQ(dash.CalculateDirection(toTarget), Vec2(0, 2));
    EXPECT_FALSE(dash.IsBackwards(toTarget));
    dash.targetSpaceDirection = {-1, 0};
    EXPECT_EQ(dash.CalculateDirection(toTarget), Vec2(-2, 0));
    EXPECT_TRUE(dash.IsBackwards(toTarget));
    EXPECT_FLOAT_EQ(dash.CalculateDistance(toTarget), 1.5f);
}

TEST(DashParametersTest, FixedDashGoesBackWhenAskedAndUsesItsCurveOnlyWhenSwitchedOn) {
    DashParameters dash;
    EXPECT_EQ(dash.CalculateDirection({1, 2}), Vec2(1, 2));
    EXPECT_EQ(dash.Curve(), nullptr);
    dash.direction = DashParameters::Direction::Back;
    dash.useCurve = true;
    EXPECT_EQ(dash.CalculateDirection({1, 2}), Vec2(-1, -2));
    EXPECT_TRUE(dash.IsBackwards({1, 2}));
    EXPECT_EQ(dash.Curve(), &dash.curve);
}

} // namespace
} // namespace Velmora::Game

/*
 * Drives a trajectory display through its refresh rules and reads the outcome from the points of
 * its LineRenderer. The fields are changed directly, and a frame must pass before the line can
 * follow them. The same object is used throughout, so each stage starts from the line drawn by the
 * previous one.
 */
#include "Support/GameTest.h"

#include "Common/Utils/Bezier/BezierCurveTrajectoryDisplay.h"
#include "Engine/Rendering/LineRenderer.h"

namespace Velmora {

using Common::BezierCurveTrajectoryDisplay;
using BezierCurveTrajectoryDisplayTest = GameTest;

TEST_F(BezierCurveTrajectoryDisplayTest, TheLineShowsThePartOfTheArcAskedFor) {
    const auto display = Spawn<BezierCurveTrajectoryDisplay>(R"({"name": "Arc", "position": [1, 2],
        "components": {"LineRenderer": {}, "BezierCurveTrajectoryDisplay": {"target": [5, 2, 0],
            "preset": {"c0": [0.25, 0], "c1": [0.75, 0]}, "trajectoryOvershoot": 0}}})");
    const Ref<LineRenderer> line = display->Line();
    EXPECT_EQ(line->width.Evaluate(0), 0.25f);
    Step();
    ASSERT_FALSE(line->positions.empty());
    for (const Vec3& point : line->positions)
        EXPECT_EQ(Vec2(point), Vec2(1, 2)) << "nothing drawn yet: a single point at its own position";

    display->distanceT = 0.5f;
    Step();
    // Half of the 4 units from x = 1 gives 3.
    EXPECT_NEAR(line->positions.back().x, 3, 1e-3f) << "half of a straight arc";
    display->distanceT = 1;
    display->trajectoryOvershoot = 1;
    Step();
    // The target lies at x = 5, and an overshoot of 1 takes the line to 6.
    EXPECT_NEAR(line->positions.back().x, 6, 1e-3f) << "past the end by the overshoot";

    // With alwaysRefresh off, a new distanceT alone has no effect; it is picked up when the target
    // moves.
    display->alwaysRefresh = false;
    display->distanceT = 0;
    Step();
    EXPECT_NEAR(line->positions.back().x, 6, 1e-3f) << "no redraw while the target stands";
    display->target = {1, 6, 0};
    Step();
    for (const Vec3& point : line->positions)
        EXPECT_EQ(Vec2(point), Vec2(1, 2)) << "redrawn once the target moved";
}

} // namespace Velmora

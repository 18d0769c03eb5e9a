/*
 * Pins the edge behaviour of the maths helpers, the seeded random source, and the curves and
 * gradients. The tests are tables or short sequences of plain calls with no engine running, and
 * they share no state. Most of the weight lies on ties, NaN, infinities, empty ranges and empty
 * key lists, where a rewrite would most easily change a result.
 */
#include "Engine/Core/Math.h"
#include "Engine/Core/Curve.h"
#include "Engine/Core/Random.h"

#include <gtest/gtest.h>

namespace Velmora {

TEST(MathTest, RoundingGoesHalfToEvenAndSaturates) {
    // Ties go to the even neighbour, so 1.5 and 2.5 both give 2. 3e9 lies beyond INT_MAX and is
    // held there, because casting such a float to int is undefined in C++; NaN gives 0.
    const std::pair<float, int> cases[] = {
        {0.5f, 0}, {1.5f, 2},   {2.5f, 2},           {-0.5f, 0},           {-1.5f, -2}, {2.4f, 2},
        {2.6f, 3}, {-2.6f, -3}, {Infinity, INT_MAX}, {-Infinity, INT_MIN}, {NAN, 0},    {3e9f, INT_MAX},
    };
    for (const auto& [value, rounded] : cases)
        EXPECT_EQ(RoundToInt(value), rounded) << value;
    EXPECT_EQ(FloorToInt(-0.5f), -1);
    EXPECT_EQ(CeilToInt(0.1f), 1);
    EXPECT_EQ(FloorToInt(NAN), 0);
}

TEST(MathTest, AnglesWrapIntoTheirRanges) {
    // The result lies above -180 and up to 180. From 350 to 10 is 20 and not -340, a half turn
    // counts as +180 from either side, and -720 to 45 is 765, which leaves 45 after two full
    // turns.
    const std::tuple<float, float, float> deltas[] = {
        {0, 90, 90}, {350, 10, 20}, {10, 350, -20}, {0, 180, 180}, {180, 0, 180}, {0, 540, 180}, {-720, 45, 45},
    };
    for (const auto& [from, to, delta] : deltas)
        EXPECT_NEAR(DeltaAngle(from, to), delta, 1e-4f) << from << " to " << to;
    EXPECT_EQ(Repeat(-1, 360), 359);
    EXPECT_EQ(Repeat(720, 360), 0);
    // Compared exactly: a plain float cosine of a quarter turn leaves about -4e-8 instead of 0.
    EXPECT_EQ(DirectionAt(90), Vec2(0, 1));
    EXPECT_EQ(Rotated(Vec2(1, 0), 180), Vec2(-1, 0));
    EXPECT_NEAR(AngleOf(Vec2(0, -1)), -90, 1e-4f);
    EXPECT_NEAR(SignedAngle(Vec2(1, 0), Vec2(0, 1)), 90, 1e-4f);
    // A zero vector has no direction, so the angle is defined as 0.
    EXPECT_EQ(SignedAngle(Vec2(), Vec2(0, 1)), 0);
}

TEST(MathTest, SmoothDampSettlesWithoutOvershootAndKeepsItsSpeedCap) {
    float value = 0, velocity = 0, fastest = 0;
    for (int frame = 0; frame < 600; ++frame) {
        // The velocity is passed by reference and carries the motion from call to call, so it has
        // to outlive the loop body.
        const float next = SmoothDamp(value, 10, velocity, 0.3f, 5, 1.0f / 60);
        fastest = std::max(fastest, (next - value) * 60);
        ASSERT_LE(next, 10);
        value = next;
    }
    EXPECT_NEAR(value, 10, 1e-3f);
    EXPECT_LE(fastest, 5.01f);
    Vec2 velocity2;
    // One step of 10 seconds against a smoothing time of 0.1 must land on the target, not fly past
    // it.
    Vec2 point = SmoothDamp(Vec2(), Vec2(3, 4), velocity2, 0.1f, Infinity, 10);
    EXPECT_NEAR(glm::length(point - Vec2(3, 4)), 0, 1e-3f);
}

TEST(MathTest, VectorsAndMapsBehaveAtTheirEdges) {
    EXPECT_EQ(Normalized(Vec2(1e-7f, 0)), Vec2());
    EXPECT_EQ(Normalized(Vec2(0, 3)), Vec2(0, 1));
    // The length of (3, 4) is 5, so each part is divided by 5.
    EXPECT_EQ(ClampLength(Vec2(3, 4), 1), Vec2(0.6f, 0.8f));
    EXPECT_EQ(MoveTowards(Vec2(0, 0), Vec2(3, 4), 10), Vec2(3, 4));
    EXPECT_EQ(MoveTowards(1.0f, 0.0f, 0.25f), 0.75f);
    const Affine map = Affine::From(Vec2(2, 3), 90, Vec2(-2, 1));
    EXPECT_EQ(map.Inverse().Point(map.Point(Vec2(5, 7))), Vec2(5, 7));
    // A zero scale on one axis cannot be undone, so the inverse is the all-zero map and no
    // division by zero leaks out.
    EXPECT_EQ(Affine::From({}, 0, Vec2(0, 1)).Inverse(), (Affine{Vec2(), Vec2(), Vec2()}));
    // A quarter turn takes (x, y) to (-y, x), so the corner (2, 1) lands on (-1, 2) and the box
    // spans -1 to 0 and 0 to 2.
    EXPECT_EQ(Affine::From({}, 90, Vec2(1, 1)).Bounds({{0, 0}, {2, 1}}), (Rect{{-1, 0}, {0, 2}}));
    EXPECT_TRUE(Approximately(1.0f, 1.0f + 1e-7f));
    EXPECT_FALSE(Approximately(1.0f, 1.001f));
    EXPECT_EQ(Clamp01(NAN), 0);
    // Both ends are equal, which would divide by zero.
    EXPECT_EQ(InverseLerp(2, 2, 5), 0);
}

TEST(MathTest, ColoursReadHexText) {
    EXPECT_EQ(Color::FromHex("#FF0000"), (Color{1, 0, 0, 1}));
    // Hex 80 is 128, so the alpha is 128/255, slightly more than a half.
    EXPECT_EQ(Color::FromHex("#00ff0080")->a, 128.0f / 255);
    EXPECT_FALSE(Color::FromHex("FF0000"));
    EXPECT_FALSE(Color::FromHex("#GG0000"));
}

TEST(RandomTest, TheSameSeedGivesTheSameNumbersAndRangesKeepTheirEnds) {
    RandomSource a(7), b(7), other(8);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(a.NextBits(), b.NextBits());
    EXPECT_NE(a.NextBits(), other.NextBits());
    // Pinned, so that a change of generator (and of every seeded run) is noticed.
    EXPECT_EQ(RandomSource(0).NextBits(), 0xE220A8397B1DCDAFull);

    RandomSource source(1);
    bool sawMin = false;
    for (int i = 0; i < 2000; ++i) {
        // The upper end is left out for whole numbers, so 3, 4 and 5 can come; the float range
        // below may touch its end.
        const int drawn = source.Range(3, 6);
        ASSERT_GE(drawn, 3);
        ASSERT_LT(drawn, 6);
        sawMin = sawMin || drawn == 3;
        const float value = source.Range(-1.0f, 1.0f);
        ASSERT_GE(value, -1);
        ASSERT_LE(value, 1);
        ASSERT_LT(source.NextDouble(), 1);
        ASSERT_LE(glm::length(source.InsideUnitCircle()), 1);
    }
    EXPECT_TRUE(sawMin);
    EXPECT_EQ(source.Range(4, 4), 4);
}

TEST(CurveTest, EvaluatesBetweenKeysAndHoldsOutsideThem) {
    const AnimationCurve line = AnimationCurve::Linear(0, 0, 2, 4);
    EXPECT_FLOAT_EQ(line.Evaluate(1), 2);
    EXPECT_FLOAT_EQ(line.Evaluate(-5), 0);
    EXPECT_FLOAT_EQ(line.Evaluate(9), 4);
    const AnimationCurve ease = AnimationCurve::EaseInOut(0, 0, 1, 1);
    EXPECT_FLOAT_EQ(ease.Evaluate(0.5f), 0.5f);
    EXPECT_LT(ease.Evaluate(0.1f), 0.1f);
    EXPECT_EQ(AnimationCurve().Evaluate(1), 0);
    EXPECT_TRUE(std::isnan(line.Evaluate(NAN)));

    // An infinite tangent makes a step: the first key's value 1 holds right up to time 1, where 5
    // takes over.
    AnimationCurve step{{{0, 1, 0, Infinity}, {1, 5, 0, 0}}};
    EXPECT_EQ(step.Evaluate(0.99f), 1);
    EXPECT_EQ(step.Evaluate(1), 5);
}

TEST(CurveTest, KeysGoInTimeOrderAndSmoothingFollowsItsWeight) {
    AnimationCurve curve{{{0, 0}, {2, 2}}};
    EXPECT_EQ(curve.AddKey({1, 4}), 1);
    // A second key at the same time is refused with -1 and the 4 stays, which the slopes below
    // rely on.
    EXPECT_EQ(curve.AddKey({1, 9}), -1);
    // The slope into the middle key is 4 and the slope out of it is -2. Weight 0 averages them to
    // 1, -1 takes the left one and 1 the right one.
    const std::pair<float, float> slopes[] = {{0, 1}, {-1, 4}, {1, -2}};
    for (const auto& [weight, slope] : slopes) {
        curve.SmoothTangents(1, weight);
        EXPECT_FLOAT_EQ(curve.keys[1].inTangent, slope) << weight;
        EXPECT_FLOAT_EQ(curve.keys[1].outTangent, slope) << weight;
    }
}

TEST(CurveTest, GradientsBlendOrStepToTheNextKey) {
    // The later key is listed first, so the result may not depend on the order given.
    Gradient gradient{{{1, Color::White()}, {0, Color::Black()}}};
    EXPECT_EQ(gradient.Evaluate(0.5f), (Color{0.5f, 0.5f, 0.5f, 1}));
    EXPECT_EQ(gradient.Evaluate(-1), Color::Black());
    EXPECT_EQ(gradient.Evaluate(2), Color::White());
    gradient.stepped = true;
    // A stepped gradient takes the colour of the next key, so just after 0 it is already white.
    EXPECT_EQ(gradient.Evaluate(0.01f), Color::White());
    EXPECT_EQ(gradient.Evaluate(0), Color::Black());
    EXPECT_EQ(Gradient().Evaluate(0.3f), Color::White());
}

} // namespace Velmora

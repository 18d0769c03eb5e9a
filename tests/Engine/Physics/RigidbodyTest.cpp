/*
 * Checks how a rigid body takes forces, velocities, moves and bad values, and how it shares its
 * place with the scene object that carries it. Most tests spawn one body through a common helper,
 * change it, run physics for a known time and compare the result with simple arithmetic. Running a
 * single fixed step at a time separates what acts at once from what waits for the step. The
 * object's depth lies outside the physics, so the helper starts it at a value other than zero to
 * show that it is kept.
 */
#include "Support/GameTest.h"

#include "Engine/Core/Errors.h"
#include "Engine/Core/Time.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Physics/Rigidbody2D.h"

namespace Velmora {

class RigidbodyTest : public GameTest {
protected:
    // The text goes into the Rigidbody2D entry as it is, so it must be a whole JSON object, braces
    // included. Doubled braces in the pattern are fmt's way of writing a single one.
    Ref<Rigidbody2D> Body(const std::string& fields = "{}") {
        return Spawn<Rigidbody2D>(fmt::format(
            R"({{"name": "Body", "position": [0, 0, 3], "components": {{"Rigidbody2D": {}, "CircleCollider2D": {{}}}}}})",
            fields));
    }
    /// Runs exactly one physics step.
    void OneStep() { Step(1, Time::FixedDelta); }
};

TEST_F(RigidbodyTest, ForcesAddUpUntilTheStepAndDivideByMass) {
    const Ref<Rigidbody2D> body = Body(R"({"mass": 2})");
    OneStep();
    EXPECT_EQ(Physics::Gravity(), Vec2()) << "seen from above";
    EXPECT_EQ(body->Velocity(), Vec2());

    body->AddForce({6, 0});
    body->AddForce({6, 4});
    OneStep();
    // The two forces add up to (12, 4); divided by mass 2 that is an acceleration of (6, 2), held
    // for one step.
    EXPECT_NEAR(body->Velocity().x, 12.0f / 2 * Time::FixedDelta, 1e-5f);
    EXPECT_NEAR(body->Velocity().y, 4.0f / 2 * Time::FixedDelta, 1e-5f);
    OneStep();
    EXPECT_NEAR(body->Velocity().x, 12.0f / 2 * Time::FixedDelta, 1e-5f) << "a force lasts one step";

    // The impulse of 2 on mass 2 adds 1 to the velocity, and it is read back before another step
    // runs.
    body->AddForce({2, 0}, ForceMode2D::Impulse);
    EXPECT_NEAR(body->Velocity().x, 12.0f / 2 * Time::FixedDelta + 1, 1e-5f) << "an impulse acts at once";
}

TEST_F(RigidbodyTest, ASetVelocityLastsAndMovesTheObjectKeepingItsDepth) {
    const Ref<Rigidbody2D> body = Body(R"({"freezeRotation": true})");
    body->SetVelocity({6, 0});
    Advance(0.5);
    EXPECT_EQ(body->Velocity(), Vec2(6, 0));
    EXPECT_NEAR(body->GetObject().Position().x, 3, 1e-3f);
    EXPECT_EQ(body->GetObject().Position().z, 3);
    EXPECT_EQ(body->Rotation(), 0);
}

TEST_F(RigidbodyTest, ABodyLetToSpinTurnsItsObjectPastAWholeTurn) {
    // Without angular drag the speed stays at 360 degrees a second, so 1.5 seconds give 540. The
    // body keeps the full count, while the object reports the angle within one turn: 540 - 360 =
    // 180.
    const Ref<Rigidbody2D> body = Body(R"({"freezeRotation": false, "angularDrag": 0})");
    body->SetAngularVelocity(360);
    Advance(1.5);
    EXPECT_NEAR(body->Rotation(), 540, 0.5f);
    EXPECT_NEAR(body->GetObject().Rotation(), 180, 0.5f);
    EXPECT_NEAR(body->AngularVelocity(), 360, 1e-3f);
}

TEST_F(RigidbodyTest, WritingTheObjectTeleportsTheBodyAndKeepsItsVelocity) {
    const Ref<Rigidbody2D> body = Body();
    body->SetVelocity({1, 0});
    OneStep();
    body->GetObject().SetPosition(Vec3(10, 10, 7));
    // The body reports the new place before any step has run.
    EXPECT_EQ(body->Position(), Vec2(10, 10));
    OneStep();
    EXPECT_NEAR(body->Position().x, 10 + Time::FixedDelta, 1e-5f);
    EXPECT_EQ(body->Velocity(), Vec2(1, 0));
    EXPECT_EQ(body->GetObject().Position().z, 7);
}

TEST_F(RigidbodyTest, ValuesThatAreNotFiniteAreRefusedAndLeaveTheBodyAsItWas) {
    const Ref<Rigidbody2D> body = Body();
    body->SetVelocity({1, 0});
    const float nan = std::numeric_limits<float>::quiet_NaN();
    EXPECT_THROW(body->SetVelocity({nan, 0}), ArgumentError);
    EXPECT_THROW(body->AddForce({Infinity, 0}), ArgumentError);
    EXPECT_THROW(body->MovePosition({0, nan}), ArgumentError);
    // Writing the object's position reports an error instead of throwing, and the expectation has
    // to be set before the write that causes it. The single step then moves the body by its old
    // velocity from the origin.
    ExpectError("the body stays where it was");
    body->GetObject().SetPosition(Vec2(nan, 0));
    OneStep();
    EXPECT_EQ(body->Velocity(), Vec2(1, 0));
    EXPECT_NEAR(body->Position().x, Time::FixedDelta, 1e-5f);
}

TEST_F(RigidbodyTest, ABodyWhoseObjectStartsAtNoFinitePlaceStartsAtTheOriginAndSteps) {
    // A damaged content file can put an object out of a float's range.
    ExpectError("the body starts at the origin");
    const Ref<Rigidbody2D> body = Spawn<Rigidbody2D>(
        R"({"name": "Far", "position": [1e300, 0], "components": {"Rigidbody2D": {}, "CircleCollider2D": {}}})");
    OneStep();
    EXPECT_EQ(body->Velocity(), Vec2(0, 0));
}

TEST_F(RigidbodyTest, KinematicBodiesMoveOnlyByVelocityAndMovePosition) {
    const Ref<Rigidbody2D> body = Body(R"({"bodyType": "Kinematic"})");
    // A kinematic body ignores forces, so the step leaves it at the origin.
    body->AddForce({100, 0});
    OneStep();
    EXPECT_EQ(body->Position(), Vec2());
    // The move is carried out by the next step, which arrives at the target exactly; the step
    // after that must not carry the body further.
    body->MovePosition({0.5f, -0.25f});
    OneStep();
    EXPECT_NEAR(glm::length(body->Position() - Vec2(0.5f, -0.25f)), 0, 1e-5f);
    EXPECT_EQ(body->Velocity(), Vec2()) << "the move's velocity lasts one step";
    OneStep();
    EXPECT_NEAR(glm::length(body->Position() - Vec2(0.5f, -0.25f)), 0, 1e-5f);

    body->SetBodyType(RigidbodyType2D::Dynamic);
    body->AddForce({60, 0});
    OneStep();
    EXPECT_GT(body->Velocity().x, 0);
}

TEST_F(RigidbodyTest, FrozenAxesAndDragHoldTheBody) {
    const Ref<Rigidbody2D> held = Body(R"({"freezePositionY": true})");
    held->SetVelocity({1, 1});
    Advance(0.25);
    EXPECT_NEAR(held->Position().x, 0.25f, 1e-3f);
    EXPECT_EQ(held->Position().y, 0);

    // As a plain exponential rate, a drag of 5 would leave about 0.007 of the velocity after one
    // second, well under the limit.
    const Ref<Rigidbody2D> damped = Body(R"({"drag": 5})");
    damped->SetVelocity({1, 0});
    Advance(1);
    EXPECT_LT(damped->Velocity().x, 0.05f);
}

TEST_F(RigidbodyTest, AnInterpolatedObjectTrailsTheBodyBetweenSteps) {
    const Ref<Rigidbody2D> body = Body(R"({"interpolation": "Interpolate"})");
    OneStep();
    body->SetVelocity({60, 0});
    // At 60 units a second one step covers 1 unit, which puts the body at x 1 and leaves the
    // object to catch up from x 0.
    OneStep();
    EXPECT_NEAR(body->Position().x, 1, 1e-4f);
    // Half a step's time is too short to run physics, so only the object moves, halfway from 0 to
    // 1.
    Step(1, Time::FixedDelta / 2);
    EXPECT_NEAR(body->Position().x, 1, 1e-4f) << "no step in half a step";
    EXPECT_NEAR(body->GetObject().Position2D().x, 0.5f, 1e-3f);
    // The two halves make up a whole step: the body goes on to 2 and the object has just reached
    // 1.
    Step(1, Time::FixedDelta / 2);
    EXPECT_NEAR(body->Position().x, 2, 1e-4f);
    EXPECT_NEAR(body->GetObject().Position2D().x, 1, 1e-3f) << "a step behind, at the start of the new step";
}

TEST_F(RigidbodyTest, ChildCollidersRideTheNearestBodyAndFallBackWhenItGoes) {
    const Ref<SceneObject> root = Spawn(R"({"name": "Root", "components": {"Rigidbody2D": {"bodyType": "Kinematic"}},
        "children": [{"name": "Arm", "position": [1, 0], "components": {"BoxCollider2D": {}}}]})");
    const Ref<Collider2D> arm = root->Find("Arm")->GetComponent<Collider2D>();
    const Ref<Rigidbody2D> body = root->GetComponent<Rigidbody2D>();
    EXPECT_EQ(arm->AttachedRigidbody(), body);
    EXPECT_EQ(body->AttachedColliders().size(), 1u);
    // One step moves the root by 1, which carries the arm from x 1 to x 2 without the arm being
    // written to.
    body->SetVelocity({60, 0});
    OneStep();
    EXPECT_TRUE(arm->OverlapPoint({2, 0}));

    // After the step that follows, the collider has no body but must still be found where its
    // object stands.
    body->DestroyComponent();
    Step();
    EXPECT_FALSE(arm->AttachedRigidbody());
    EXPECT_TRUE(arm->OverlapPoint(root->Find("Arm")->Position2D()));
}

} // namespace Velmora

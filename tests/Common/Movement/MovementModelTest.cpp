/*
 * Checks the character movement model, and the speed read-out, wind, sprite mirroring and pivot
 * code around it, on bodies in a test scene. Most force tests set a velocity, run the model once
 * by hand and divide the velocity change of one physics step by its length to get a force. The
 * frame-rate test instead lets the mover run the model from its own physics update. Presets switch
 * the speed cap and the braking on separately, so an expected number can be traced to one term.
 */
#include "Support/GameTest.h"

#include "Common/Movement/AnimateByRigidbodyMove.h"
#include "Common/Movement/DisplaySpeed.h"
#include "Common/Movement/HierarchyRotationPivot.h"
#include "Common/Movement/MovementUtils.h"
#include "Common/Movement/WindArea.h"
#include "Engine/Content/Type.h"
#include "Engine/Core/Time.h"
#include "Engine/Physics/Rigidbody2D.h"
#include "Engine/Rendering/SpriteRenderer.h"
#include "Engine/Text/Text.h"

namespace Velmora {

using namespace Common;

// A character that runs the model with a fixed input every physics step.
class ModelMover : public MonoBehaviour, public IMovingChar {
public:
    Vec2 input{0};
    Vec2 wind{0};
    Vec2 look{1, 0};
    CharacterMovement movement;
    // Off unless a test asks for it, since a test that calls DoFixedUpdate itself would otherwise
    // have the model applied twice in the same physics step.
    bool driven = false;

    Ref<Rigidbody2D> Rigidbody() const override { return GetComponent<Rigidbody2D>(); }
    Vec2 LookVector() const override { return look; }
    void SetLookVector(Vec2 value) override { look = value; }
    Vec2 GetWindVector() const override { return wind; }

private:
    void FixedUpdate() override {
        if (driven)
            MovementUtils::DoFixedUpdate(movement, *this, input, wind);
    }
};

VELMORA_TYPE(ModelMover, MonoBehaviour) {}

class MovementModelTest : public GameTest {
protected:
    // The collider is a trigger, so movers spawned on the same spot within one test don't push
    // each other and spoil the measured forces.
    Ref<ModelMover> Mover(Vec2 velocity = Vec2(0)) {
        const Ref<ModelMover> mover = Spawn<ModelMover>(
            R"({"name": "Mover", "components": {"ModelMover": {}, "Rigidbody2D": {}, "CircleCollider2D": {"isTrigger": true}}})");
        mover->Rigidbody()->SetVelocity(velocity);
        return mover;
    }
    // Leaves the friction settings at their defaults, which the expected numbers below rely on: a
    // cap of 5, a cap power of 5 and a brake of 4.
    static CharacterMovement Movement(float force, bool cap, bool brake, bool direction = true) {
        CharacterMovement movement;
        movement.moveForce = force;
        movement.useSpeedCapFriction = cap;
        movement.useBraking = brake;
        movement.setDirection = direction;
        return movement;
    }
    // The velocity change of one physics step after one run of the model, as a force on the unit mass.
    Vec2 ForceOf(const Ref<ModelMover>& mover, const CharacterMovement& movement, Vec2 input, Vec2 wind) {
        // Read before the model runs, because the model can stop a body directly; read later, that
        // change would be missing from the result.
        const Vec2 before = mover->Rigidbody()->Velocity();
        MovementUtils::DoFixedUpdate(movement, *mover, input, wind);
        Step(1, Time::FixedDelta);
        return (mover->Rigidbody()->Velocity() - before) / Time::FixedDelta;
    }
};

TEST_F(MovementModelTest, ASpeedReadOutShowsTheBodysSpeedWithTwoDecimals) {
    const Ref<SceneObject> root = Spawn(R"({"name": "Debug", "components": {"RectTransform": {}, "Text": {},
        "DisplaySpeed": {"body": "Ball:Rigidbody2D"}}, "children": [{"name": "Ball", "components": {"Rigidbody2D": {}}}]})");
    Step();
    root->Find("Ball")->GetComponent<Rigidbody2D>()->SetVelocity({3, 4});
    Step();
    EXPECT_EQ(root->GetComponent<Text>()->GetText(), "Vel: 5.00");
}

TEST_F(MovementModelTest, FrictionStopsASlowBodyAtOnceButAPresetWithoutFrictionNeverStops) {
    const Ref<ModelMover> mover = Mover({0.6f, 0.5f});
    MovementUtils::DoFixedUpdate(Movement(5, false, true), *mover, Vec2(0), Vec2(0));
    EXPECT_EQ(mover->Rigidbody()->Velocity(), Vec2(0)) << "the stop reads back before the step";

    const Ref<ModelMover> drifting = Mover({0.6f, 0});
    EXPECT_NEAR(glm::length(ForceOf(drifting, Movement(5, false, false), Vec2(0), Vec2(0))), 0, 1e-3f);
    EXPECT_NEAR(drifting->Rigidbody()->Velocity().x, 0.6f, 1e-4f);

    const Ref<ModelMover> breezy = Mover({0.6f, 0});
    EXPECT_NE(ForceOf(breezy, Movement(0, false, true), Vec2(0), Vec2(0.1f, 0)), Vec2(0)) << "wind keeps it moving";
}

TEST_F(MovementModelTest, BrakingActsOnlyOnAxesWithoutInput) {
    const Ref<ModelMover> mover = Mover({3, 4});
    // The unit direction of (3, 4) is (0.6, 0.8). A brake of 4 against it would be (-2.4, -3.2),
    // but the input along x removes the x part and leaves -3.2 on y.
    const Vec2 force = ForceOf(mover, Movement(0, false, true), Vec2(1, 0), Vec2(0));
    EXPECT_NEAR(force.x, 0, 1e-3f);
    EXPECT_NEAR(force.y, -0.8f * 4, 1e-3f);
    EXPECT_EQ(mover->look, Vec2(1, 0)) << "faces its input";
}

TEST_F(MovementModelTest, WindAlongTheMotionHoldsTheBrakeBackUpToItsOwnSpeed) {
    // Wind 2 along +x pushes with 2; the brake of 4 acts by how far the speed exceeds the wind's, up to 1.2 times.
    struct Case {
        float speed;
        float brakeShare;
    };
    // At 2.2 the speed is 1.1 times the wind's, halfway from 1 to 1.2, so half the brake acts and
    // 2 - 4 x 0.5 = 0. From 2.4 on the full brake gives 2 - 4 = -2. At 2 and below just the wind's
    // push of 2 is left.
    for (const Case c : {Case{2.5f, 1}, Case{2.4f, 1}, Case{2.2f, 0.5f}, Case{2, 0}, Case{1.5f, 0}}) {
        const Ref<ModelMover> mover = Mover({c.speed, 0});
        const Vec2 force = ForceOf(mover, Movement(0, false, true), Vec2(0), Vec2(2, 0));
        EXPECT_NEAR(force.x, 2 - 4 * c.brakeShare, 2e-3f) << c.speed;
    }
    // The brake opposes the motion, so here it points along +x like the wind, and the two add up
    // to 6.
    const Ref<ModelMover> against = Mover({-1.5f, 0});
    EXPECT_NEAR(ForceOf(against, Movement(0, false, true), Vec2(0), Vec2(2, 0)).x, 2 + 4, 2e-3f)
        << "against the wind the brake acts in full";
}

TEST_F(MovementModelTest, TheSoftCapPushesHarderUpToTwiceTheCap) {
    struct Case {
        float speed;
        float push;
    };
    // Cap 5, power 5: no push at the cap, 5 x 1.125 at 1.5 times it, 5 x 1.25 from twice it on.
    for (const Case c : {Case{4.9f, 0}, Case{7.5f, 5.625f}, Case{10, 6.25f}, Case{20, 6.25f}}) {
        // With a move force of 0 the input gives a facing but no push, which leaves the cap's
        // force alone on y. The speed of 20, four times the cap, shows that the push stops
        // growing.
        const Ref<ModelMover> mover = Mover({0, c.speed});
        EXPECT_NEAR(ForceOf(mover, Movement(0, true, false), Vec2(0, 0.5f), Vec2(0)).y, -c.push, 2e-3f) << c.speed;
        EXPECT_NEAR(glm::length(mover->look), 1, 1e-5f) << "a short input still gives a unit facing";
    }
    // The wind of 2 lifts the cap from 5 to 7, so a speed of 6 is below it and the wind's own push
    // of 2 remains.
    const Ref<ModelMover> tailwind = Mover({6, 0});
    EXPECT_NEAR(ForceOf(tailwind, Movement(0, true, false), Vec2(1, 0), Vec2(2, 0)).x, 2, 2e-3f)
        << "a tailwind raises the cap by its share along the motion";
}

TEST_F(MovementModelTest, BlendsLerpValuesAndTakeTheFlagsOfTheFirstAboveOneHalf) {
    CharacterMovement first = Movement(2, true, true, true);
    first.frictionSettings = {2, 4, 6};
    CharacterMovement second = Movement(4, false, false, false);
    second.frictionSettings = {4, 8, 10};

    const CharacterMovement half = MovementUtils::Lerp(first, second, 0.5f);
    EXPECT_FLOAT_EQ(half.moveForce, 3);
    EXPECT_FLOAT_EQ(half.frictionSettings.speedCap, 6);
    EXPECT_FALSE(half.useBraking || half.useSpeedCapFriction || half.setDirection);
    // Flags switch instead of blending, and one half itself still gives the second's, so a factor
    // just past it is needed to see the first's.
    const CharacterMovement past = MovementUtils::Lerp(first, second, 0.51f);
    EXPECT_TRUE(past.useBraking && past.useSpeedCapFriction && past.setDirection);
    EXPECT_FLOAT_EQ(MovementUtils::Lerp(first, second, 3).moveForce, 4) << "clamped";

    auto* p0 = AddAsset<CharMovementPresetAsset>("movement/walk", R"({"type": "CharMovementPresetAsset"})");
    auto* p1 = AddAsset<CharMovementPresetAsset>(
        "movement/run", R"({"type": "CharMovementPresetAsset", "moveForce": 15, "frictionSettings": {"speedCap": 9}})");
    CharacterMovementMixer mixer;
    // The walk preset names no force and so has the default of 5: 5 + 0.25 x (15 - 5) = 7.5.
    mixer.SetMovements(p0, p1, 0.25f);
    EXPECT_FLOAT_EQ(mixer.movement.moveForce, 7.5f);
    mixer.SetMovementLerp(1);
    EXPECT_FLOAT_EQ(mixer.movement.frictionSettings.speedCap, 9);
}

TEST_F(MovementModelTest, AWalkCoversTheSameGroundAtAnyFrameRate) {
    std::vector<float> distances;
    for (const double fps : {30.0, 60.0, 144.0}) {
        const Ref<ModelMover> mover = Mover();
        mover->movement = Movement(20, true, true);
        mover->input = Vec2(1, 0);
        mover->driven = true;
        Advance(1);
        mover->input = Vec2(0);
        Step(static_cast<int>(fps), 1 / fps);
        distances.push_back(mover->GetObject().Position().x);
        mover->GetObject().Destroy();
        Step();
    }
    // How far a body at the default cap of 5 gets in one physics step; the distances may differ by
    // that much between frame rates, but not by more.
    const float stepTravel = 5 * Time::FixedDelta;
    EXPECT_GT(distances[0], 1);
    EXPECT_NEAR(distances[1], distances[0], stepTravel);
    EXPECT_NEAR(distances[2], distances[0], stepTravel);
}

TEST_F(MovementModelTest, WindAddsUpUnlessCancelledAndOwnSpeedLeavesItOut) {
    const Ref<WindAreaChecker> checker = Spawn<WindAreaChecker>(R"({"name": "Feeler", "components": {
        "WindAreaChecker": {"windPower": 0.5}, "Rigidbody2D": {"bodyType": "Kinematic"},
        "CircleCollider2D": {"isTrigger": true}}})");
    const auto area = [&](const char* fields) {
        return Spawn(fmt::format(R"({{"name": "Wind", "components": {{"WindArea": {},
            "BoxCollider2D": {{"isTrigger": true, "size": [4, 4]}}}}}})",
                                 fields));
    };
    area(R"({"direction": [1, 0], "strength": 2})");
    area(R"({"direction": [0, 1]})");
    Step(2);
    // The areas sum to (2, 0) + (0, 1), the second with the default strength of 1, and the
    // checker's wind power of 0.5 halves that.
    EXPECT_EQ(checker->GetWindVector(), Vec2(1, 0.5f));
    const Ref<SceneObject> calm = area(R"({"mode": "WindCancel"})");
    Step(2);
    EXPECT_EQ(checker->GetWindVector(), Vec2(0));
    calm->Destroy();
    Step(2);
    EXPECT_EQ(checker->CalculateBaseWind(), Vec2(2, 1));

    const Ref<ModelMover> mover = Mover({2, -1});
    mover->wind = Vec2(2, 0);
    EXPECT_FLOAT_EQ(MovingCharHelpers::GetSpeed(*mover), 1) << "carried only by the wind along x";
    mover->Rigidbody()->SetVelocity({1, 0});
    // Plain subtraction would give a length of 1 here, but a body that is slower than the wind
    // carrying it counts as having no speed of its own.
    EXPECT_FLOAT_EQ(MovingCharHelpers::GetSpeed(*mover), 0) << "slower than the wind";
    mover->Rigidbody()->SetVelocity({-1, 0});
    EXPECT_FLOAT_EQ(MovingCharHelpers::GetSpeed(*mover), 3) << "against it";
}

TEST_F(MovementModelTest, TheSpriteMirrorsWhenTheLookCrossesTheVertical) {
    const Ref<ModelMover> mover = Spawn<ModelMover>(R"({"name": "Walker", "components": {"ModelMover": {},
        "Rigidbody2D": {}, "SpriteRenderer": {}, "AnimateByRigidbodyMove": {}}})");
    const Ref<SpriteRenderer> sprite = mover->GetComponent<SpriteRenderer>();
    Step();
    EXPECT_FALSE(sprite->flipX);
    // The order matters: x = 0 leaves the mirroring as the entry before it set it, so the sprite
    // is still mirrored after -1.
    for (const auto& [x, flipped] :
         std::vector<std::pair<float, bool>>{{-1, true}, {0, true}, {0.5f, false}, {-0.2f, true}}) {
        mover->look = Vec2(x, 0);
        Step();
        EXPECT_EQ(sprite->flipX, flipped) << x;
    }
}

TEST_F(MovementModelTest, PivotChainsPassOnWhatTheirLimitsDoNotTake) {
    // The hand lies beside the arm in the scene but names the arm as its pivot parent, so rotation
    // passes from torso to arm to hand.
    const Ref<SceneObject> torso = Spawn(R"({"name": "Torso", "components": {"HierarchyRotationPivot": {}},
        "children": [{"name": "Arm", "components": {"HierarchyRotationPivot": {"parent": "..", "upperLimit": 20}}},
                     {"name": "Hand", "components": {"HierarchyRotationPivot": {"parent": "../Arm",
                        "mimicLimits": "..", "axis": [0, 0, -1]}}}]})");
    const Ref<HierarchyRotationPivot> root = torso->GetComponent<HierarchyRotationPivot>();
    const Ref<SceneObject> arm = torso->Find("Arm");
    const Ref<SceneObject> hand = torso->Find("Hand");
    // The torso stops at 90 and passes on 30, the arm takes its limit of 20, and the last 10 reach
    // the hand, whose reversed axis makes them -10.
    root->rotationTarget = 120;
    Step();
    EXPECT_FLOAT_EQ(torso->LocalRotation(), 90);
    EXPECT_FLOAT_EQ(root->RemainingRotation(), 30);
    EXPECT_FLOAT_EQ(arm->LocalRotation(), 20);
    EXPECT_FLOAT_EQ(hand->LocalRotation(), -10) << "the torso's limits, turning the other way";
    EXPECT_FALSE(hand->GetComponent<HierarchyRotationPivot>()->UseManualLimits());

    root->rotationTarget = -60;
    Step();
    EXPECT_FLOAT_EQ(torso->LocalRotation(), -45);
    EXPECT_FLOAT_EQ(arm->LocalRotation(), -15);
}

} // namespace Velmora

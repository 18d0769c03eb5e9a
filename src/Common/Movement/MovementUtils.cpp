/*
 * Turns input and wind into forces on a character's body, once per physics step. A step pushes
 * first, then stops or brakes the body, then applies the soft speed cap, and last turns the
 * character toward its input. The settings come from any ICharacterMovement, and the mixer
 * supplies one blended from two presets. The blend is stored, so a step uses the result of the
 * last refresh.
 */
#include "Common/Movement/MovementUtils.h"

#include "Engine/Content/Type.h"
#include "Engine/Physics/Rigidbody2D.h"

namespace Velmora::Common {

namespace {

// The square of ZeroLength, so that both zero tests draw the line at the same length.
constexpr float ZeroSquaredLength = 1e-10f;
constexpr float ZeroLength = 1e-5f;
constexpr float WindBrakeEndX = 1.2f;
constexpr float WindBrakeEndY = 1.05f;

bool IsZero(Vec2 v) {
    return glm::dot(v, v) < ZeroSquaredLength;
}

Vec2 DirectionOf(Vec2 v) {
    const float length = glm::length(v);
    return length > ZeroLength ? v / length : Vec2(0);
}

// Zero counts as positive.
bool SameSign(float a, float b) {
    return (a >= 0) == (b >= 0);
}

// How much of the brake acts on an axis the wind blows along: none while the body drifts no faster than the wind,
// all from `end` times the wind's speed on.
float WindBrakeFactor(float velocity, float wind, float end) {
    // Without wind, or when moving against it, the brake acts in full. With wind 10 and end 1.2, a
    // velocity of 11 gives (11 - 10) / (12 - 10) = 0.5; with both signs negative the result is the
    // same.
    if (wind == 0 || !SameSign(velocity, wind))
        return 1;
    return InverseLerp(wind, end * wind, velocity);
}

} // namespace

struct MovementUtils::Step {
    const ICharacterMovement& movement;
    Rigidbody2D& body;
    Vec2 input;
    Vec2 wind;

    void Brake() const {
        const FrictionSettings& friction = movement.Friction();
        const Vec2 velocity = body.Velocity();
        const Vec2 direction = DirectionOf(velocity);
        // An axis with input is not braked. The direction comes from the whole velocity, so the
        // axes share one force: at velocity (3, 4) with brakeForce 10 and no input or wind it is
        // (-6, -8).
        Vec2 force(input.x == 0 ? -direction.x * friction.brakeForce : 0,
                   input.y == 0 ? -direction.y * friction.brakeForce : 0);
        force.x *= WindBrakeFactor(velocity.x, wind.x, WindBrakeEndX);
        force.y *= WindBrakeFactor(velocity.y, wind.y, WindBrakeEndY);
        body.AddForce(force);
    }

    void CapSpeed() const {
        const FrictionSettings& friction = movement.Friction();
        const Vec2 velocity = body.Velocity();
        const float speed = glm::length(velocity);
        const Vec2 direction = DirectionOf(velocity);
        // Wind along the motion raises the cap and wind against it lowers it: cap 5 with a tail
        // wind of 2 allows 7.
        if (speed <= friction.speedCap + glm::dot(wind, direction))
            return;
        // The boost is measured against the bare cap, without the wind: at 1.5 times the cap it is
        // 1 + 0.25 * 0.5 = 1.125.
        const float boost = 1 + (frictionBoost - 1) * Clamp01(speed / friction.speedCap - 1);
        body.AddForce(-direction * friction.speedCapFrictionPower * boost);
    }

    void Run(IMovingChar& character) const {
        // The input is not normalized, so an input of length 0.5 pushes half as hard.
        body.AddForce(input * movement.MoveForce());
        body.AddForce(wind / timeToMaxWind);
        if (movement.UseSpeedCapFriction() || movement.UseBraking()) {
            // A slow body with nothing pushing it is set to rest outright, because a brake of
            // constant strength would push it back and forth around zero.
            if (glm::length(body.Velocity()) < FrictionSettings::StoppingThreshold && IsZero(input) && IsZero(wind))
                body.SetVelocity(Vec2(0));
            else if (movement.UseBraking())
                Brake();
            if (movement.UseSpeedCapFriction())
                CapSpeed();
        }
        // Without input the character keeps the look vector it had.
        if (movement.SetDirection() && glm::length(input) != 0)
            character.SetLookVector(DirectionOf(input));
    }
};

void MovementUtils::DoFixedUpdate(const ICharacterMovement& movement, IMovingChar& character, Vec2 input, Vec2 wind) {
    const Ref<Rigidbody2D> body = character.Rigidbody();
    if (!body)
        return;
    Step{movement, *body, input, wind}.Run(character);
}

float MovingCharHelpers::GetSpeed(const IMovingChar& character) {
    const Ref<Rigidbody2D> body = character.Rigidbody();
    if (!body)
        return 0;
    const Vec2 velocity = body->Velocity();
    Vec2 own = velocity - character.GetWindVector();
    // An axis on which the wind is faster than the body has no speed of its own: velocity 3 in
    // wind 5 leaves -2, whose sign differs, so it counts as 0. Velocity 8 leaves 3.
    for (int axis = 0; axis < 2; ++axis)
        if (!SameSign(own[axis], velocity[axis]))
            own[axis] = 0;
    return glm::length(own);
}

FrictionSettings FrictionSettings::Lerp(const FrictionSettings& a, const FrictionSettings& b, float t) {
    return {Velmora::Lerp(a.brakeForce, b.brakeForce, t), Velmora::Lerp(a.speedCap, b.speedCap, t),
            Velmora::Lerp(a.speedCapFrictionPower, b.speedCapFrictionPower, t)};
}

CharacterMovement CharacterMovement::FromLerp(const ICharacterMovement& m0, const ICharacterMovement& m1, float t) {
    const ICharacterMovement& flags = t > 0.5f ? m0 : m1;
    CharacterMovement blend;
    blend.moveForce = Velmora::Lerp(m0.MoveForce(), m1.MoveForce(), t);
    blend.useSpeedCapFriction = flags.UseSpeedCapFriction();
    blend.useBraking = flags.UseBraking();
    blend.setDirection = flags.SetDirection();
    blend.frictionSettings = FrictionSettings::Lerp(m0.Friction(), m1.Friction(), t);
    return blend;
}

void CharacterMovementMixer::SetMovements(const CharMovementPresetAsset* first, const CharMovementPresetAsset* second,
                                          float lerp) {
    p0 = first;
    p1 = second;
    t = lerp;
    RefreshLerp();
}

void CharacterMovementMixer::SetMovementLerp(float lerp) {
    t = lerp;
    RefreshLerp();
}

void CharacterMovementMixer::RefreshLerp() {
    // Until both presets are set, the movement stays as it was. The blend copies the presets'
    // numbers, so a later change to a preset shows only after the next refresh.
    if (p0 && p1)
        movement = CharacterMovement::FromLerp(*p0, *p1, t);
}

void CharacterMovementMixer::DoFixedUpdateMove(IMovingChar& character, Vec2 input, Vec2 wind) const {
    MovementUtils::DoFixedUpdate(movement, character, input, wind);
}

} // namespace Velmora::Common

namespace Velmora {
using Common::CharMovementPresetAsset;
using Common::FrictionSettings;

VELMORA_TYPE(FrictionSettings) {
    type.Field("brakeForce", &FrictionSettings::brakeForce);
    type.Field("speedCap", &FrictionSettings::speedCap);
    type.Field("speedCapFrictionPower", &FrictionSettings::speedCapFrictionPower);
}

VELMORA_TYPE(CharMovementPresetAsset, Asset) {
    type.Field("moveForce", &CharMovementPresetAsset::moveForce);
    type.Field("useSpeedCapFriction", &CharMovementPresetAsset::useSpeedCapFriction);
    type.Field("useBraking", &CharMovementPresetAsset::useBraking);
    type.Field("setDirection", &CharMovementPresetAsset::setDirection);
    type.Field("frictionSettings", &CharMovementPresetAsset::frictionSettings);
}
} // namespace Velmora

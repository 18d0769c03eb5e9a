#pragma once

#include "Common/Movement/CharacterMovement.h"
#include "Common/Movement/IMovingChar.h"

namespace Velmora::Common {

/// The force model: each physics step a movement pushes the character's body along its input, the wind adds its
/// own push, and braking and a soft speed cap keep the speed in bounds. Run it in the physics step only, so that
/// the ground covered does not depend on the frame rate.
class MovementUtils {
public:
    /// The soft cap pushes back up to this many times harder, from twice the cap on.
    static constexpr float frictionBoost = 1.25f;
    /// Seconds the wind takes to bring a unit mass at rest to its speed.
    static constexpr float timeToMaxWind = 1;

    /// One physics step. `input` is the raw direction input, whose length may be below 1.
    static void DoFixedUpdate(const ICharacterMovement& movement, IMovingChar& character, Vec2 input, Vec2 wind);
    static CharacterMovement Lerp(const ICharacterMovement& m0, const ICharacterMovement& m1, float t) {
        return CharacterMovement::FromLerp(m0, m1, t);
    }

private:
    struct Step;
};

class MovingCharHelpers {
public:
    /// The character's speed of its own, less the part of each axis that the wind gives it.
    static float GetSpeed(const IMovingChar& character);
};

} // namespace Velmora::Common

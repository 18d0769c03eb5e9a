#pragma once

#include "Engine/Content/Asset.h"
#include "Engine/Core/Math.h"

namespace Velmora::Common {

/// How hard a character is slowed: braking on axes without input, and a soft cap on its speed.
struct FrictionSettings {
    /// Below this speed, with no input and no wind, the character stops dead.
    static constexpr float StoppingThreshold = 1;

    float brakeForce = 4;
    float speedCap = 5;
    float speedCapFrictionPower = 5;

    static FrictionSettings Lerp(const FrictionSettings& a, const FrictionSettings& b, float t);
};

/// One way of moving under the force model.
class ICharacterMovement {
public:
    virtual ~ICharacterMovement() = default;
    virtual float MoveForce() const = 0;
    virtual bool UseSpeedCapFriction() const = 0;
    virtual bool UseBraking() const = 0;
    virtual bool SetDirection() const = 0;
    virtual const FrictionSettings& Friction() const = 0;
};

/// A movement held as plain values, such as a blend of two presets.
class CharacterMovement final : public ICharacterMovement {
public:
    float moveForce = 0;
    bool useSpeedCapFriction = false;
    bool useBraking = false;
    bool setDirection = false;
    FrictionSettings frictionSettings;

    /// The force and friction values blend with t clamped to [0, 1]; the flags are the first's above one half.
    static CharacterMovement FromLerp(const ICharacterMovement& m0, const ICharacterMovement& m1, float t);

    float MoveForce() const override { return moveForce; }
    bool UseSpeedCapFriction() const override { return useSpeedCapFriction; }
    bool UseBraking() const override { return useBraking; }
    bool SetDirection() const override { return setDirection; }
    const FrictionSettings& Friction() const override { return frictionSettings; }
};

/// An authored movement preset.
class CharMovementPresetAsset final : public Asset, public ICharacterMovement {
public:
    float moveForce = 5;
    bool useSpeedCapFriction = false;
    bool useBraking = false;
    bool setDirection = true;
    FrictionSettings frictionSettings;

    float MoveForce() const override { return moveForce; }
    bool UseSpeedCapFriction() const override { return useSpeedCapFriction; }
    bool UseBraking() const override { return useBraking; }
    bool SetDirection() const override { return setDirection; }
    const FrictionSettings& Friction() const override { return frictionSettings; }
};

class IMovingChar;

/// Blends two presets by a factor that may change every frame.
class CharacterMovementMixer {
public:
    const CharMovementPresetAsset* p0 = nullptr;
    const CharMovementPresetAsset* p1 = nullptr;
    float t = 0;
    CharacterMovement movement;

    void SetMovements(const CharMovementPresetAsset* first, const CharMovementPresetAsset* second, float lerp);
    void SetMovementLerp(float lerp);
    /// Rebuilds the blend; without both presets it keeps the last one.
    void RefreshLerp();
    void DoFixedUpdateMove(IMovingChar& character, Vec2 input, Vec2 wind) const;
};

} // namespace Velmora::Common

#pragma once

#include "Engine/Content/Described.h"

#include <string>

namespace Velmora::Game {

/// How an enemy that an encounter spawned comes into the picture from the edge of the screen.
struct ArriveParameters {
    /// How far towards the screen's edge it starts.
    float distance = 3;
    /// Seconds of the arrival.
    float duration = 1;
};

/// How a defeated enemy runs off and flickers out.
struct FleeParameters {
    /// The defeated state may leave for the flight by its timer.
    bool fleeEnabled = true;
    /// The defeated enemy faces away from the hit direction.
    bool invertReactDirection = true;
    /// Flight speed after a critical defeat.
    float critSpeed = 4;
    float normalSpeed = 6;
    /// Seconds of flight before the flicker starts.
    float flashDelay = 0.2f;
    /// Seconds of the roguelike fade-out.
    float rogueFade = 1;
    /// Length of one flicker step.
    float flashPeriod = 0.15f;
    /// Alpha lost per full flicker cycle.
    float flashDecay = 0.3f;
    float alphaUp = 0.9f;
    float alphaDown = 0.4f;
    /// Wait after the defeat reaction before fleeing, outside roguelike mode.
    float fleeDelay = 0.25f;
    /// Wait before the disarm particles spawn.
    float particleDelay = 0;
    std::string animationPerfect = "disarm-flee-perfect";
    std::string animationRegular = "disarm-flee";
};

} // namespace Velmora::Game

#pragma once

#include <chrono>

/// The running engine's clocks, in seconds since it started. All but Real hold still during a frame.
namespace Velmora::Time {

/// The length of a physics step.
inline constexpr float FixedDelta = 1.0f / 60;

/// Game time, which the time scale stretches. Inside a physics step, Now and Delta are that step's.
float Now();
float Delta();
float Unscaled();
float UnscaledDelta();
/// Includes stalls and time spent in the background.
float Real();
/// Counts from 1.
int Frame();
/// How far game time is past the last physics step, from 0 to 1 of a step.
float StepFraction();
bool InPhysicsStep();

float Scale();
/// Takes effect from the next frame.
void SetScale(float scale);

std::chrono::system_clock::time_point Date();

} // namespace Velmora::Time

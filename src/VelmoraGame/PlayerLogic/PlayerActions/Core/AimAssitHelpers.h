#pragma once

#include "Engine/Core/Math.h"

// Bends an attack's direction towards an enemy in reach of the body's enemy checker.

namespace Velmora::Game {

struct ActionContext;

namespace AimAssitHelpers {

enum class NeutralBehaviour { StayNeutral = 0, UseFacingDirection = 1 };

/// Towards the valid enemy with the highest score, else the selection's direction as it came. Without a direction
/// the search uses the facing direction or stays neutral.
Vec2 CalculateAimAssistedDirection(const ActionContext& context, NeutralBehaviour neutral);
/// Towards the best valid enemy for this input; `input` itself when none is valid.
Vec2 TryToAimFor(const ActionContext& context, Vec2 input);
/// Within reach and within the aim angle of `input`.
bool CheckIfValid(const ActionContext& context, Vec2 enemy, Vec2 input);
/// The distance: the farthest valid enemy wins.
float AimScore(const ActionContext& context, Vec2 enemy);
Vec2 VectorTo(const ActionContext& context, Vec2 enemy);

} // namespace AimAssitHelpers

} // namespace Velmora::Game

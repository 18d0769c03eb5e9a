#pragma once

#include "Engine/Physics/Shape2D.h"

#include <functional>
#include <span>

class b2Fixture;
class b2Shape;
class b2World;
struct b2AABB;

namespace Velmora {

/// Hands each simulation shape that makes up `piece` to `use`, in the piece's frame. A piece too small for the
/// simulation to hold gives none.
void WithSimulationShapes(const ShapePiece& piece, const std::function<void(const b2Shape&)>& use);

/// The running engine's simulation, for the queries.
b2World& Simulation();
/// The triggers' fixtures. The simulation's broad phase holds only solid ones, so the queries look at these apart.
std::span<b2Fixture* const> TriggerFixtures();
/// The box around a fixture's shape where it stands, which for a solid one may reach back to where the last step
/// moved it from.
b2AABB FixtureBox(const b2Fixture& fixture);

} // namespace Velmora

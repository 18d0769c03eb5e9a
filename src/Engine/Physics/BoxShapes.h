#pragma once

#include "Engine/Physics/Shape2D.h"

#include <functional>

class b2Shape;
class b2World;

namespace Velmora {

/// Hands each simulation shape that makes up `piece` to `use`, in the piece's frame. A piece too small for the
/// simulation to hold gives none.
void WithSimulationShapes(const ShapePiece& piece, const std::function<void(const b2Shape&)>& use);

/// The running engine's simulation, for the queries.
b2World& Simulation();

} // namespace Velmora

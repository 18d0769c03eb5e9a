#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Core/Ref.h"

#include <utility>
#include <vector>

namespace Velmora {
class Collider2D;
}

namespace Velmora::Game {

class FloorArea;

/// Point and box queries for floor areas and water.
namespace FloorUtils {

/// The floor area under the point, or none.
Ref<FloorArea> FindFloor(Vec3 position);
/// (has water, is deep) under the point.
std::pair<bool, bool> TryFindWater(Vec3 position);
/// (has water, is deep) in a box of the rectangle's size round its position, moved down by its height with `flip`.
std::pair<bool, bool> TryFindWater(Rect rect, bool flip);
std::pair<bool, bool> HasWater(const std::vector<Ref<Collider2D>>& colliders);

} // namespace FloorUtils
} // namespace Velmora::Game

#pragma once

#include "Engine/Core/Math.h"

#include <array>

namespace Velmora {
class SceneObject;
class Sprite;
} // namespace Velmora

namespace Velmora::Common {

/// How high each vertex of `sprite`, shown at `origin`, sits in the world rectangle `bounds`: 0 at its bottom, 1 at
/// its top; 0 for a rectangle without height.
std::array<float, 4> SpriteVertexHeights(const Sprite& sprite, const SceneObject& origin, const Rect& bounds);

} // namespace Velmora::Common

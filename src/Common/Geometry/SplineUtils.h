#pragma once

#include "Engine/Rendering/SpriteShapeRenderer.h"

#include <optional>
#include <vector>

namespace Velmora::Common::SplineUtils {

/// Makes `spline` a point-by-point copy of `originSpline`: positions and tangents, and sprite numbers when asked.
/// Heights are not copied; each point keeps the height a new point has. `height` is accepted and not applied.
inline void CopySplineDirect(const std::vector<ShapePoint>& originSpline, std::vector<ShapePoint>& spline,
                             std::optional<float> /*height*/ = std::nullopt, bool copySpriteIndices = false) {
    spline.clear();
    for (const ShapePoint& origin : originSpline) {
        ShapePoint& point = spline.emplace_back();
        point.position = origin.position;
        point.leftTangent = origin.leftTangent;
        point.rightTangent = origin.rightTangent;
        if (copySpriteIndices)
            point.spriteIndex = origin.spriteIndex;
    }
}

} // namespace Velmora::Common::SplineUtils

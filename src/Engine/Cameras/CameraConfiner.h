#pragma once

#include "Engine/Core/Component.h"

#include <vector>

namespace Velmora {

/// Keeps the virtual camera on its object inside an area. A rectangle keeps the whole view inside it, centred where
/// the area is smaller than the view; a shape of three or more points keeps the view's centre inside it. Both are in
/// the space of `bounds` when set, else in the world. In content:
///     "CameraConfiner": { "area": [-20, -10, 60, 30] }   or   { "points": [[0, 0], [40, 0], [40, 20]] }
class CameraConfiner : public Component {
public:
    Rect area;
    std::vector<Vec2> points;
    Ref<SceneObject> bounds;

    /// The nearest place to `center` that keeps a view of `viewSize` inside the area.
    Vec2 Confine(Vec2 center, Vec2 viewSize) const;

private:
    VELMORA_DESCRIBED;
};

} // namespace Velmora

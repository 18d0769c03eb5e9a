#pragma once

#include "Engine/Core/Curve.h"
#include "Engine/Rendering/Renderer.h"

namespace Velmora {

/// A line through points, of a width and colour that may change along it: trails, ropes, aiming lines.
class LineRenderer : public Renderer {
public:
    std::vector<Vec3> positions;
    /// Otherwise the points move with the object.
    bool useWorldSpace = true;
    /// Joins the last point back to the first.
    bool loop = false;
    /// In units, from the start (0) to the end (1) of the line.
    AnimationCurve width = AnimationCurve::Constant(1.0f / 16);
    /// Along the line, multiplied with `color`.
    Gradient gradient;
    Color color = Color::White();

    void SetPosition(int index, Vec3 position);
    int PositionCount() const { return static_cast<int>(positions.size()); }
    void BuildMesh(Mesh& mesh) const override;

private:
    VELMORA_DESCRIBED;

    // Kept between frames, so that drawing allocates nothing once they have grown.
    mutable std::vector<Vec2> points_;
    mutable std::vector<float> along_;
};

} // namespace Velmora

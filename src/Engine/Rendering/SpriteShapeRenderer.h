#pragma once

#include "Engine/Rendering/Renderer.h"

namespace Velmora {

class Sprite;
class Texture;

/// One point of a sprite shape's outline, in the object's space.
struct ShapePoint {
    Vec2 position;
    /// Handles of the curve before and after the point, relative to it; both zero make a corner.
    Vec2 leftTangent;
    Vec2 rightTangent;
    /// Scales the edge's width here.
    float height = 1;
    /// Which sprite draws the stretch that starts here, among the edge sprites or those of the stretch's angle range.
    /// A number past the last sprite leaves the stretch without an edge.
    int spriteIndex = 0;
};

/// Sprites for the stretches whose direction lies in [from, to), in degrees counter-clockwise from the x axis: grass
/// on top, cliff faces on the sides. A point's sprite number picks among them.
struct ShapeAngleRange {
    float from = 0;
    float to = 360;
    std::vector<Sprite*> sprites;
};

/// A shape drawn along a curve through points: a filled area (closed shapes only) and an edge of repeated sprites.
/// Ground patches, cliffs, paths and ponds.
class SpriteShapeRenderer : public Renderer {
public:
    std::vector<ShapePoint> points;
    bool closed = true;
    /// Repeats across the filled area at `fillPixelsPerUnit`; none leaves the area unfilled.
    Texture* fillTexture = nullptr;
    float fillPixelsPerUnit = 16;
    Color fillColor = Color::White();
    /// Repeated along the outline, each copy as long as the sprite; none draws no edge.
    std::vector<Sprite*> edgeSprites;
    /// When any is given, a stretch's direction chooses the range whose sprites it draws with (the first that
    /// matches); a stretch that no range takes uses `edgeSprites`.
    std::vector<ShapeAngleRange> angleRanges;
    /// In units; 0 takes the sprite's own height.
    float edgeWidth = 0;
    Color edgeColor = Color::White();
    /// Straight pieces per curved stretch.
    int detail = 8;

    struct OutlinePoint {
        Vec2 position;
        /// The sprite number of the stretch that starts here.
        int sprite = 0;
        /// Blended between the shape's points.
        float height = 1;
    };

    /// The outline in the object's space, curves cut into straight pieces. Valid until the next call.
    const std::vector<OutlinePoint>& Outline() const;
    void BuildMesh(Mesh& mesh) const override;
    /// The most sprites that any angle range has, or the number of edge sprites without ranges.
    int SpriteCount() const;
    /// The fill first, then one mesh for each edge sprite, then one for each sprite of each angle range.
    int PartCount() const override;
    void BuildPart(Mesh& mesh, int part) const override;

private:
    VELMORA_DESCRIBED;

    /// The sprite that draws the stretch between the two, as a part number (see PartCount); -1 for none.
    int PartFor(const OutlinePoint& from, const OutlinePoint& to) const;
    const Sprite* SpriteOfPart(int part) const;
    void BuildFill(Mesh& mesh, const std::vector<OutlinePoint>& outline) const;
    /// The stretches drawn by the sprite of part `part`; -1 for all.
    void BuildEdge(Mesh& mesh, const std::vector<OutlinePoint>& outline, int part) const;

    // Kept between frames, so that drawing allocates nothing once they have grown.
    mutable std::vector<OutlinePoint> outline_;
    mutable std::vector<Vec2> polygon_;
    mutable std::vector<std::uint32_t> triangles_;
};

/// Cuts a simple polygon, given in either winding, into triangles: indices into `polygon`, three at a time.
void Triangulate(const std::vector<Vec2>& polygon, std::vector<std::uint32_t>& triangles);

} // namespace Velmora

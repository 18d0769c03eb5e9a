#pragma once

#include "Engine/Core/Math.h"

#include <array>
#include <optional>
#include <vector>

namespace Velmora {

struct Mesh;
class SceneObject;
class Texture;

/// One textured quad of the UI, in screen pixels with y up.
struct UiQuad {
    /// Null for a plain colour.
    const Texture* texture = nullptr;
    /// Bottom left, bottom right, top right, top left.
    std::array<Vec2, 4> corners;
    /// In pixels of the texture from its top left, in the corners' order.
    std::array<Vec2, 4> uvs;
    Color color;
    /// Parts outside it are not drawn.
    std::optional<Rect> clip;
};

/// The quads of one frame's UI, in drawing order: canvases by sort order, then their trees depth first.
class UiDrawList {
public:
    std::vector<UiQuad> quads;
    /// Set while a graphic draws, from the masks above it.
    std::optional<Rect> clip;

    /// An upright rectangle showing a rectangle of the texture, given in pixels from its top left.
    void AddRect(const Texture* texture, Rect screen, Rect texturePixels, Color color);
    void AddQuad(UiQuad quad);
    void Clear() { quads.clear(); }
    /// One mesh for each run of quads on one texture, in order, reusing the meshes there and emptying the rest.
    void FillMeshes(std::vector<Mesh>& meshes) const;

    /// Everything the enabled canvases show now, in place of what the list held.
    void Collect();
    /// Adds what `object` and the objects below it show, as a canvas draws them. A canvas further down draws on its
    /// own, in its place among the canvases.
    void AddTree(const SceneObject& object, float alpha, bool isRoot = true);
};

} // namespace Velmora

/*
 * Turns the canvases' object trees into an ordered list of textured quads, and that list into
 * meshes. Collect walks each canvas with AddTree, where graphics add their quads under the current
 * alpha and clip rectangle. Clipping happens as quads are added, so the clip member must hold the
 * right rectangle during each Draw call. FillMeshes then groups neighbouring quads by texture
 * without changing their order.
 */
#include "Engine/UI/UiDrawList.h"

#include "Engine/Core/SceneObject.h"
#include "Engine/Rendering/Mesh.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Graphic.h"

namespace Velmora {
namespace {

// Corners run bottom left, bottom right, top right, top left. The strict comparisons also reject
// mirrored and empty quads, so ClipUpright can divide by the size.
bool IsUpright(const UiQuad& quad) {
    const auto& c = quad.corners;
    return c[0].y == c[1].y && c[2].y == c[3].y && c[0].x == c[3].x && c[1].x == c[2].x && c[0].x < c[1].x &&
           c[0].y < c[3].y;
}

/// Cuts an upright quad to the clip rectangle, moving its texture coordinates along; false when nothing is left.
bool ClipUpright(UiQuad& quad, const Rect& clip) {
    const Rect box{quad.corners[0], quad.corners[2]};
    const Rect cut{glm::max(box.min, clip.min), glm::min(box.max, clip.max)};
    if (cut.min.x >= cut.max.x || cut.min.y >= cut.max.y)
        return false;
    const auto uvAt = [&](Vec2 point) {
        // Position within the uncut box from 0 to 1. Cutting a box 100 wide at x 25 gives 0.25, so
        // texture coordinates running from 0 to 40 now start at 10.
        const Vec2 t = (point - box.min) / box.Size();
        const Vec2 bottom = LerpUnclamped(quad.uvs[0], quad.uvs[1], t.x);
        const Vec2 top = LerpUnclamped(quad.uvs[3], quad.uvs[2], t.x);
        return LerpUnclamped(bottom, top, t.y);
    };
    const std::array<Vec2, 4> corners{cut.min, Vec2{cut.max.x, cut.min.y}, cut.max, Vec2{cut.min.x, cut.max.y}};
    for (std::size_t i = 0; i < corners.size(); ++i)
        quad.uvs[i] = uvAt(corners[i]);
    quad.corners = corners;
    return true;
}

} // namespace

void UiDrawList::AddRect(const Texture* texture, Rect screen, Rect pixels, Color color) {
    UiQuad quad;
    quad.texture = texture;
    quad.corners = {screen.min, Vec2{screen.max.x, screen.min.y}, screen.max, Vec2{screen.min.x, screen.max.y}};
    // Pixel rows count downwards while the screen's y goes up, so the bottom corners take the
    // larger pixel y.
    quad.uvs = {Vec2{pixels.min.x, pixels.max.y}, pixels.max, Vec2{pixels.max.x, pixels.min.y}, pixels.min};
    quad.color = color;
    AddQuad(quad);
}

void UiDrawList::AddQuad(UiQuad quad) {
    if (quad.color.a <= 0)
        return;
    if (clip) {
        if (IsUpright(quad)) {
            if (!ClipUpright(quad, *clip))
                return;
        } else {
            // A turned quad cannot be cut by moving its corners along the axes. It is dropped if
            // its bounds miss the clip, otherwise it stays whole and carries the clip rectangle
            // with it.
            Rect bounds{quad.corners[0], quad.corners[0]};
            for (const Vec2& corner : quad.corners)
                bounds = {glm::min(bounds.min, corner), glm::max(bounds.max, corner)};
            if (!bounds.Overlaps(*clip))
                return;
            quad.clip = clip;
        }
    }
    quads.push_back(quad);
}

void UiDrawList::AddTree(const SceneObject& object, float alpha, bool isRoot) {
    if (!object.IsActive())
        return;
    if (!isRoot) {
        bool ownCanvas = false;
        object.ForEachComponent<Canvas>([&](const Canvas& canvas) { ownCanvas = ownCanvas || canvas.IsEnabled(); });
        if (ownCanvas)
            return;
    }
    const std::optional<Rect> outer = clip;
    // Under an inherited alpha of 0.5, a group of 0.5 gives 0.25, or 0.5 if it ignores its
    // parents.
    object.ForEachComponent<CanvasGroup>([&](const CanvasGroup& group) {
        if (group.IsEnabled())
            alpha = group.ignoreParentGroups ? group.alpha : alpha * group.alpha;
    });
    bool masked = false;
    bool showOwn = true;
    object.ForEachComponent<Mask>([&](const Mask& mask) {
        if (mask.IsEnabled()) {
            masked = true;
            showOwn = mask.showMaskGraphic;
        }
    });
    if (showOwn)
        object.ForEachComponent<Graphic>([&](const Graphic& graphic) {
            if (graphic.IsEnabled())
                graphic.Draw(*this, alpha);
        });
    // Applied after the object's own graphics, so a mask cuts only its descendants. Nested masks
    // intersect.
    if (masked) {
        const Rect bounds = MaskRectOf(object);
        clip = clip ? Rect{glm::max(clip->min, bounds.min), glm::min(clip->max, bounds.max)} : bounds;
    }
    for (int i = 0; i < object.ChildCount(); ++i)
        AddTree(object.Child(i), alpha, false);
    // Siblings of a masked object must not inherit its clip.
    clip = outer;
}

void UiDrawList::FillMeshes(std::vector<Mesh>& meshes) const {
    std::size_t used = 0;
    const Texture* current = nullptr;
    for (std::size_t i = 0; i < quads.size(); ++i) {
        const UiQuad& quad = quads[i];
        // Overlap depends on order, so only consecutive quads share a mesh: textures A, A, B, A
        // need three. The test for the first quad matters when its texture is null, which equals
        // the initial value.
        if (i == 0 || quad.texture != current) {
            if (used == meshes.size())
                meshes.emplace_back();
            Mesh& mesh = meshes[used++];
            mesh.Clear();
            mesh.texture = const_cast<Texture*>(quad.texture);
            current = quad.texture;
        }
        std::array<Vertex, 4> corners;
        for (std::size_t c = 0; c < corners.size(); ++c)
            corners[c] = {quad.corners[c], quad.uvs[c], quad.color};
        meshes[used - 1].AddQuad(corners[0], corners[1], corners[2], corners[3]);
    }
    // Meshes left from a fuller frame are emptied but kept for reuse.
    for (std::size_t i = used; i < meshes.size(); ++i)
        meshes[i].Clear();
}

void UiDrawList::Collect() {
    quads.clear();
    clip.reset();
    Canvas::ForEachInOrder([&](const Canvas& canvas) {
        // A canvas further down still fades with the groups above it.
        const Ref<SceneObject> parent = canvas.GetObject().Parent();
        // Only the fade is carried in from above; each canvas starts with no clip.
        AddTree(canvas.GetObject(), parent ? CanvasGroup::AlphaOf(*parent) : 1);
    });
}

} // namespace Velmora

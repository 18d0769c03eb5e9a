/*
 * Lets the Text draw itself into a temporary UI list, then copies the quads that use its glyph
 * texture into the mesh, scaled about the object's position.
 */
#include "Engine/Text/TextRenderer.h"

#include "Engine/Content/Type.h"
#include "Engine/Text/Text.h"
#include "Engine/UI/UiDrawList.h"

namespace Velmora {

VELMORA_TYPE(TextRenderer, Renderer) {}

void TextRenderer::BuildMesh(Mesh& mesh) const {
    const Ref<Text> text = GetComponent<Text>();
    // Also keeps the division below from meeting zero.
    if (!text || !text->IsEnabled() || text->pixelsPerUnit <= 0)
        return;
    UiDrawList list;
    text->Draw(list, 1);
    const Vec2 origin = GetObject().Position2D();
    const float unitsPerPixel = 1 / text->pixelsPerUnit;
    const Texture* glyphs = text->GlyphTexture();
    mesh.texture = const_cast<Texture*>(glyphs);
    for (const UiQuad& quad : list.quads) {
        if (quad.texture != glyphs)
            continue;
        std::array<Vertex, 4> corners;
        // At 16 pixels to a unit, a corner 32 pixels right of the origin lands 2 units right of
        // it.
        for (std::size_t c = 0; c < corners.size(); ++c)
            corners[c] = {origin + (quad.corners[c] - origin) * unitsPerPixel, quad.uvs[c], quad.color};
        mesh.AddQuad(corners[0], corners[1], corners[2], corners[3]);
    }
}

} // namespace Velmora

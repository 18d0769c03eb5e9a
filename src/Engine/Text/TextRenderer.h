#pragma once

#include "Engine/Rendering/Renderer.h"

namespace Velmora {

/// Draws the Text on its object into the world, sorted with the sprites: its pixels shrink to `pixelsPerUnit` a unit
/// around the object's position. Inline icons are left out there, since a world renderer draws from one texture.
///
///     "components": { "Text": { "text": "Shop", "alignment": "MiddleCenter" }, "TextRenderer": {} }
class TextRenderer : public Renderer {
public:
    void BuildMesh(Mesh& mesh) const override;

private:
    VELMORA_DESCRIBED;
};

} // namespace Velmora

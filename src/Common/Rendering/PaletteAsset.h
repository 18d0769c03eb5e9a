#pragma once

#include "Common/Rendering/PalettePreset.h"
#include "Engine/Content/Asset.h"

#include <string>
#include <vector>

namespace Velmora {
class Material;
class Shader;
} // namespace Velmora

namespace Velmora::Common {

/// An authored palette: { "type": "PaletteAsset", "palette": { "priority": 1, "colors": { "shades": [...] } } }.
class PaletteAsset : public Asset {
public:
    /// A colour name that the art tools rewrite to an index when they convert art to this palette.
    struct ColorRename {
        std::string oldName;
        std::string newName;
        std::int32_t index = 0;
    };

    PalettePreset palette;
    // Read only by the art tools.
    Shader* targetShader = nullptr;
    Material* toTransform = nullptr;
    std::vector<ColorRename> renames;

    Color GetColor(int index) const { return palette.GetColorByIndex(index); }
    /// Reports a palette without 7 shades and 5 accents: the world's shaders read exactly that many.
    void Check(LoadContext& context) const override;

private:
    VELMORA_DESCRIBED;
};

} // namespace Velmora::Common

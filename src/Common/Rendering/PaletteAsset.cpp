/*
 * Checks the list lengths of an authored palette through its load context and registers the fields
 * that content may set.
 */
#include "Common/Rendering/PaletteAsset.h"

#include "Engine/Content/Contexts.h"
#include "Engine/Content/Type.h"
#include "Engine/Rendering/Material.h"
#include "Engine/Rendering/Shader.h"

#include <fmt/format.h>

namespace Velmora::Common {

void PaletteAsset::Check(LoadContext& context) const {
    const PaletteColorSet& colors = palette.colors;
    // The lists are vectors, so their type does not fix a length. Both are tested together and one
    // report gives both counts: 6 shades and 5 accents are reported against 7 and 5 even though
    // only the shades are off.
    if (colors.shades.size() != PaletteColorSet::ShadeCount || colors.accents.size() != PaletteColorSet::AccentCount)
        context.At("palette").At("colors").Report(
            fmt::format("has {} shades and {} accents; give exactly {} and {}", colors.shades.size(),
                        colors.accents.size(), PaletteColorSet::ShadeCount, PaletteColorSet::AccentCount));
}

} // namespace Velmora::Common

namespace Velmora {
using Common::PaletteAsset;

// Described separately because PaletteAsset::renames holds a list of these.
VELMORA_TYPE(PaletteAsset::ColorRename) {
    type.Field("oldName", &PaletteAsset::ColorRename::oldName);
    type.Field("newName", &PaletteAsset::ColorRename::newName);
    type.Field("index", &PaletteAsset::ColorRename::index);
}

VELMORA_TYPE(PaletteAsset, Asset) {
    type.Field("palette", &PaletteAsset::palette);
    type.Field("targetShader", &PaletteAsset::targetShader);
    type.Field("toTransform", &PaletteAsset::toTransform);
    type.Field("renames", &PaletteAsset::renames);
}

} // namespace Velmora

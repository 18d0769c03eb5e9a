#pragma once

#include "Common/Rendering/PaletteAsset.h"
#include "Engine/Core/Component.h"

#include <string>
#include <vector>

// Components that the art tools read to preview and convert palettes. They do nothing while the game runs.

namespace Velmora::Common {

/// Shows a palette in one slot in the art tools' previews, optionally with a blend weight.
class DebugPaletteSetter : public MonoBehaviour {
public:
    PaletteAsset* palette = nullptr;
    std::int32_t index = 0;
    bool setT = false;
    float t = 0;

private:
    VELMORA_DESCRIBED;
};

/// The names and colours under which the art tools publish a palette for their previews.
class PaletteSwitcher : public MonoBehaviour {
public:
    std::string nameTemplate = "_gPaletteC{0}";
    std::vector<Color> shades = std::vector<Color>(PaletteColorSet::ShadeCount, Color::Black());
    std::vector<Color> accents = std::vector<Color>(PaletteColorSet::AccentCount, Color::Black());
    std::string paletteTransitionId = "_gPaletteTransition";
    std::int32_t steps = 10;
    float paletteTransition = 1;

private:
    VELMORA_DESCRIBED;
};

} // namespace Velmora::Common

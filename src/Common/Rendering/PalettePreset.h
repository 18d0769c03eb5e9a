#pragma once

#include "Engine/Content/Described.h"
#include "Engine/Core/Math.h"

#include <cstdint>
#include <vector>

namespace Velmora::Common {

/// The colours of one palette: 7 shades from dark to light and 5 accents.
struct PaletteColorSet {
    static constexpr int ShadeCount = 7;
    static constexpr int AccentCount = 5;

    std::vector<Color> shades = std::vector<Color>(ShadeCount, Color::Black());
    std::vector<Color> accents = std::vector<Color>(AccentCount, Color::Black());

    /// A set of `c1`'s lengths, each entry mixed from `c1` to `c2` at `t` (clamped to 0..1). `c2` must be as long.
    static PaletteColorSet FromInterpolation(const PaletteColorSet& c1, const PaletteColorSet& c2, float t);
};

/// A palette as scenes request it: its colours, its rank among requests, and how fast it blends in and out.
///
/// Colour indices: 0 or more names a shade, -n the accent n (so the first accent has no index). Texels and renderer
/// colours carry the same indices (see shaders/world.glsl).
struct PalettePreset {
    /// Returned by FindColorIndex when no colour matches.
    static constexpr int NoIndex = 99;

    std::int32_t priority = 0;
    /// Seconds to blend in when it replaces a palette of lower rank.
    float inTransition = 0.25f;
    /// Seconds to blend out when it gives way to a palette of lower rank.
    float outTransition = 0.5f;
    PaletteColorSet colors;
    /// Published by the dialogue while this palette is active.
    Color textHighlightColor = Color::White();

    /// Throws OutOfRangeError for an index outside the arrays: a mistake of the content.
    Color GetColorByIndex(int index) const;
    /// The reverse, ignoring alpha: a shade's index, the complement of an accent's index (~n), or NoIndex.
    int FindColorIndex(Color color) const;
};

} // namespace Velmora::Common

#pragma once

#include <array>
#include <string_view>

/// The names of the global and per-renderer shader values that presentation components write and the world's shaders
/// read. Only these names join the two sides.
namespace Velmora::Common::RenderVarIds {

/// Weight of palette slot 1 in the shown mix, already stepped.
inline constexpr std::string_view PaletteT = "_paletteT";
/// The colours of palette slot 0 or 1, one 4-vector (r, g, b, a) per entry.
inline constexpr std::array<std::string_view, 2> PaletteShades{"_p0Shades", "_p1Shades"};
inline constexpr std::array<std::string_view, 2> PaletteAccent{"_p0Accent", "_p1Accent"};
inline constexpr std::string_view GameRunning = "_GameRunning";
inline constexpr std::string_view PresetDitherPowers = "_presetDitherPowers";
inline constexpr std::string_view PresetsThreshold = "_presetsThreshold";
inline constexpr std::string_view PresetsIndex = "_presetsIndex";
/// Per renderer: black at rest, added on top of the sprite's colours for a hit flash.
inline constexpr std::string_view FlashColor = "_Color";
inline constexpr std::string_view PivotOverride = "_PivotOverride";
inline constexpr std::string_view ReflectionEnabled = "_ReflectionEnabled";
inline constexpr std::string_view DisableMainRendering = "_DisableMainRendering";
inline constexpr std::string_view DisableSubmergeAlpha = "_DisableSubmergeAlpha";

} // namespace Velmora::Common::RenderVarIds

/*
 * Holds compile-time colour constants and a helper that derives translucent variants from them.
 * Being inline constexpr, they can be included in many sources without duplicate definitions and
 * used in constant expressions.
 */
#pragma once

#include "Engine/Core/Math.h"

namespace Velmora::Common {

/// The named colours of log lines and debug drawing.
namespace ColorUtils {
// Components are red, green, blue and alpha, with 1 as full strength; the constants here are all
// opaque.
inline constexpr Color Red{1, 0, 0, 1};
inline constexpr Color Green{0, 1, 0, 1};
inline constexpr Color Blue{0, 0, 1, 1};
inline constexpr Color Yellow{1, 1, 0, 1};
inline constexpr Color Cyan{0, 1, 1, 1};
inline constexpr Color Magenta{1, 0, 1, 1};
inline constexpr Color Orange{1, 0.5f, 0, 1};
inline constexpr Color Lime{0.75f, 1, 0, 1};
inline constexpr Color Pink{1, 0.75f, 0.8f, 1};
inline constexpr Color Teal{0, 0.5f, 0.5f, 1};
inline constexpr Color Purple{0.5f, 0, 1, 1};
inline constexpr Color PastelRed{1, 0.6f, 0.6f, 1};
inline constexpr Color PastelGreen{0.6f, 1, 0.6f, 1};
inline constexpr Color PastelBlue{0.6f, 0.6f, 1, 1};
inline constexpr Color PastelYellow{1, 1, 0.6f, 1};
inline constexpr Color PastelPurple{0.8f, 0.6f, 1, 1};
inline constexpr Color LightGray{0.75f, 0.75f, 0.75f, 1};
inline constexpr Color DarkGray{0.25f, 0.25f, 0.25f, 1};
inline constexpr Color Gold{1, 0.84f, 0, 1};
inline constexpr Color Salmon{1, 0.55f, 0.41f, 1};
inline constexpr Color SkyBlue{0.53f, 0.81f, 0.92f, 1};

// Replaces the alpha rather than multiplying it, and does not clamp it: `WithAlpha(Gold, 0.5f)`
// gives {1, 0.84, 0, 0.5}.
constexpr Color WithAlpha(Color color, float alpha) {
    return {color.r, color.g, color.b, alpha};
}
} // namespace ColorUtils

} // namespace Velmora::Common

#pragma once

#include "Engine/Core/Math.h"

#include <string>
#include <string_view>

namespace Velmora::Common {

/// Six upper-case hexadecimal digits RRGGBB: each channel clamped to 0..1, times 255, rounded half to even.
std::string ToHexRgb(Color color);

/// Rich text: "<color=#RRGGBB>" + text + "</color>". Alpha is left out.
std::string WithColor(std::string_view text, Color color);

} // namespace Velmora::Common

#include "Common/Utils/StringExtensions.h"

#include <algorithm>
#include <cmath>

#include <fmt/core.h>

namespace Velmora::Common {

namespace {

int ToByte(float channel) {
    if (std::isnan(channel))
        return 0;
    // nearbyint rounds half to even in the default rounding mode.
    return static_cast<int>(std::nearbyint(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
}

} // namespace

std::string ToHexRgb(Color color) {
    return fmt::format("{:02X}{:02X}{:02X}", ToByte(color.r), ToByte(color.g), ToByte(color.b));
}

std::string WithColor(std::string_view text, Color color) {
    return fmt::format("<color=#{}>{}</color>", ToHexRgb(color), text);
}

} // namespace Velmora::Common

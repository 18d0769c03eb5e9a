#pragma once

#include <string>
#include <string_view>
#include <vector>

// Inside the input service only: reading control paths and "Name(key=value,...)" lists.

namespace Velmora {

class InputControl;
class InputDevice;

namespace Detail {

/// "<Gamepad>{OnScreen}/leftStick/up": a device layout ("*" for any), an optional device usage, and one pattern per
/// step of the control's path. A step may hold '*' ("touch*"), or be a usage between braces ("{Submit}").
struct ControlPath {
    std::string layout;
    std::string deviceUsage;
    std::vector<std::string> steps;

    /// Throws ContentError.
    static ControlPath Parse(std::string_view text);
    bool MatchesDevice(const InputDevice& device) const;
    bool MatchesControl(const InputControl& control) const;
};

/// Whether `text` fits `pattern`, where '*' stands for any run of characters. Letters match without regard to case.
bool Glob(std::string_view pattern, std::string_view text);

/// One entry of "Hold(duration=0.5),Press" or "StickDeadzone(min=0.2)".
struct NamedParameters {
    std::string name;
    std::vector<std::pair<std::string, std::string>> parameters;

    /// Throws ContentError when the value is there but no number.
    float Number(std::string_view key, float fallback) const;
    std::string_view Text(std::string_view key, std::string_view fallback) const;
};

/// Throws ContentError for unbalanced brackets or a parameter without '='.
std::vector<NamedParameters> ParseParameterList(std::string_view text);

} // namespace Detail
} // namespace Velmora

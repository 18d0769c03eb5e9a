/*
 * Reads control paths and "Name(key=value,...)" lists into structs and tests parsed paths against
 * devices and controls. Parse cuts a path from the left: the device layout, then the usage, then
 * the steps. MatchesDevice and MatchesControl later test the two halves separately, with Glob for
 * names and HasUsage for usages. Work in progress uses views into the caller's text, and the
 * results are copied into strings before they are returned. Malformed text throws while it is
 * parsed, so matching only answers yes or no.
 */
#include "Engine/Input/ControlPath.h"

#include "Engine/Core/Errors.h"
#include "Engine/Input/InputDevice.h"

#include <cctype>
#include <charconv>

namespace Velmora::Detail {
namespace {

// The casts matter: tolower is undefined for negative values, which bytes beyond ASCII have where
// char is signed.
bool SameLetter(char a, char b) {
    return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())))
        text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
        text.remove_suffix(1);
    return text;
}

// The views point into `path`'s text, which must outlive them. "a//b" gives "a", "" and "b", but
// "a/" gives only "a", since the loop ends when nothing follows the slash.
std::vector<std::string_view> SplitSteps(std::string_view path) {
    std::vector<std::string_view> steps;
    while (!path.empty()) {
        const std::size_t slash = path.find('/');
        steps.push_back(path.substr(0, slash));
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    return steps;
}

// "{}" is too short to be a usage and stays an ordinary step.
bool IsUsageStep(std::string_view step) {
    return step.size() > 2 && step.front() == '{' && step.back() == '}';
}

} // namespace

bool Glob(std::string_view pattern, std::string_view text) {
    const std::size_t star = pattern.find('*');
    if (star == std::string_view::npos)
        return pattern.size() == text.size() && std::equal(pattern.begin(), pattern.end(), text.begin(), SameLetter);
    // The size is tested first, because std::equal would read past the end of a shorter text.
    if (text.size() < star || !std::equal(pattern.begin(), pattern.begin() + star, text.begin(), SameLetter))
        return false;
    const std::string_view rest = pattern.substr(star + 1);
    // Tries the rest of the pattern at each later place, the end included, so a star may stand for
    // nothing. "touch*" against "touch3": from 5 compares "" with "3" and fails, from 6 compares
    // "" with "" and fits.
    for (std::size_t from = star; from <= text.size(); ++from)
        if (Glob(rest, text.substr(from)))
            return true;
    return false;
}

ControlPath ControlPath::Parse(std::string_view text) {
    ControlPath path;
    text = Trim(text);
    if (text.empty() || text.front() != '<')
        throw ContentError("The control path \"{}\" does not start with a device such as <Gamepad>", text);
    const std::size_t close = text.find('>');
    if (close == std::string_view::npos || close == 1)
        throw ContentError("The control path \"{}\" has no device layout between < and >", text);
    path.layout = text.substr(1, close - 1);
    text.remove_prefix(close + 1);
    if (!text.empty() && text.front() == '{') {
        const std::size_t end = text.find('}');
        if (end == std::string_view::npos)
            throw ContentError("The control path has an unclosed device usage \"{}\"", text);
        path.deviceUsage = text.substr(1, end - 1);
        text.remove_prefix(end + 1);
    }
    // A path may end after its device: "<Gamepad>" and "<Gamepad>/" both give no steps.
    if (!text.empty() && text.front() == '/')
        text.remove_prefix(1);
    for (std::string_view step : SplitSteps(text)) {
        if (step.empty())
            throw ContentError("The control path has an empty step");
        path.steps.emplace_back(step);
    }
    return path;
}

bool ControlPath::MatchesDevice(const InputDevice& device) const {
    return (layout == "*" || Glob(layout, device.Layout())) && (deviceUsage.empty() || device.HasUsage(deviceUsage));
}

bool ControlPath::MatchesControl(const InputControl& control) const {
    // A usage counts only as the sole step; in a longer path the braces are compared as plain
    // text. For "{Submit}", 8 characters long, substr takes the 6 from index 1.
    if (steps.size() == 1 && IsUsageStep(steps[0]))
        return control.HasUsage(std::string_view(steps[0]).substr(1, steps[0].size() - 2));
    const std::vector<std::string_view> controlSteps = SplitSteps(control.Path());
    // No step spans several levels, so "leftStick" does not match the control "leftStick/up".
    if (controlSteps.size() != steps.size())
        return false;
    for (std::size_t i = 0; i < steps.size(); ++i)
        if (!Glob(steps[i], controlSteps[i]))
            return false;
    return true;
}

float NamedParameters::Number(std::string_view key, float fallback) const {
    // Asking with an empty fallback makes a missing parameter and one with an empty value look
    // alike; both give `fallback`.
    const std::string_view text = Text(key, {});
    if (text.empty())
        return fallback;
    float value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character it cannot use without calling that an error, so
    // "0.5s" is caught only by comparing `end`.
    if (error != std::errc() || end != text.data() + text.size())
        throw ContentError("{}: the parameter {} is \"{}\", which is no number", name, key, text);
    return value;
}

std::string_view NamedParameters::Text(std::string_view key, std::string_view fallback) const {
    // The first of several equal keys wins. The result is a view into this object's strings, or
    // the caller's own fallback.
    for (const auto& [name, value] : parameters)
        if (name == key)
            return value;
    return fallback;
}

std::vector<NamedParameters> ParseParameterList(std::string_view text) {
    std::vector<NamedParameters> list;
    text = Trim(text);
    while (!text.empty()) {
        // For "Hold(duration=0.5),Press" this finds the bracket at 4 and names the entry "Hold".
        // The next round finds neither mark in "Press", takes it whole and leaves the loop.
        const std::size_t open = text.find_first_of("(,");
        NamedParameters& entry = list.emplace_back();
        entry.name = Trim(text.substr(0, open));
        if (entry.name.empty())
            throw ContentError("\"{}\" lacks a name", text);
        if (open == std::string_view::npos)
            break;
        text.remove_prefix(open);
        if (text.front() == '(') {
            const std::size_t close = text.find(')');
            if (close == std::string_view::npos)
                throw ContentError("{}: the parameters have no closing bracket", entry.name);
            std::string_view inside = text.substr(1, close - 1);
            // Testing the trimmed text lets "Hold()" and "Hold( )" pass with no parameters.
            while (!Trim(inside).empty()) {
                const std::size_t comma = inside.find(',');
                const std::string_view pair = inside.substr(0, comma);
                const std::size_t equals = pair.find('=');
                if (equals == std::string_view::npos)
                    throw ContentError("{}: the parameter \"{}\" has no '='", entry.name, Trim(pair));
                entry.parameters.emplace_back(Trim(pair.substr(0, equals)), Trim(pair.substr(equals + 1)));
                inside = comma == std::string_view::npos ? std::string_view() : inside.substr(comma + 1);
            }
            text.remove_prefix(close + 1);
        }
        text = Trim(text);
        if (!text.empty() && text.front() == ',')
            text.remove_prefix(1);
        else if (!text.empty())
            throw ContentError("{}: expected ',' before \"{}\"", entry.name, text);
        text = Trim(text);
    }
    return list;
}

} // namespace Velmora::Detail

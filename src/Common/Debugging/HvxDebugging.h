#pragma once

#include "Engine/Core/Callback.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Math.h"

#include <exception>
#include <optional>
#include <string>
#include <string_view>

namespace Velmora::Common {

/// The maker's log lines, recognisable in any log:
///
///     [HVX] [14:03:07.250] [Room Flow] Starting Room Flow
///     [HVX] [14:03:07.250]  a line without a category
///
/// The time is the local time of the call. A colour wraps the whole line in a rich-text colour tag. The context names
/// the object a line is about; the engine's log keeps only text, so it adds nothing to the line.
namespace HvxDebugging {

inline constexpr std::string_view DebugTag = "[HVX] ";
inline constexpr Color WarningOrange{1, 0.45f, 0.15f, 1};

using Category = std::optional<std::string_view>;

/// The line without its colour.
std::string FormatLogMessage(std::string_view message, Category category = {});

void Log(std::string_view message, Owner context = nullptr, Category category = {}, std::optional<Color> color = {});
void LogWarning(std::string_view message, Owner context = nullptr, Category category = {},
                std::optional<Color> color = {});
void LogError(std::string_view message, Owner context = nullptr, Category category = {},
              std::optional<Color> color = {});

/// A warning in WarningOrange when `value` is false.
void AssertWarning(bool value, std::string_view message, Owner context = nullptr, Category category = {});
/// Checks nothing in this game; kept so that the callers' intent stays written down.
inline void Assert(bool /*value*/, std::string_view /*message*/, Owner /*context*/ = nullptr,
                   Category /*category*/ = {}) {}
/// Puts an error before the player: logs it and asks, in a confirmation popup titled "Error", for an answer; either
/// answer (or closing the popup unanswered) runs `callback` and then, with `goToTitle`, returns to the title scene.
/// It does not wait for the answer.
void ShowErrorPopup(std::string_view message, Callback<> callback = {}, bool goToTitle = false);
/// The message, a newline and where it came from: the language keeps no stack trace, so that is the error's kind.
void ShowErrorPopup(const std::exception& exception, Callback<> callback = {}, bool goToTitle = false);

/// Checks nothing in this game.
inline void DoIDAssert(std::string_view /*id*/, Owner /*component*/) {}

} // namespace HvxDebugging
} // namespace Velmora::Common
